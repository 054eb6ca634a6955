// Sticky notes end to end in the real program: View ▸ Notes (Ctrl+Shift+N) opens the Note Tray,
// a note written there is pinned to the first scene, the second scene's "Note" button opens the
// beat writer with a new note, Ctrl+S writes both into the file, and after a restart the tray
// shows the first one at its scene. Each run has its own HOME.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  boardShown,
  click,
  freshHome,
  pastWhatsNew,
  readProject,
  typeInto,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

/** Clicks the first element matching `css` whose text is exactly `text`. */
async function clickExact(app, css, text) {
  await app.waitFor(
    `return [...document.querySelectorAll(arguments[0])].some((b) => b.textContent.trim() === arguments[1])`,
    {},
    css,
    text,
  );
  await app.execute(
    `document.querySelectorAll("[data-e2e-exact]").forEach((e) => e.removeAttribute("data-e2e-exact"));
     [...document.querySelectorAll(arguments[0])].find((b) => b.textContent.trim() === arguments[1]).setAttribute("data-e2e-exact", "");`,
    css,
    text,
  );
  await click(app, "[data-e2e-exact]");
}

const stored = (file) => readProject(file).planners[0].stickyNotes ?? [];

test("a note from the tray and one from a scene card are saved and come back", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    slotIds: [-1, -1],
    titles: ["Opening", "The wall"],
    notes: [null, null],
    chapterTitles: ["Track 1", null],
  });
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);

      await app.keys("ctrl+shift+n");
      await app.waitFor(`return !!document.querySelector("[data-notes-drawer]")`);
      await clickExact(app, "[data-notes-drawer] button", "New Note");
      await typeInto(app, 'textarea[aria-label="Note text"]', "The harbour is the heart");
      await clickExact(app, "[data-note-editor] button", "Central");
      await clickExact(app, "[data-note-editor] button", "Not linked▾");
      await clickExact(app, '[role="option"]', "1 · Opening");
      await clickExact(app, "[data-note-editor] button", "Done");
      await app.waitFor(`return !document.querySelector("[data-note-editor]")`);

      // The second scene's "Note" button: the writer opens with a new note at that scene.
      await app.execute(
        `[...document.querySelectorAll("#scene-card-1 button")].find((b) => b.textContent.includes("Note")).setAttribute("data-e2e-note", "")`,
      );
      await click(app, "[data-e2e-note]");
      await app.waitFor(
        `return document.activeElement?.matches("[data-notes-flyout] textarea") ?? false`,
        { timeout: 15000 },
      );
      await app.cmd("POST", `/element/${await activeId(app)}/value`, {
        text: "Check the tide",
      });
      await app.waitFor(
        `return document.querySelector("[data-notes-flyout] textarea")?.value === "Check the tide"`,
      );
      await app.keys("Escape");
      await app.keys("ctrl+s");
      const notes = await until(() => {
        const list = stored(file);
        return list.length === 2 && list.every((n) => n.text) ? list : null;
      }, "both notes in the file");
      const byText = Object.fromEntries(notes.map((n) => [n.text, n]));
      assert.equal(byText["The harbour is the heart"].category, "central");
      assert.equal(byText["The harbour is the heart"].slotIndex, 0);
      assert.equal(byText["Check the tide"].slotIndex, 1);
    });

    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await app.keys("ctrl+shift+n");
      await app.waitFor(
        `return [...document.querySelectorAll("[data-notes-drawer] [data-note-tile]")].some((t) => t.textContent.includes("The harbour is the heart") && t.textContent.includes("#01"))`,
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

async function activeId(app) {
  const el = await app.cmd("GET", "/element/active");
  return Object.values(el)[0];
}
