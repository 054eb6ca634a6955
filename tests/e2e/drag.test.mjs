// Board drag and drop and the clearing dialogs end to end in the real program: a scene dragged
// with the mouse onto another stacks there, its stacked card dropped into a gap is a scene again,
// Clear Track keeps a tagged backup and comes back with Ctrl+Z, and Clear All followed by Ctrl+Z
// and Ctrl+S saves the project as it was; cards dragged out of Orphan Scenes land where they are
// dropped and no other scene changes lane. Each run has its own HOME.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, rmSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import {
  backupsOf,
  boardShown,
  click,
  clickButton,
  freshHome,
  pastWhatsNew,
  readProject,
  until,
  withApp,
  writeProjectFile,
} from "./plannerSteps.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const xdo = (...args) => execFileSync("xdotool", args, { encoding: "utf8" }).trim();

/** The program's X window that takes the pointer (the largest one carrying the title). */
function programWindow() {
  const ids = xdo("search", "--onlyvisible", "--name", "^Talewright$").split("\n").filter(Boolean);
  let best = null;
  for (const id of ids) {
    const g = Object.fromEntries(
      xdo("getwindowgeometry", "--shell", id)
        .split("\n")
        .map((l) => l.split("=")),
    );
    const area = Number(g.WIDTH) * Number(g.HEIGHT);
    if (!best || area > best.area) best = { id, area };
  }
  if (!best) throw new Error("no Talewright window");
  return best.id;
}

const centreOf = (app, css) =>
  app.execute(
    `const r = document.querySelector(arguments[0]).getBoundingClientRect();
     return [Math.round(r.left + r.width / 2), Math.round(r.top + Math.min(r.height / 2, 60))];`,
    css,
  );

/** A person's drag with the mouse from one element to another, through the X server. */
async function mouseDrag(app, fromCss, toCss) {
  const win = programWindow();
  xdo("windowfocus", "--sync", win);
  const [x0, y0] = await centreOf(app, fromCss);
  const [x1, y1] = await centreOf(app, toCss);
  xdo("mousemove", "--window", win, String(x0), String(y0));
  await sleep(150);
  xdo("mousedown", "1");
  for (let k = 1; k <= 12; k++) {
    const x = Math.round(x0 + ((x1 - x0) * k) / 12);
    const y = Math.round(y0 + ((y1 - y0) * k) / 12);
    xdo("mousemove", "--window", win, String(x), String(y));
    await sleep(60);
  }
  await sleep(200);
  xdo("mouseup", "1");
  await sleep(300);
}

/**
 * A drag from the fan card into the gap before slot `gap`, as the web view's own drag events
 * with one data transfer: the gaps appear a frame after the drag starts.
 */
const dragIntoGap = (app, fromCss, gap) =>
  app.run(
    `const [fromCss, gap] = a;
     const dt = new DataTransfer();
     const fire = (el, type) =>
       el.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: dt }));
     const from = document.querySelector(fromCss);
     fire(from, "dragstart");
     let strip = null;
     for (let k = 0; k < 40 && !strip; k++) {
       await new Promise((r) => setTimeout(r, 50));
       strip = document.querySelector('[data-gap-index="' + gap + '"]');
     }
     if (!strip)
       return [...document.querySelectorAll("[data-drop-gap]")].map((g) => g.outerHTML.slice(0, 80)).join("|") || "no gaps";
     fire(strip, "dragenter");
     fire(strip, "dragover");
     fire(strip, "drop");
     fire(from, "dragend");
     return true;`,
    fromCss,
    gap,
  );

const SCENES = "[data-track-lane] [data-scene-card]";
const count = (app, css) =>
  app.execute(`return document.querySelectorAll(arguments[0]).length`, css);

/** Boards and story records of a saved file, without the save time. */
const content = (file) => {
  const { savedAt, ...rest } = readProject(file);
  void savedAt;
  return rest;
};

test("drag a scene onto another, unstack it into a gap, Clear Track and Clear All with undo", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    slotIds: [-1, -1, -1, -1, -1],
    titles: ["Opening", "The wall", null, "Storm", "Night"],
    notes: [null, null, null, null, null],
    chapterTitles: ["Track 1", null, null, "Subplot", null],
  });
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      const saved = content(file);

      // A real mouse drag of the second scene onto the first.
      await mouseDrag(app, "#scene-card-1 [data-scene-card]", "#scene-card-0 [data-scene-card]");
      await app.waitFor(
        `return document.querySelector("#scene-card-0 [data-stack-count]")?.textContent === "×2 cards"`,
      );
      assert.equal(await count(app, "#scene-card-1 [data-scene-card]"), 0, "the source is cleared");

      // Fanned out with "Expand", its stacked card goes into the gap before the first cell.
      await click(app, '#scene-card-0 button[title="Expand inline in track"]');
      await app.waitFor(`return !!document.querySelector('[data-fan-card="0.0"]')`);
      assert.equal(await dragIntoGap(app, '[data-fan-card="0.0"]', 0), true, "a gap showed");
      await app.waitFor(`return document.querySelectorAll("[data-fan-card]").length === 0`);
      await app.waitFor(`return document.querySelectorAll(arguments[0]).length === 5`, {}, SCENES);
      assert.equal(
        await app.execute(
          `return document.querySelector('#scene-card-0 [aria-label="Scene title"]')?.value`,
        ),
        "The wall",
      );

      // "Subplot" selected from its header, then File ▸ Clear Track.
      await click(app, '[data-track-lane="Subplot"] [data-track-title]');
      await app.execute(`window.dispatchEvent(new CustomEvent("native-clear-track"))`);
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="Clear Subplot?"]')`,
      );
      await clickButton(app, "Clear track");
      await app.waitFor(
        `return document.querySelectorAll('[data-track-lane="Subplot"] [data-scene-card]').length === 0`,
      );
      const copy = await until(
        () => backupsOf(app).find((f) => f.includes("--clear-track--")),
        "the clear-track backup",
      );
      const kept = JSON.parse(readFileSync(path.join(app.dataDir, "Backups", copy), "utf8"));
      // The copy holds the track as it was before the clearing.
      assert.deepEqual(kept.planners[0].titles.filter(Boolean).slice(-2), ["Storm", "Night"]);

      await app.keys("ctrl+z");
      await app.waitFor(
        `return document.querySelectorAll('[data-track-lane="Subplot"] [data-scene-card]').length === 2`,
      );
      await app.keys("ctrl+s");
      await until(() => content(file).planners[0].titles[0] === "The wall", "the drag saved");
      const before = content(file);
      assert.notDeepEqual(before.planners, saved.planners);

      // Clear All, then Ctrl+Z and Ctrl+S: the file holds what it held.
      await app.execute(`window.dispatchEvent(new CustomEvent("native-clear-all"))`);
      await app.waitFor(
        `return !!document.querySelector('[role="dialog"][aria-label="Start fresh?"]')`,
      );
      await clickButton(app, "Start fresh");
      await app.waitFor(`return !document.querySelector('[data-track-lane="Subplot"]')`, {
        timeout: 20000,
      });
      await app.keys("ctrl+z");
      await app.waitFor(
        `return document.querySelectorAll('[data-track-lane="Subplot"] [data-scene-card]').length === 2`,
        { timeout: 20000 },
      );
      await app.keys("ctrl+s");
      await until(() => {
        const now = content(file);
        return JSON.stringify(now.planners) === JSON.stringify(before.planners) && now;
      }, "the restored project saved");
      const after = content(file);
      for (const key of Object.keys(before)) assert.deepEqual(after[key], before[key], key);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});

test("an Orphan Scenes card dragged with the mouse onto a track's empty cell and into a gap moves alone", async () => {
  const home = freshHome();
  const file = writeProjectFile(home, "Harbour.tlwp", {
    slotIds: [-1, -1, -1, -1, null, -1, -1],
    titles: ["Lost letter", "Second note", "Opening", "The wall", null, "Storm", "Night"],
    notes: [null, null, null, null, null, null, null],
    chapterTitles: ["Orphan Scenes", null, "Track 1", null, null, "Subplot", null],
  });
  const lane = (title) => `[data-track-lane="${title}"] [data-scene-card]`;
  try {
    await withApp({ home, args: [file] }, async (app) => {
      await pastWhatsNew(app);
      await boardShown(app);
      // The lane may open collapsed; its header expands it.
      await app.execute(
        `document.querySelector('[data-orphan-lane] button[aria-label="Expand track"]')?.click()`,
      );
      await app.waitFor(
        `return document.querySelectorAll("[data-orphan-lane] [data-scene-card]").length === 2`,
      );

      // A real mouse drag of the first orphan onto Track 1's empty cell.
      await mouseDrag(app, "#scene-card-0 [data-scene-card]", "#scene-card-4");
      await app.waitFor(
        `return document.querySelectorAll(arguments[0]).length === 3`,
        {},
        lane("Track 1"),
      );
      // The web view's own drag events: the other orphan into the gap before "The wall".
      assert.equal(await dragIntoGap(app, "#scene-card-1 [data-scene-card]", 3), true);
      await app.waitFor(
        `return document.querySelectorAll(arguments[0]).length === 4`,
        {},
        lane("Track 1"),
      );
      assert.equal(await count(app, lane("Subplot")), 2, "Subplot keeps its scenes");
      assert.equal(await count(app, "[data-track-lane]"), 2, "no lane was added");

      await app.keys("ctrl+s");
      const saved = await until(() => {
        const b = content(file).planners[0];
        return b.titles.includes("Second note") && b.titles.indexOf("Second note") > 1 && b;
      }, "the drops saved");
      const lanes = [];
      saved.titles.forEach((t, i) => {
        if (saved.chapterTitles[i] != null || !lanes.length)
          lanes.push([saved.chapterTitles[i], []]);
        lanes[lanes.length - 1][1].push(t);
      });
      assert.deepEqual(lanes, [
        ["Orphan Scenes", [null]],
        ["Track 1", ["Opening", "Second note", "The wall", "Lost letter"]],
        ["Subplot", ["Storm", "Night"]],
      ]);
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
});
