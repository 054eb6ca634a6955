// Chapters end to end in the real program: a file with four scenes, two of them in "Opening";
// the third gets a new chapter from its card, the Chapters view shows both as blocks with the
// unassigned scene on the shelf, an act and a stage node are added, and Ctrl+S writes them all.
import assert from "node:assert/strict";
import { rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  BOARD_ID,
  boardShown,
  click,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  typeInto,
  until,
  withApp,
} from "./plannerSteps.mjs";

function writeFourScenes(home) {
  const file = path.join(home, "Documents", "Tides.tlwp");
  const project = {
    version: 1,
    savedAt: "2026-01-05T10:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "Tides",
        slotIds: [-1, -1, -1, -1],
        titles: ["Harbour at dawn", "The letter", "Squall", "Aftermath"],
        notes: [null, null, null, null],
        chapterTitles: ["Track 1", null, null, null],
        slotChapterTags: ["Opening", "Opening", null, null],
        chapterOrder: ["Opening"],
        chapterColorMap: { Opening: "#1d3866" },
      },
    ],
    activeId: BOARD_ID,
  };
  writeFileSync(file, JSON.stringify(project, null, 2));
  return file;
}

const VIEW = "[data-chapters-view]";
const inView = (app, script, ...args) =>
  app.execute(`const v = document.querySelector("${VIEW}"); ${script}`, ...args);

test("chapters: a new chapter from a card, the Chapters view's blocks, shelf, act and stage node, saved", async () => {
  const home = freshHome();
  const file = writeFourScenes(home);
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);

      // The third scene's "+ chapter" creates "Storm".
      await app.execute(
        `const card = document.querySelectorAll("[data-track-lane] [data-scene-card]")[2];
         [...card.querySelectorAll("button")].find((b) => b.textContent.trim() === "+ chapter").setAttribute("data-e2e-chapter", "");`,
      );
      await click(app, "[data-e2e-chapter]");
      await typeInto(app, '[role="dialog"][aria-label="Chapter"] input', "Storm\uE007");
      await app.waitFor(`return !document.querySelector('[role="dialog"][aria-label="Chapter"]')`);

      await clickButton(app, "Chapters");
      await app.waitFor(`return !!document.querySelector("${VIEW} [data-first-slot]")`);
      assert.deepEqual(
        await inView(
          app,
          `return [...v.querySelectorAll("[data-first-slot]")].map((b) => b.dataset.chapter)`,
        ),
        ["Opening", "Storm"],
      );
      await inView(
        app,
        `[...v.querySelector('[data-chapter="Opening"]').querySelectorAll("button")].find((b) => b.textContent === "Expand").setAttribute("data-e2e-expand", "")`,
      );
      await click(app, "[data-e2e-expand]");
      await app.waitFor(
        `return document.querySelector('[data-chapter="Opening"]')?.innerText.includes("×2 scenes")`,
      );
      assert.match(
        await inView(app, `return v.querySelector("[data-shelf]").innerText`),
        /1 unassigned/,
      );

      // "+ Act" adds "Act 4".
      await click(app, `${VIEW} button[title="Add another act"]`);
      await app.waitFor(`return !!document.querySelector('[data-zone="Act 4"]')`);

      // A stage node added near the boundary before "Storm", named "Midpoint".
      await inView(
        app,
        `const strip = v.querySelector("[data-stage-strip]");
         const r = strip.getBoundingClientRect();
         const x = v.querySelector('[data-chapter="Storm"]').getBoundingClientRect().left + 6;
         strip.dispatchEvent(new MouseEvent("mousemove", { bubbles: true, clientX: x, clientY: r.top + r.height / 2 }));`,
      );
      await click(app, `${VIEW} button[title="Add a stage node here"]`);
      await app.waitFor(`return !!document.querySelector('[aria-label="Stage 2 name"]')`);
      // Its whole name is selected for typing over.
      await app.waitFor(
        `return document.activeElement?.getAttribute("aria-label") === "Stage 2 name" && String(getSelection()).toLowerCase() === "new stage"`,
      );
      await app.keys(..."Midpoint".split(""), "Return");
      await app.waitFor(
        `return document.querySelector('[aria-label="Stage 2 name"]').textContent === "Midpoint" && document.activeElement?.getAttribute("aria-label") !== "Stage 2 name"`,
      );
      await app.screenshot("chapters-view.png");

      await app.keys("ctrl+s");
      const board = await until(() => {
        const b = readProject(file).planners[0];
        return b.structureLabels?.at(-1) === "Midpoint" && b;
      }, "the chapters in the saved file");
      assert.deepEqual(board.chapterOrder, ["Opening", "Storm"]);
      assert.equal(board.chapterColorMap.Opening, "#1d3866");
      assert.match(board.chapterColorMap.Storm, /^#[0-9a-f]{6}$/i);
      assert.equal(board.actZones.at(-1), "Act 4");
      assert.equal(board.structureMarkers.length, 1);
      assert.equal(board.slotChapterTags[2], "Storm");
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
