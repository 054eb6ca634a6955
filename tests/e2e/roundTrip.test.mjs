// Nothing a project file carries is lost in the real program: a draft made in the beat writer
// reaches the file, and a file that sets every key of the document comes back out of Save
// unchanged after a visit to another page and after a restart. Each run has its own HOME.
import assert from "node:assert/strict";
import { copyFileSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { largeProjectText } from "../../bench/lib/largeProject.mjs";
import { fileDifferences } from "../../web/project/testing/fileDifferences.mjs";
import { ROOT } from "./harness.mjs";
import {
  boardShown,
  click,
  clickButton,
  closeWriter,
  freshHome,
  openSceneWriter,
  pastWhatsNew,
  readProject,
  typeInEditor,
  welcomeScreen,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const FIXTURE = path.join(ROOT, "web", "project", "testing", "everyKeyProject.json");
const fixture = JSON.parse(readFileSync(FIXTURE, "utf8"));
// A save writes the time of building; keys the program does not know are not written again.
const RECOMPUTED = new Set(["savedAt", "futureTopLevelKey"]);

const differences = (saved) => fileDifferences(saved, fixture, RECOMPUTED);

/** Ctrl+S, then the file as written once the indicator says so. */
async function save(app, file) {
  const before = readFileSync(file, "utf8");
  await app.keys("ctrl+s");
  await app.waitFor(
    `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
  );
  assert.notEqual(readFileSync(file, "utf8"), before, "the file was written");
  return readProject(file);
}

const fixtureShown = (app) =>
  app.waitFor(
    `return [...document.querySelectorAll('[aria-label="Scene title"]')].some((f) => f.value === "Title a0")`,
    { timeout: 20000 },
  );

test("a draft made in the beat writer is in the file the next Ctrl+S writes", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Tidewater.tlwp");
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      await openSceneWriter(app, 0);
      await typeInEditor(app, "The first version of the harbour scene.");
      await click(app, '[data-testid="tool-versions"]');
      await clickButton(app, "+ New draft");
      await app.waitFor(`return document.body.innerText.includes("Draft 2")`);
      const saved = await save(app, file);
      const lists = Object.values(saved.beatVersions);
      assert.equal(lists.length, 1, JSON.stringify(saved.beatVersions));
      const draft = lists[0].find((v) => v.stage === "draft1");
      assert.ok(
        draft?.html.includes("The first version of the harbour scene."),
        JSON.stringify(lists),
      );
      await closeWriter(app);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a file with every key: open, another page and back through the menu, save; restart, recent tile, save", async () => {
  const home = freshHome();
  const file = path.join(home, "Documents", "Every key.tlwp");
  copyFileSync(FIXTURE, file);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await fixtureShown(app);
      // View ▸ Story Atlas and back with View ▸ Planner (Ctrl+2, Ctrl+1).
      await app.keys("ctrl+2");
      await app.waitFor(`return location.pathname.startsWith("/talewright")`);
      await app.keys("ctrl+1");
      await app.waitFor(`return location.pathname.startsWith("/planner")`);
      await fixtureShown(app);
      assert.deepEqual(differences(await save(app, file)), []);
    });
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await click(app, '.kw-recent-tile[title$="/Every key.tlwp"]');
      await fixtureShown(app);
      assert.deepEqual(differences(await save(app, file)), []);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a large project crosses to the shell in parts and is written whole", async () => {
  const home = freshHome();
  const file = path.join(home, "Documents", "Large.tlwp");
  const text = largeProjectText();
  writeFileSync(file, text);
  const original = JSON.parse(text);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await app.waitFor(`return document.querySelectorAll("[data-slot]").length > 0`, {
        timeout: 20000,
      });
      const saved = await save(app, file);
      assert.ok(
        readFileSync(file, "utf8").length > 4 * 256 * 1024,
        "the text is several parts long",
      );
      assert.equal(saved.planners.length, original.planners.length);
      for (const [i, board] of original.planners.entries())
        assert.deepEqual(saved.planners[i].notes, board.notes, `the beat texts of board ${i + 1}`);
      assert.deepEqual(
        readdirSync(path.dirname(file)).filter((n) => n.startsWith("Large")),
        ["Large.tlwp"],
        "no part or temporary file is left beside it",
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
