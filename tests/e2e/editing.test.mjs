// Editing keys in the real program: Ctrl+Z and Ctrl+Shift+Z undo and redo typing in a scene
// title and in the beat writer, Ctrl+Shift+E centres the writer's paragraph instead of reaching
// the View menu, the Edit menu's items act on the focused field; and a file handed over while
// another page shows opens back on the planner.
// Keys are typed through xdotool. Each run has its own HOME.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { rmSync } from "node:fs";
import { test } from "node:test";

import {
  EDITOR,
  boardShown,
  click,
  editorText,
  freshHome,
  newBlankProject,
  recordMenuEvents,
  sceneTitles,
  welcomeScreen,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const TITLE = '[data-track-lane] [data-scene-card] [aria-label="Scene title"]';
const typeKeys = (text) => execFileSync("xdotool", ["type", "--delay", "40", text]);

test("Ctrl+Z and Ctrl+Shift+Z in a scene title and in the beat writer; Ctrl+Shift+E centres the paragraph", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await newBlankProject(app);

      await click(app, TITLE);
      await app.keys();
      typeKeys("Harbour");
      await app.waitFor(
        `return document.querySelector(arguments[0]).value === "Harbour"`,
        {},
        TITLE,
      );
      await app.keys("ctrl+z");
      await app.waitFor(`return document.querySelector(arguments[0]).value === ""`, {}, TITLE);
      await app.keys("ctrl+shift+z");
      await app.waitFor(
        `return document.querySelector(arguments[0]).value === "Harbour"`,
        {},
        TITLE,
      );
      assert.equal((await sceneTitles(app))[0], "Harbour");

      await click(app, '[data-track-lane] [data-scene-card] button[aria-label="Open Beat Writer"]');
      await click(app, EDITOR);
      await app.keys();
      typeKeys("The tide came in");
      await app.waitFor(
        `return document.querySelector(arguments[0]).innerText.includes("The tide came in")`,
        {},
        EDITOR,
      );
      await app.keys("ctrl+z");
      await app.waitFor(
        `return !document.querySelector(arguments[0]).innerText.includes("The tide came in")`,
        {},
        EDITOR,
      );
      await app.keys("ctrl+shift+z");
      await app.waitFor(
        `return document.querySelector(arguments[0]).innerText.includes("The tide came in")`,
        {},
        EDITOR,
      );

      // The writer's key, not View ▸ Waveform's.
      await recordMenuEvents(app);
      await app.keys("ctrl+shift+e");
      await app.waitFor(
        `const s = getSelection().anchorNode;
         const block = (s?.nodeType === 1 ? s : s?.parentElement)?.closest("p, div:not([data-testid])") ?? document.querySelector(arguments[0]).firstElementChild;
         return getComputedStyle(block ?? document.querySelector(arguments[0])).textAlign === "center";`,
        {},
        EDITOR,
      );
      assert.deepEqual(await app.execute("return window.__events"), []);
      assert.ok((await editorText(app)).includes("The tide came in"));
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

/** Edit ▸ the n-th item (separators skipped), through the keyboard: F10 opens the menu bar. */
function editMenu(n) {
  const keys = ["F10", "Right", "Right", ...new Array(n).fill("Down"), "Return"];
  for (const key of keys)
    execFileSync("xdotool", ["key", "--clearmodifiers", key, "sleep", "0.25"]);
}
const EDIT = { undo: 1, redo: 2, cut: 3, copy: 4, paste: 5, selectAll: 6 };

test("the Edit menu's Undo, Redo, Select All, Copy, Paste and Cut act on the focused field", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await newBlankProject(app);
      await click(app, TITLE);
      await app.keys();
      typeKeys("Harbour");
      const value = (want) =>
        app.waitFor(
          `return document.querySelector(arguments[0]).value === arguments[1]`,
          {},
          TITLE,
          want,
        );
      await value("Harbour");
      editMenu(EDIT.undo);
      await value("");
      editMenu(EDIT.redo);
      await value("Harbour");
      editMenu(EDIT.selectAll);
      await app.waitFor(
        `const t = document.activeElement; return t.selectionStart === 0 && t.selectionEnd === 7`,
      );
      editMenu(EDIT.copy);
      await app.keys("End");
      editMenu(EDIT.paste);
      await value("HarbourHarbour");
      editMenu(EDIT.selectAll);
      editMenu(EDIT.cut);
      await value("");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a file handed over while another page shows opens on the return to the planner", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp");
  try {
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      // Index (Ctrl+4) takes the window to another page.
      await app.keys("ctrl+4");
      await app.waitFor(`return location.pathname.startsWith("/archive")`);
      // What the shell sends when the system hands a file over to the running program.
      await app.execute(
        `window.dispatchEvent(new CustomEvent("deep-link-open", { detail: [arguments[0]] }))`,
        `file://${file}`,
      );
      await app.keys("ctrl+1");
      await app.waitFor(`return location.pathname.startsWith("/planner")`);
      await boardShown(app);
      assert.deepEqual((await sceneTitles(app)).slice(0, 1), ["Opening"]);
      await app.waitFor(`return document.title.startsWith("Harbour.tlwp")`);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
