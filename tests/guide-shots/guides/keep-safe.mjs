// Keeping work safe on a saved copy of Hamlet: Save As, autosave, the backup settings, a backup
// opened as a new file, and the board's revision history.
import path from "node:path";

import { answerFileDialog } from "../../e2e/fileDialogs.mjs";
import { titleScene, until } from "../../e2e/plannerSteps.mjs";
import {
  clickText,
  dialog,
  keepEverything,
  menu,
  openExample,
  settle,
  shows,
  step,
} from "../startAndShareSteps.mjs";

const saved = (app, word) =>
  app.waitFor(
    `const e = document.querySelector("[data-save-indicator]");
     return !!e && e.textContent.includes(arguments[0]) && getComputedStyle(e).opacity === "1";`,
    { timeout: 20000 },
    word,
  );

export default {
  steps: [
    step("s01", async ({ app }) => {
      await openExample(app, "native-demo-hamlet", "I.1 The Battlements");
      await menu(app, "native-file-save-as");
      await answerFileDialog("Save", path.join(app.home, "Documents", "Hamlet.tlwp"));
      await dialog(app, "What this file includes");
      await settle();
    }),
    step("s02", async ({ app }) => {
      await keepEverything(app);
      await app.waitFor(`return document.title === "Hamlet.tlwp — Talewright"`);
      await app.keys("ctrl+s");
      await saved(app, "Saved");
      await settle();
    }),
    step(
      "s03",
      async ({ app }) => {
        await titleScene(app, 0, "I.1 The Battlements at Midnight");
        await saved(app, "Autosaved");
      },
      true,
    ),
    step("s04", async ({ app }) => {
      await menu(app, "native-open-settings");
      await clickText(app, "Autosave & Backup", '[role="tab"]');
      await shows(app, "Spacing between backups");
      await settle();
    }),
    step("s05", async ({ app }) => {
      await app.keys("Escape");
      await app.waitFor(`return !document.querySelector('[aria-label="Settings"]')`);
      await menu(app, "native-restore-backup");
      await dialog(app, "Restore Earlier Version");
      await shows(app, "Open as new file");
      await settle();
    }),
    step("s06", async ({ app }) => {
      await clickText(app, "Open as new file");
      await app.waitFor(`return document.title.startsWith("Hamlet (restored)")`);
      await app.waitFor(
        `return document.querySelector('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')?.value === "I.1 The Battlements"`,
      );
      await settle();
    }),
    step("s07", async ({ app }) => {
      await titleScene(app, 1, "I.2 The Court, newly crowned");
      // The history records a change once the outline has rested a moment: reopen until it shows.
      await until(async () => {
        await menu(app, "native-history");
        await shows(app, "Revision History");
        const n = await app.execute(
          `return [...document.querySelectorAll("button")].filter((b) => b.textContent === "Restore").length`,
        );
        if (n >= 2) return true;
        await app.execute(`document.querySelector('button[aria-label="Close"]')?.click()`);
        return false;
      }, "the retitled scene in the history");
      await settle();
    }),
    step("s08", async ({ app }) => {
      // The oldest entry, at the foot of the list.
      await app.execute(
        `[...document.querySelectorAll("button")].filter((b) => b.textContent === "Restore").at(-1).click()`,
      );
      await app.waitFor(`return !document.body.innerText.includes("Revision History")`);
      await settle();
    }),
    step(
      "s09",
      async ({ app }) => {
        await menu(app, "native-restore-backup");
        await dialog(app, "Restore Earlier Version");
        await clickText(app, "Manage backups");
        await shows(app, "Hide backups");
      },
      true,
    ),
  ],
};
