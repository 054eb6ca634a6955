// Saved views in the real program: a file whose starred view is on another board opens on that
// board and layout, Ctrl+Super+2 (Super as WebKitGTK reports it, through xdotool) opens the
// second view, and after Ctrl+S, a restart and the recent tile both still hold; the file and
// the views' own file keep both views and the default, and the file's template its board.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  click,
  freshHome,
  pastWhatsNew,
  readProject,
  sceneTitles,
  until,
  welcomeScreen,
  withApp,
} from "./plannerSteps.mjs";

const HARBOUR = "5d0c1a4e-7f3b-4c2a-9e61-0b8d2f4a9c11";
const INLAND = "6e1d2b5f-8a4c-4d3b-8f72-1c9e3a5b0d22";
const VIEWS = [
  {
    id: "sv-1767000000000-aaaaa",
    name: "Harbour main plot",
    boardId: HARBOUR,
    boardName: "Harbour",
    tracks: {
      "Main Plot": { height: "full", hidden: false },
      Subplot: { height: "full", hidden: true },
    },
    newTrackPolicy: "hide",
    createdAt: 1767000000000,
  },
  {
    id: "sv-1767000000001-bbbbb",
    name: "Inland",
    boardId: INLAND,
    boardName: "Inland",
    tracks: { "Farm Track": { height: "full", hidden: false } },
    newTrackPolicy: "show",
    createdAt: 1767000000001,
  },
];
const TEMPLATE_BOARD = JSON.stringify({
  id: "c7e0c1d2-3333-4c4c-8c8c-00000000000c",
  name: "Template board",
  slotIds: [-1, -1],
  titles: ["Template scene", null],
  chapterTitles: ["Template Track", null],
});

function viewsProjectFile(home) {
  const file = path.join(home, "Documents", "Views.tlwp");
  const project = {
    version: 1,
    savedAt: "2026-01-05T10:00:00.000Z",
    planners: [
      {
        id: HARBOUR,
        name: "Harbour",
        slotIds: [-1, -1, -1, -1],
        titles: ["Quay scene", null, "Smuggler scene", null],
        notes: [null, null, null, null],
        chapterTitles: ["Main Plot", null, "Subplot", null],
      },
      {
        id: INLAND,
        name: "Inland",
        slotIds: [-1, -1],
        titles: ["Farm scene", null],
        notes: [null, null],
        chapterTitles: ["Farm Track", null],
      },
    ],
    activeId: INLAND,
    savedViews: VIEWS,
    defaultViewId: VIEWS[0].id,
    customTemplates: [
      {
        id: "ct-1767000000000-abcd",
        name: "Coast shape",
        createdAt: 1767000000000,
        slots: 1,
        beats: ["Template scene"],
        includesCards: true,
        plannerData: TEMPLATE_BOARD,
      },
    ],
  };
  writeFileSync(file, JSON.stringify(project, null, 2));
  return file;
}

/** The default view: Harbour's main plot shown, its subplot hidden. */
async function defaultViewShown(app) {
  await app.waitFor(
    `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].some((t) => t.value === "Quay scene")`,
    { timeout: 20000 },
  );
  assert.ok(!(await sceneTitles(app)).includes("Smuggler scene"));
  assert.ok(!(await sceneTitles(app)).includes("Farm scene"));
}

async function secondView(app) {
  await app.keys("ctrl+super+2");
  await app.waitFor(
    `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].some((t) => t.value === "Farm scene")`,
  );
  assert.ok(!(await sceneTitles(app)).includes("Quay scene"));
}

/** A file of that name anywhere under the program's data folder. */
function dataFile(dir, name) {
  for (const e of readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isFile() && e.name === name) return p;
    if (e.isDirectory()) {
      const found = dataFile(p, name);
      if (found) return found;
    }
  }
  return null;
}

test("the default view opens on load, Ctrl+Super+2 opens the second, and both survive Save and a restart", async () => {
  const home = freshHome();
  const file = viewsProjectFile(home);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await defaultViewShown(app);
      await secondView(app);
      await app.keys("ctrl+s");
      await app.waitFor(
        `return /Saved \\d/.test(document.querySelector("[data-save-indicator]")?.textContent ?? "")`,
      );
    });
    await withApp({ home }, async (app) => {
      await welcomeScreen(app);
      await click(app, '.kw-recent-tile[title$="/Views.tlwp"]');
      await defaultViewShown(app);
      await secondView(app);

      const doc = await until(() => {
        const d = readProject(file);
        return d.savedViews?.length === 2 && d;
      }, "the views in the saved file");
      assert.deepEqual(doc.savedViews, VIEWS);
      assert.equal(doc.defaultViewId, VIEWS[0].id);
      assert.equal(doc.customTemplates[0].plannerData, TEMPLATE_BOARD);

      const mirror = await until(
        () => dataFile(app.dataDir, `qx-saved-views-v1-${HARBOUR}.json`),
        "the views' own file",
      );
      assert.deepEqual(JSON.parse(readFileSync(mirror, "utf8")), {
        views: VIEWS,
        defaultViewId: VIEWS[0].id,
      });
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
