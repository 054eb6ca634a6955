// Spelling and the Manuscript view end to end in the real program: "teh colour" typed in a beat
// is marked once in British English and twice in American; "Add to dictionary" writes the
// personal word file; in the Manuscript view an edit closed with Escape at once reaches the
// board and, after Ctrl+S, the file; the view's OPML, saved through the GTK dialog, is read
// back by xmllint and pandoc.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  answerSaveDialog,
  boardShown,
  click,
  closeWriter,
  editorText,
  freshHome,
  openSceneWriter,
  pastWhatsNew,
  readProject,
  typeInEditor,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const VIEW = '[data-testid="manuscript-view"]';
const PANEL = '[data-testid="spell-check-panel"]';
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

const marks = (app) => app.execute(`return CSS.highlights.get("qx-spell")?.size ?? 0`);

/** Marks the first button under `scope` whose text is `text` (or whose title is), then clicks it. */
async function press(app, scope, text) {
  await app.waitFor(
    `return [...document.querySelectorAll(arguments[0] + " button")].some((b) => b.textContent.trim() === arguments[1] || b.title === arguments[1])`,
    {},
    scope,
    text,
  );
  await app.execute(
    `document.querySelectorAll("[data-e2e-press]").forEach((e) => e.removeAttribute("data-e2e-press"));
     [...document.querySelectorAll(arguments[0] + " button")].find((b) => b.textContent.trim() === arguments[1] || b.title === arguments[1]).setAttribute("data-e2e-press", "");`,
    scope,
    text,
  );
  await click(app, "[data-e2e-press]");
}

const panelSays = (app, text) =>
  app.waitFor(
    `return document.querySelector(arguments[0])?.innerText.includes(arguments[1])`,
    {},
    PANEL,
    text,
  );

test("spelling: marks in both languages, a personal word, and the Manuscript view's edit and OPML", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    titles: ["Opening", "The letter", "Squall"],
    notes: ["<p>The ferry came in.</p>", null, "<p>Rain.</p>"],
    slotChapterTags: ["Arrival", "Arrival", "Storm"],
    chapterOrder: ["Arrival", "Storm"],
  });
  const opml = path.join(home, "Documents", "manuscript.opml");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);

      await openSceneWriter(app, 1);
      await typeInEditor(app, "teh colour");
      await app.waitFor(`return CSS.highlights.get("qx-spell")?.size === 1`);

      await press(app, '[data-testid="beat-writer"]', "Spell check");
      await panelSays(app, "1 of 1");
      await press(app, PANEL, "American English");
      await panelSays(app, "1 of 2");
      // Escape closes the panel only; the marks follow the chosen language.
      await app.keys("Escape");
      await app.waitFor(`return !document.querySelector(arguments[0])`, {}, PANEL);
      assert.ok(
        await app.execute(`return !!document.querySelector('[data-testid="beat-editor"]')`),
      );
      await app.waitFor(`return CSS.highlights.get("qx-spell")?.size === 2`);

      await press(app, '[data-testid="beat-writer"]', "Spell check");
      await panelSays(app, "teh");
      await press(app, PANEL, "Add to dictionary");
      const words = path.join(app.dataDir, "custom-words.json");
      await until(
        () => existsSync(words) && JSON.parse(readFileSync(words, "utf8")).includes("teh"),
        words,
      );
      await app.keys("Escape");
      await app.waitFor(`return CSS.highlights.get("qx-spell")?.size === 1`);
      assert.equal(await marks(app), 1, "only 'colour' is left in American English");
      await closeWriter(app);

      // The Manuscript view: Edit, a change, Escape at once.
      await press(app, "[data-planner-page]", "Manuscript");
      await app.waitFor(
        `return !!document.querySelector(arguments[0] + ' [data-testid="doc-beat"]')`,
        {},
        VIEW,
      );
      await press(app, VIEW, "Edit");
      await app.waitFor(
        `return document.querySelector(arguments[0] + ' [data-testid="doc-beat"]').getAttribute("contenteditable") === "true"`,
        {},
        VIEW,
      );
      const beat = `${VIEW} [data-testid="doc-beat"]`;
      await click(app, beat);
      const found = await app.cmd("POST", "/element", {
        using: "css selector",
        value: beat,
      });
      await app.cmd("POST", `/element/${found[ELEMENT]}/value`, {
        text: " Gulls everywhere.",
      });
      await app.keys("Escape");
      await app.waitFor(`return !document.querySelector(arguments[0])`, {}, VIEW);

      await openSceneWriter(app, 0);
      assert.match(await editorText(app), /Gulls everywhere\./, "the board holds the change");
      await closeWriter(app);
      await app.keys("ctrl+s");
      await until(
        () => readProject(file).planners[0].notes[0]?.includes("Gulls everywhere."),
        "the saved file",
      );

      // The view's OPML through the real save dialog.
      await press(app, "[data-planner-page]", "Manuscript");
      await app.waitFor(`return !!document.querySelector(arguments[0])`, {}, VIEW);
      await press(app, VIEW, "Export ▾");
      await press(app, VIEW, "OPMLOutline for Scrivener");
      await answerSaveDialog(opml);
      await until(() => existsSync(opml), opml);
    });
    execFileSync("xmllint", ["--noout", opml]);
    const outline = execFileSync("pandoc", ["-f", "opml", "-t", "plain", opml], {
      encoding: "utf8",
    });
    for (const title of ["Arrival", "Storm", "Opening", "The letter", "Squall"])
      assert.ok(outline.includes(title), `pandoc reads "${title}" back`);
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
