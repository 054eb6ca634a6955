// Board exports and the Story Bible end to end in the real program: a two-board project handed
// over at start, Ctrl+E, text and OPML of all boards, the A4 image and a Markdown bible saved
// through the real GTK save dialog (answered with xdotool); the files equal the golden ones but
// for the date line and their consumers accept them; the data sheet prints in chromium.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";

import {
  answerSaveDialog,
  BOARD_ID,
  click,
  freshHome,
  pastWhatsNew,
  until,
  withApp,
} from "./plannerSteps.mjs";

const GOLDEN = path.join(path.dirname(fileURLToPath(import.meta.url)), "golden", "boardExport");
const SECOND = "7e1d2b3c-4a5f-4b6c-8d7e-9f0a1b2c3d4e";
const run = (cmd, args, opts = {}) => execFileSync(cmd, args, { encoding: "utf8", ...opts });

function writeProject(home) {
  const file = path.join(home, "Documents", "Harbour.tlwp");
  const project = {
    version: 1,
    savedAt: "2026-01-05T10:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "Harbour & Sea",
        slotIds: [-1, -1, -1],
        titles: ["Arrival", "Docks", "Leaving"],
        notes: ["<p>The ferry came in late.</p>", "<p>Fog &amp; cold.</p>", null],
        chapterTitles: ["Track 1", null, null],
        sceneChars: [["Mara"], ["Mara", "Ines"], null],
        slotLocations: ["Quay", null, null],
        plannerNotes: "Two sisters.",
      },
      {
        id: SECOND,
        name: "Letters",
        slotIds: [-1, -1],
        titles: ["First letter", null],
        notes: [null, null],
        chapterTitles: ["Track 1", null],
      },
    ],
    activeId: BOARD_ID,
  };
  writeFileSync(file, JSON.stringify(project, null, 2));
  return file;
}

// The date of an export is today's; the goldens hold it as a placeholder.
const undated = (text) =>
  text.replace(
    /\d{1,2} (January|February|March|April|May|June|July|August|September|October|November|December) \d{4}/g,
    "<date>",
  );

function matchesGolden(file, name) {
  const got = undated(readFileSync(file, "utf8"));
  const golden = path.join(GOLDEN, name);
  if (process.env.UPDATE_GOLDEN) writeFileSync(golden, got);
  assert.equal(got, readFileSync(golden, "utf8"), `${name} equals its golden file`);
}

async function exportTile(app, format, target) {
  await app.keys("ctrl+e");
  await app.waitFor(`return !!document.querySelector('[data-tour="export-dialog"]')`);
  await click(app, `[data-format="${format}"]`);
  if (target) {
    await answerSaveDialog(target);
    await until(() => existsSync(target), target);
  }
}

test("Ctrl+E exports text, OPML and the A4 image, the data sheet prints, and a Markdown bible saves", async () => {
  const home = freshHome();
  const file = writeProject(home);
  const out = path.join(home, "Documents", "out");
  mkdirSync(out, { recursive: true });
  const files = {
    txt: path.join(out, "all.txt"),
    opml: path.join(out, "all.opml"),
    svg: path.join(out, "a4.svg"),
    zip: path.join(out, "bible.zip"),
  };
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await app.waitFor(`return document.title.startsWith("Harbour.tlwp")`, {
        timeout: 20000,
      });

      await app.keys("ctrl+e");
      await app.waitFor(`return !!document.querySelector('[data-tour="export-dialog"]')`);
      assert.ok(
        (await app.execute("return document.body.innerText")).includes(
          "All boards — choose a format",
        ),
      );
      await app.keys("ctrl+e");
      await app.waitFor(`return !document.querySelector('[data-tour="export-dialog"]')`);

      await exportTile(app, "txt", files.txt);
      matchesGolden(files.txt, "all_threads.txt");
      await exportTile(app, "opml", files.opml);
      matchesGolden(files.opml, "all_threads.opml");
      run("xmllint", ["--noout", files.opml]);
      const outline = run("pandoc", ["-f", "opml", "-t", "plain", files.opml]);
      for (const t of ["Arrival", "Docks", "Leaving", "First letter"])
        assert.ok(outline.includes(t), t);
      await exportTile(app, "img-a4", files.svg);
      matchesGolden(files.svg, "arc_a4.svg");
      run("xmllint", ["--noout", files.svg]);
      run("rsvg-convert", ["-o", path.join(out, "a4.png"), files.svg]);

      await exportTile(app, "pdf-data");
      const printed = path.join(app.dataDir, "print-export.html");
      await until(() => existsSync(printed) && app.openedUrls().length > 0, "the print hand-over");
      assert.deepEqual(app.openedUrls(), [`file://${printed}`]);
      const page = readFileSync(printed, "utf8");
      const faces = [
        ...page.matchAll(
          /@font-face \{ font-family: "(\w+)";[^}]*url\(data:font\/woff2;base64,([A-Za-z0-9+/=]+)\)/g,
        ),
      ];
      assert.deepEqual(
        faces.map((f) => f[1]).sort(),
        ["Inter", "Marcellus"],
        "the sheet carries its fonts",
      );
      for (const f of faces)
        assert.equal(Buffer.from(f[2], "base64").subarray(0, 4).toString(), "wOF2", f[1]);
      const pdf = path.join(out, "sheet.pdf");
      run(
        "chromium",
        [
          "--headless",
          "--disable-gpu",
          "--no-sandbox",
          "--no-pdf-header-footer",
          `--print-to-pdf=${pdf}`,
          `file://${printed}`,
        ],
        {
          stdio: "ignore",
          timeout: 60000,
          env: { ...process.env, HOME: home },
        },
      );
      const sheet = run("pdftotext", [pdf, "-"]);
      for (const t of ["Harbour & Sea", "Arrival", "Docks", "Leaving"])
        assert.ok(sheet.includes(t), `the sheet reads ${t}`);

      await app.execute("window.dispatchEvent(new CustomEvent('native-file-bible'))");
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="Story Bible"]')`,
      );
      await app.execute(
        `[...document.querySelectorAll('[role="radio"]')].find((b) => b.textContent === "Select All").click()`,
      );
      await app.execute(
        `[...document.querySelectorAll('[role="radio"]')].find((b) => b.textContent === "Markdown").click()`,
      );
      await app.waitFor(
        `return [...document.querySelectorAll("button")].some((b) => b.textContent === "Generate (9)")`,
      );
      await app.execute(
        `[...document.querySelectorAll("button")].find((b) => b.textContent === "Generate (9)").click()`,
      );
      await answerSaveDialog(files.zip);
      await until(() => existsSync(files.zip), "the bible archive");
      assert.match(run("unzip", ["-t", files.zip]), /No errors detected/);
      const listing = run("unzip", ["-Z1", files.zip]).split("\n").filter(Boolean);
      assert.deepEqual(listing, [
        "00-overview.md",
        "02-scenes.md",
        "03-characters/ines.md",
        "03-characters/mara.md",
        "04-locations/quay.md",
        "05-story-questions.md",
        "06-plants-payoffs.md",
        "07-knowledge.md",
        "08-relationships.md",
        "09-notes.md",
        "09b-stems.md",
      ]);
      const md = path.join(out, "md");
      run("unzip", ["-q", files.zip, "-d", md]);
      for (const name of listing)
        run("pandoc", ["-f", "commonmark", "-t", "plain", path.join(md, name)]);
      matchesGolden(path.join(md, "02-scenes.md"), "02-scenes.md");
      matchesGolden(path.join(md, "00-overview.md"), "00-overview.md");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
