// The template library end to end: File ▸ Templates opens the panel on its tab, a structure
// builds the track on a blank project and survives Ctrl+S, and a new project from a starter
// with a structure gets that structure's stages, and a template saved with its scene cards adds
// its board after a restart.
import assert from "node:assert/strict";
import { rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  clickButton,
  click,
  freshHome,
  pastWhatsNew,
  readProject,
  sceneTitles,
  typeInto,
  until,
  welcomeScreen,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const BOARD = "9a3e5c71-2b4d-4f60-8e1a-5c7d9b0f2e34";
const THREE_ACT = [
  "Opening Image",
  "Inciting Incident",
  "Rising Action",
  "Plot Point I",
  "Complication",
  "Midpoint",
  "Raising Stakes",
  "Plot Point II",
  "Crisis",
  "Climax",
  "Falling Action",
  "Resolution",
];

/** A project file holding one blank board: three empty cells and the orphan slot. */
function blankProjectFile(home) {
  const file = path.join(home, "Documents", "Blank.tlwp");
  const project = {
    version: 1,
    savedAt: "2026-01-05T10:00:00.000Z",
    planners: [
      {
        id: BOARD,
        name: "Board",
        slotIds: [null, null, null, -1],
        titles: [null, null, null, null],
        notes: [null, null, null, null],
        chapterTitles: ["Track 1", null, null, "Orphan Scenes"],
      },
    ],
    activeId: BOARD,
  };
  writeFileSync(file, JSON.stringify(project, null, 2));
  return file;
}

/**
 * File ▸ Templates ▸ the n-th item, through the menu bar with the keyboard: F10 opens the first
 * menu, Right moves to File, Down walks to Templates (the sixteenth item), Right opens it.
 */
async function templatesMenu(app, n) {
  await app.keys(
    "F10",
    "Right",
    ...Array(16).fill("Down"),
    "Right",
    ...Array(n).fill("Down"),
    "Return",
  );
}

const panelShows = (app, tab) =>
  app.waitFor(
    `const p = document.querySelector('[data-tour="templates-panel"]');
     return !!p && p.querySelector('[role="tab"][aria-selected="true"]')?.textContent === arguments[0]`,
    { timeout: 10000 },
    tab,
  );

const chipText = (app, label) =>
  app.execute(
    `return document.querySelector('[data-chip="' + arguments[0] + '"]')?.innerText`,
    label,
  );

test("Stack Templates by genre, the wedding search, and Three-Act Structure built and saved", async () => {
  const home = freshHome();
  const file = blankProjectFile(home);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await app.waitFor(`return !!document.querySelector('[data-track-lane="Track 1"]')`, {
        timeout: 20000,
      });

      await templatesMenu(app, 1);
      await panelShows(app, "Stack Templates");
      assert.equal(await chipText(app, "All"), "All 576");
      assert.equal(await chipText(app, "Drama"), "Drama 198");

      await typeInto(app, 'input[placeholder="Search all templates…"]', "wedding");
      await app.waitFor(
        `return [...document.querySelectorAll("[data-search-results] h3")].map((h) => h.textContent).join("|") === "Stack Templates (2)"`,
      );

      await templatesMenu(app, 0);
      await panelShows(app, "Story Structures");
      await click(app, '[data-template="Three-Act Structure"]');
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="Apply Three-Act Structure"]')`,
      );
      await clickButton(app, "Build the track");
      await app.waitFor(
        `return document.querySelectorAll('[data-track-lane="Track 1"] [data-scene-card]').length === 12`,
      );
      assert.deepEqual((await sceneTitles(app)).slice(0, 12), THREE_ACT);

      await app.keys("ctrl+s");
      const doc = await until(() => {
        const d = readProject(file);
        return d.planners[0].structureArc === "Three-Act Structure" && d;
      }, "the built track in the saved file");
      const board = doc.planners[0];
      assert.deepEqual(board.titles.slice(0, 12), THREE_ACT);
      assert.deepEqual(board.chapterOrder, THREE_ACT);
      assert.deepEqual(board.structureLabels, THREE_ACT);
      assert.deepEqual(board.actLabels, ["Act I", "Act II", "Act III"]);
      assert.deepEqual(board.actMarkers, [4, 8]);
      assert.deepEqual(
        THREE_ACT.map((c) => doc.chapterActMap[c]),
        [...Array(4).fill("Act I"), ...Array(4).fill("Act II"), ...Array(4).fill("Act III")],
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a new Novel: Three-Act project gets its template's stages", async () => {
  const home = freshHome();
  try {
    await withApp({ home }, async (app) => {
      await pastWhatsNew(app);
      await app.keys("ctrl+n");
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="New Project"]')`,
      );
      await clickButton(app, "Fiction");
      await clickButton(app, "Novel: Three-Act");
      await clickButton(app, "Create Project");
      // The new project's boards as the working copy holds them.
      const board = await app.waitFor(
        `const b = JSON.parse(localStorage.getItem("qx-planners-v1") || "null")?.planners?.[0];
         return b?.structureLabels ? b : null`,
        { timeout: 15000 },
      );
      assert.deepEqual(board.structureLabels, THREE_ACT);
      assert.deepEqual(board.structureMarkers, [3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28]);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("a template saved with scene cards adds its board after a restart", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Coast.tlwp", {
    titles: ["Opening", null, "Storm at sea"],
  });
  const titled = (app, title) =>
    app.waitFor(
      `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].some((t) => t.value === arguments[0])`,
      { timeout: 20000 },
      title,
    );
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await titled(app, "Storm at sea");
      await templatesMenu(app, 0);
      await panelShows(app, "Story Structures");
      await clickButton(app, "Save current project as template");
      await typeInto(app, 'input[placeholder="Template name…"]', "Coast");
      await click(app, '[data-save-template] input[type="checkbox"]');
      await click(app, "[data-save-template] button");
      await app.waitFor(
        `return JSON.parse(localStorage.getItem("qx-custom-templates-v1") || "[]").length === 1`,
      );
    });
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await click(app, '.kw-recent-tile[title$="/Coast.tlwp"]');
      await titled(app, "Storm at sea");
      await templatesMenu(app, 0);
      await panelShows(app, "Story Structures");
      await clickButton(app, "Custom (1)");
      await clickButton(app, "Use template");
      const list = await app.waitFor(
        `const l = JSON.parse(localStorage.getItem("qx-planners-v1") || "null");
         return l?.planners?.length === 2 ? l : null`,
        { timeout: 15000 },
      );
      const added = list.planners[1];
      assert.equal(added.name, "Coast");
      assert.equal(list.activeId, added.id);
      assert.deepEqual(added.titles.slice(0, 3), ["Opening", null, "Storm at sea"]);
      await titled(app, "Storm at sea");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
