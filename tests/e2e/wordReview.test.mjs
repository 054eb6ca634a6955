// The Word review round trip in the real program: a saved project compiled for review, an
// editor's pass by LibreOffice (headless, over UNO), the import through the real open dialog,
// both scenes accepted and written into a new file through the real save dialog.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import {
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { test } from "node:test";

import { answerFileDialog } from "./fileDialogs.mjs";
import {
  BOARD_ID,
  click,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  until,
  withApp,
} from "./plannerSteps.mjs";
import { ROOT } from "./harness.mjs";

const JSZip = createRequire(path.resolve(ROOT, "web", "package.json"))("jszip");
const entry = async (file, name) =>
  (await JSZip.loadAsync(readFileSync(file))).file(name)?.async("string");
const BEATS = [
  "The ferry came in late, its horn low over the water.",
  "Fog over the docks, thick and cold, and nobody waiting.",
  "At dawn she left the harbour alone.",
];

function writeProject(home) {
  const file = path.join(home, "Documents", "Harbour.tlwp");
  const project = {
    version: 1,
    savedAt: "2026-01-05T10:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "Harbour",
        slotIds: [-1, -1, -1],
        titles: ["Arrival", "Docks", "Leaving"],
        notes: BEATS.map((b) => `<p>${b}</p>`),
        chapterTitles: ["Track 1", null, null],
      },
    ],
    activeId: BOARD_ID,
  };
  writeFileSync(file, JSON.stringify(project, null, 2));
  return file;
}

const filesUnder = (dir) =>
  readdirSync(dir).flatMap((n) => {
    const p = path.join(dir, n);
    return statSync(p).isDirectory() ? filesUnder(p) : [p];
  });

test("an editor's tracked changes come back into a new file as Draft 2", async (t) => {
  const home = freshHome();
  const file = writeProject(home);
  const out = path.join(home, "Documents", "out");
  mkdirSync(out, { recursive: true });
  const sent = path.join(out, "harbour-review.docx");
  const back = path.join(out, "harbour-edited.docx");
  const edited = path.join(home, "Documents", "Harbour edited.tlwp");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await app.waitFor(`return document.title.startsWith("Harbour.tlwp")`, {
        timeout: 20000,
      });
      await app.execute("window.dispatchEvent(new CustomEvent('native-file-compile-manuscript'))");
      await clickButton(app, "Compile");
      await answerFileDialog("Save", sent);
      await app.waitFor(
        `return document.body.innerText.includes("Exported, and your project was saved")`,
        {
          timeout: 20000,
        },
      );
      await clickButton(app, "Done");
      const ids = readProject(file).planners[0].notes.map(
        (n) => /data-beat-id="([0-9a-f-]+)"/.exec(n)?.[1],
      );

      execFileSync("/usr/bin/python3", [
        path.join(ROOT, "tests", "e2e", "tools", "reviewInWord.py"),
        sent,
        back,
        path.join(home, "lo-profile"),
        String(20000 + (process.pid % 20000)),
      ]);
      // What LibreOffice keeps of the anchors decides whether anything can match.
      const body = await entry(back, "word/document.xml");
      const custom = (await entry(back, "docProps/custom.xml")) ?? "";
      const kept = {
        bookmarks: ids.filter((id) => body.includes(`b${id.replace(/-/g, "")}`)).length,
        exportId: custom.includes("TalewrightExportId"),
      };
      t.diagnostic(
        `LibreOffice kept ${kept.bookmarks} of 3 bookmarks; export id kept: ${kept.exportId}`,
      );
      assert.deepEqual(kept, { bookmarks: 3, exportId: true });

      const before = readFileSync(file);
      await app.execute("window.dispatchEvent(new CustomEvent('native-file-import-word'))");
      await answerFileDialog("Open", back);
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="Editorial changes"]')`,
        {
          timeout: 20000,
        },
      );
      const header = await app.execute(
        `return document.querySelector('[role="dialog"][aria-label="Editorial changes"] header').innerText`,
      );
      assert.match(header, /2 scenes came back from Eve Editor · 0 of 2 reviewed/);
      await clickButton(app, "Accept into Draft 2");
      await app.waitFor(`return document.body.innerText.includes("Who was expected?")`);
      await clickButton(app, "Accept into Draft 2");
      await clickButton(app, "Apply 2 accepted");
      await clickButton(app, "Write 2 into the book");
      await answerFileDialog("Save", edited);
      // Save As asks what the new file carries; every draft and take goes along.
      await app.waitFor(`return document.body.innerText.includes("This is a normal Save As.")`);
      await app.execute(
        `[...document.querySelectorAll("button")].filter((b) => b.textContent.trim() === "Save").at(-1).setAttribute("data-e2e-target", "")`,
      );
      await click(app, "[data-e2e-target]");
      await app.waitFor(
        `return !document.querySelector('[role="dialog"][aria-label="Editorial changes"]')`,
        {
          timeout: 20000,
        },
      );
      await until(() => {
        if (!existsSync(edited)) return false;
        const s = readProject(edited).planners[0].statuses;
        return s?.[0] === "draft2" && s?.[1] === "draft2";
      }, "Draft 2 of both scenes in the new file");

      assert.ok(before.equals(readFileSync(file)), "the old file is unchanged");
      const notes = readProject(edited).planners[0].notes;
      assert.ok(
        notes[0].includes("The ferry came in late and slow, its horn low over the water."),
        notes[0],
      );
      assert.ok(notes[1].includes("Fog over the docks, and nobody waiting."), notes[1]);
      assert.ok(notes[2].includes(BEATS[2]));
      // Draft 1 of each stays among its versions.
      for (const [k, id] of ids.slice(0, 2).entries()) {
        const stored = filesUnder(home).find(
          (f) => path.basename(f).includes(id) && f.endsWith(".json"),
        );
        assert.ok(stored, `versions of ${id}`);
        const list = JSON.parse(readFileSync(stored, "utf8"));
        const versions = Array.isArray(list) ? list : (list.snapshots ?? list.list ?? []);
        assert.ok(
          versions.some((v) => v.stage === "draft1" && v.html.includes(BEATS[k])),
          `Draft 1 of scene ${k + 1}`,
        );
      }
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
