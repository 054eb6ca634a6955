// The beat writer end to end in the real program: a scene's beat opens in the writer from its
// card, a typed paragraph survives closing and reopening it, a save while it is open, and a
// restart. Each run has its own HOME.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  EDITOR,
  boardShown,
  click,
  closeWriter,
  editorText,
  freshHome,
  newBlankProject,
  openSceneWriter,
  pastWhatsNew,
  readProject,
  typeInEditor,
  welcomeScreen,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const PARAGRAPH = "The tide came in twice that night, and the second time it brought the boat.";

test("a new project: type a paragraph in a scene's beat, close the writer, reopen it and find the text", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await newBlankProject(app);

      await openSceneWriter(app, 0);
      await typeInEditor(app, PARAGRAPH);
      await closeWriter(app);
      // Closing hands the text to the board at once, without waiting for the writer's save pause.
      await app.waitFor(
        `return document.querySelector("[data-track-lane] [data-scene-card]")?.innerText.includes(arguments[0])`,
        {},
        "The tide came in twice",
      );

      await openSceneWriter(app, 0);
      assert.ok((await editorText(app)).includes(PARAGRAPH));
      await app.screenshot("writer-reopened.png");
      await closeWriter(app);

      // The next scene's beat is its own: it opens empty.
      await click(app, '[data-track-lane] button[title="Add blank scene card — ready to fill in"]');
      await app.waitFor(
        `return document.querySelectorAll("[data-track-lane] [data-scene-card]").length > 1`,
      );
      await openSceneWriter(app, 1);
      assert.equal((await editorText(app)).trim(), "");
      await closeWriter(app);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a save with the writer still open writes the typed paragraph; after a restart the beat still holds it", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Tidewater.tlwp");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await openSceneWriter(app, 1);
      await typeInEditor(app, PARAGRAPH);
      // Saved at once, before the writer's own pause has passed: the save asks the writer first.
      // The file is read as soon as Ctrl+S reports it written, well before the writer's pause and
      // the autosave after it could have put the text there.
      await app.keys("ctrl+s");
      await app.waitFor(
        `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
      );
      assert.ok((readProject(file).planners[0].notes[1] ?? "").includes(PARAGRAPH));
      assert.ok((await editorText(app)).includes(PARAGRAPH));
      await closeWriter(app);
    });
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await click(app, '.kw-recent-tile[title$="/Tidewater.tlwp"]');
      await boardShown(app);
      await openSceneWriter(app, 1);
      assert.ok((await editorText(app)).includes(PARAGRAPH));
      await closeWriter(app);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
