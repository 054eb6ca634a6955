// Compile Manuscript end to end in the real program: from a project handed over at start, a
// Word and then an EPUB compile through the real GTK save dialog (answered with xdotool), read
// back by pandoc and checked by epubcheck; the project file holds the minted ids and the
// snapshot the document names.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { test } from "node:test";

import {
  BOARD_ID,
  answerSaveDialog,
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
  (await JSZip.loadAsync(readFileSync(file))).file(name).async("string");
const KEPT = "0b6f3c1e-9a2d-4e5f-8a7b-1c2d3e4f5a6b";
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
        notes: [
          `<span data-beat-id="${KEPT}" style="display:none"></span><p>${BEATS[0]}</p>`,
          `<p>${BEATS[1]}</p>`,
          `<p>${BEATS[2]}</p>`,
        ],
        chapterTitles: ["Track 1", null, null],
        slotChapterTags: ["Arrival", "Arrival", "Departure"],
        chapterOrder: ["Arrival", "Departure"],
        compileMeta: {
          author: "Ann Writer",
          contact: "",
          pages: [],
          headingStyle: "number",
          separator: "hash",
          font: "times",
          includeToc: false,
        },
      },
    ],
    activeId: BOARD_ID,
  };
  writeFileSync(file, JSON.stringify(project, null, 2));
  return file;
}

const pandocText = (file, from) =>
  execFileSync("pandoc", ["-f", from, "-t", "plain", "--wrap=none", file], { encoding: "utf8" });

async function openCompile(app) {
  await app.execute("window.dispatchEvent(new CustomEvent('native-file-compile-manuscript'))");
  await app.waitFor(
    `return !!document.querySelector('[role="dialog"][aria-label="Compile Manuscript"]')`,
  );
}

test("Word, then EPUB, through the real save dialog, read back by pandoc and epubcheck", async () => {
  const home = freshHome();
  const file = writeProject(home);
  const out = path.join(home, "Documents", "out");
  mkdirSync(out, { recursive: true });
  const docx = path.join(out, "harbour-review.docx");
  const epub = path.join(out, "harbour-book.epub");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await app.waitFor(`return document.title.startsWith("Harbour.tlwp")`, { timeout: 20000 });

      await openCompile(app);
      const summary = await app.execute(
        "return document.querySelector('[data-summary]').textContent",
      );
      assert.equal(summary, "28 words · 3 beats");
      await clickButton(app, "Compile");
      await answerSaveDialog(docx);
      await app.waitFor(
        `return document.body.innerText.includes("Exported, and your project was saved")`,
        {
          timeout: 20000,
        },
      );
      await until(() => existsSync(docx), "the Word file");

      const text = pandocText(docx, "docx");
      for (const b of BEATS) assert.ok(text.includes(b), `Word file holds: ${b}`);
      assert.match(text, /Chapter One[\s\S]*Chapter Two[\s\S]*THE END/);

      const saved = readProject(file);
      const notes = saved.planners[0].notes;
      const ids = notes.map((n) => /data-beat-id="([0-9a-f-]+)"/.exec(n)?.[1]);
      assert.equal(ids[0], KEPT);
      assert.ok(ids[1] && ids[2], "minted ids written into the project");
      const [snap] = saved.exportSnapshots;
      assert.deepEqual(
        snap.beats.map((b) => b.id),
        ids,
      );
      const custom = await entry(docx, "docProps/custom.xml");
      assert.ok(
        custom.includes(`<vt:lpwstr>${snap.exportId}</vt:lpwstr>`),
        "document names the snapshot",
      );
      const body = await entry(docx, "word/document.xml");
      for (const id of ids)
        assert.ok(body.includes(`w:name="b${id.replace(/-/g, "")}"`), `bookmark of ${id}`);

      await clickButton(app, "Done");
      await openCompile(app);
      await app.execute(
        `[...document.querySelectorAll('[role="radio"]')].find((b) => b.textContent === "EPUB").click()`,
      );
      await app.waitFor(
        `return document.querySelector('[data-summary]').textContent.endsWith("no cover set")`,
      );
      await clickButton(app, "Compile");
      await answerSaveDialog(epub);
      await app.waitFor(
        `return !document.querySelector('[role="dialog"][aria-label="Compile Manuscript"]')`,
        {
          timeout: 20000,
        },
      );
      await until(() => existsSync(epub), "the EPUB file");
      execFileSync("java", ["-jar", "/usr/share/java/epubcheck.jar", "-q", epub], {
        stdio: "pipe",
      });
      const book = pandocText(epub, "epub");
      for (const b of BEATS) assert.ok(book.includes(b), `EPUB holds: ${b}`);
      assert.ok(book.includes("THE END"));
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
