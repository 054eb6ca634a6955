// The story overviews end to end: a two-board project given on the command line; Ctrl+K opens
// Probe, a word of the second board's scene note and Enter switch to that board; View ▸ Filter
// Beats… and one character chip leave one scene of two on the board; the waveform and its heat
// band are photographed for test-artifacts/.
import assert from "node:assert/strict";
import { rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  boardShown,
  click,
  freshHome,
  pastWhatsNew,
  sceneTitles,
  typeInto,
  withApp,
} from "./plannerSteps.mjs";

const menu = (app, name) =>
  app.execute("window.dispatchEvent(new CustomEvent(arguments[0]))", name);
const shows = (app, text) =>
  app.waitFor(`return document.body.innerText.includes(arguments[0])`, { timeout: 20000 }, text);

const HARBOUR = "7a1e0c42-3b5d-4f6e-8a9b-0c1d2e3f4a51";
const INLAND = "7a1e0c42-3b5d-4f6e-8a9b-0c1d2e3f4a52";

function twoBoards(home) {
  const file = path.join(home, "Documents", "Two boards.tlwp");
  const board = (id, name, titles, notes, chars) => ({
    id,
    name,
    slotIds: titles.map(() => -1),
    titles,
    notes,
    sceneChars: chars,
    chapterTitles: titles.map((_, i) => (i === 0 ? "Track 1" : null)),
  });
  writeFileSync(
    file,
    JSON.stringify({
      version: 1,
      savedAt: "2026-01-05T10:00:00.000Z",
      planners: [
        board(HARBOUR, "Harbour", ["Arrival", "The letter"], [null, null], [["Ana"], ["Ben"]]),
        board(
          INLAND,
          "Inland",
          ["Farmhouse"],
          ["<p>Ploughing the lavender fields at dawn.</p>"],
          [[]],
        ),
      ],
      activeId: HARBOUR,
    }),
  );
  return file;
}

test("Probe finds another board's scene and the beat filter narrows the board", async () => {
  const home = freshHome();
  const file = twoBoards(home);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      assert.deepEqual(await sceneTitles(app), ["Arrival", "The letter"]);

      // View ▸ Filter Beats…: one character chip leaves one of the two scenes.
      await menu(app, "native-filter-matrix");
      await shows(app, "Showing 2 of 2 beats");
      await click(app, '[data-filter-chip="selChars:Ana"]');
      await shows(app, "Showing 1 of 2 beats");
      await app.waitFor(
        `return document.querySelectorAll("[data-track-lane] [data-scene-card]").length === 1`,
      );
      assert.deepEqual(await sceneTitles(app), ["Arrival"]);
      // The filter is the project's: cleared again before leaving the board.
      await click(app, '[aria-label="Filter beats"] [data-filter-clear-all]');
      await shows(app, "Showing 2 of 2 beats");
      await click(app, '[aria-label="Filter beats"] button[title="Close"]');
      await app.waitFor(`return !document.querySelector('[aria-label="Filter beats"]')`);

      // View ▸ Waveform with its heat band.
      await menu(app, "native-view-waveform");
      await app.waitFor(`return !!document.querySelector("[data-structure-waveform]")`, {
        timeout: 20000,
      });
      await app.screenshot("overviews-waveform.png");
      await click(app, 'button[title="Show category heatmap"]');
      await app.waitFor(`return !!document.querySelector("[data-heat-band]")`);
      await app.screenshot("overviews-heat-band.png");

      // Ctrl+K outside a text field opens Probe; Enter on the found scene switches boards.
      await app.execute("document.activeElement?.blur()");
      await app.keys("ctrl+k");
      await shows(app, "Type to search across all your scenes");
      await typeInto(app, '[aria-label="Probe"] input', "lavender");
      await shows(app, "Farmhouse");
      await app.keys("Return");
      await app.waitFor(`return !document.querySelector('[aria-label="Probe"]')`);
      await app.waitFor(
        `return [...document.querySelectorAll('[data-track-lane] [data-scene-card] [aria-label="Scene title"]')].some((t) => t.value === "Farmhouse")`,
        { timeout: 20000 },
      );
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
