// Collaboration end to end in two program copies, each with its own folders: the owner saves a
// collaboration copy, the collaborator edits and saves it, the owner merges it into a new file.
import assert from "node:assert/strict";
import { existsSync, readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { answerFileDialog } from "./fileDialogs.mjs";
import {
  boardShown,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  sceneTitles,
  titleScene,
  typeInto,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const menu = (app, name) =>
  app.execute("window.dispatchEvent(new CustomEvent(arguments[0]))", name);

const dialogShown = (app, label) =>
  app.waitFor(
    `return !!document.querySelector('[role="dialog"][aria-label="' + arguments[0] + '"]')`,
    { timeout: 20000 },
    label,
  );

test("a collaboration copy goes out, comes back edited and merges into a new file", async () => {
  const owner = freshHome();
  const other = freshHome();
  const file = writeProjectFile(owner);
  const copy = path.join(owner, "Documents", "Harbour_Mira.tlwp");
  const merged = path.join(owner, "Documents", "Harbour merged.tlwp");
  try {
    await withApp({ home: owner, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      const before = readFileSync(file);

      // File ▸ Save for Collaboration… through its dialog and the system save dialog.
      await menu(app, "native-file-save-collab");
      await dialogShown(app, "Save for Collaboration");
      await typeInto(app, "#collab-name", "Mira");
      await clickButton(app, "Save File…");
      await answerFileDialog("Save", copy);
      await until(() => existsSync(copy), "the collaboration copy");
      const sent = readProject(copy);
      assert.equal(sent.collaborator.name, "Mira");
      assert.deepEqual(Object.keys(sent).slice(-2), ["collaborator", "baseSnapshot"]);
      assert.deepEqual(readFileSync(file), before, "the open file is untouched");
      assert.equal(await app.title(), "Harbour.tlwp — Talewright");

      // A second program copy with its own folders edits the copy and saves it.
      await withApp({ home: other, args: [copy] }, async (them) => {
        await pastWhatsNew(them);
        await boardShown(them);
        await them.execute(
          `document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Add character"]')[1].setAttribute("data-e2e-char", "")`,
        );
        await typeInto(them, "[data-e2e-char]", "Tobias,");
        await them.waitFor(
          `return document.querySelectorAll('[data-track-lane] [data-scene-card]')[1].textContent.includes("Tobias")`,
        );
        await titleScene(them, 2, "The keeper returns");
        await them.keys("ctrl+s");
        await until(() => {
          const b = readProject(copy).planners[0];
          return b.titles[2] === "The keeper returns" && b.sceneChars?.[1]?.includes("Tobias");
        }, "the collaborator's changes in the copy");
      });

      // Meanwhile the owner retitles another scene and saves.
      await titleScene(app, 0, "Opening at dawn");
      await app.keys("ctrl+s");
      await until(() => readProject(file).planners[0].titles[0] === "Opening at dawn", "saved");
      const ownerFile = readFileSync(file);

      // File ▸ Import Changes from Collaborator… takes everything into a new file.
      await menu(app, "native-file-merge");
      await dialogShown(app, "Import Changes from Collaborator");
      await clickButton(app, "Choose File...");
      await answerFileDialog("Open", copy);
      await app.waitFor(`return document.body.innerText.includes("Changes by Mira")`);
      const listed = await app.execute(
        `return [...document.querySelectorAll("[data-change-group]")].map((g) => g.innerText.trim())`,
      );
      assert.deepEqual(listed, ["Boards\n1 change"], "only the collaborator's work is listed");
      await clickButton(app, "Merge (1)");
      await answerFileDialog("Save", merged);
      await dialogShown(app, "What this file includes");
      await app.execute(
        `[...document.querySelectorAll('[role="dialog"] button')].find((b) => b.textContent === "Save").click()`,
      );
      await app.waitFor(`return document.title === "Harbour merged.tlwp — Talewright"`);
      await until(async () => (await sceneTitles(app))[2] === "The keeper returns", "merged");
      await app.keys("ctrl+s");
      const result = await until(() => {
        const b = existsSync(merged) && readProject(merged).planners[0];
        return b && b.titles[2] === "The keeper returns" && b;
      }, "the merged file");
      assert.equal(result.titles[0], "Opening at dawn", "the owner's own change stays");
      assert.ok(result.sceneChars[1].includes("Tobias"), "the collaborator's character");
      assert.deepEqual(readFileSync(file), ownerFile, "the old file is byte-identical");
    });
  } finally {
    rmSync(owner, { recursive: true, force: true });
    rmSync(other, { recursive: true, force: true });
  }
});
