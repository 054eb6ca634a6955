import { describe, expect, it } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import type { PlannerState } from "@/planner/model/boardTypes";
import { emptyStoryRecords } from "@/story/model/records";
import { initialScreenState, type PageModel } from "@/planner/screen/screenState";
import {
  boardButton,
  cardViewBox,
  inlinePanelCount,
  markedCell,
  MORE_RIGHT,
  PAD_LEFT,
  rowRoom,
  nextCompact,
  savedViewShortcut,
  tracksButton,
} from "./toolbarRules";
import { chooseCell, isSoloed, solo } from "./cardViewOps";

function planner(chapterTitles: (string | null)[], boards = 1): PlannerState {
  const n = chapterTitles.length;
  const records = Array.from({ length: boards }, (_, k) => ({
    id: `b${k}`,
    name: k ? `Board ${k}` : "Harbour",
    slotIds: new Array(n).fill(-1),
    chapterTitles,
  }));
  return createPlannerState(records, "b0", emptyStoryRecords());
}

const page = (p: PlannerState | null, over = {}): PageModel => ({
  planner: p,
  screen: initialScreenState(over),
});

describe("tracks button", () => {
  it.each([
    [
      "no project",
      page(null, { noProjectOpen: true }),
      "Track",
      "Start a new project with a track",
      "newProjectTrack",
    ],
    [
      "Chapters view",
      page(planner(["A", null, "B"]), { chapterView: true }),
      "Tracks",
      "Switch to Develop to add a track",
      "none",
    ],
    ["a single untitled track", page(planner([null, null])), "Track", "Add track", "addTrack"],
    ["a single titled track", page(planner(["Main", null])), "Track", "Manage tracks", "popover"],
    ["two tracks", page(planner(["A", null, "B", null])), "Tracks", "Manage tracks", "popover"],
    [
      "one track beside Orphan Scenes",
      page(planner(["A", null, "Orphan Scenes"])),
      "Track",
      "Manage tracks",
      "popover",
    ],
  ])("%s", (_, m, label, title, click) => {
    expect(tracksButton(m)).toEqual({ label, title, click });
  });
});

describe("board button", () => {
  it("shows the pile, the place and the name by the number of boards", () => {
    expect(boardButton(page(planner(["A"])))).toEqual({
      name: "Harbour",
      layers: 1,
      position: null,
      title: "Manage boards",
    });
    expect(boardButton(page(planner(["A"], 5)))).toMatchObject({ layers: 3, position: 1 });
    expect(boardButton(page(null, { noProjectOpen: true }))).toMatchObject({
      name: "Board",
      title: "Start a new project",
    });
  });
});

describe("compact mode", () => {
  it("folds when the icons wrap and unfolds only past 56 px more", () => {
    let r = nextCompact(false, 1300, null, 4);
    expect(r.compact).toBe(false);
    r = nextCompact(false, 1200, null, 50);
    expect(r).toEqual({ compact: true, foldedAt: 1200 });
    expect(nextCompact(true, 1256, 1200, 0).compact).toBe(true);
    expect(nextCompact(true, 1257, 1200, 0).compact).toBe(false);
  });

  it.each([
    // available, used, gaps, inline → count, noWrap
    [1000, 700, 5, 0, 5, true],
    [1032, 700, 5, 0, 6, true],
    [1031, 700, 5, 0, 6, false],
    // Icons already inline count as room.
    [1000, 700 + 48 * 3, 5, 3, 5, true],
    [600, 700, 5, 0, 0, false],
    [4000, 700, 5, 0, 11, true],
  ])("fits icons in %i px beside %i px", (available, used, gaps, inline, count, noWrap) => {
    expect(inlinePanelCount(available, used, gaps, inline)).toEqual({ count, noWrap });
  });
});

describe("room beside the More panels button", () => {
  it.each([
    [0, 1000 - 39 - 83],
    [50, 1000 - 39 - 83],
    [98, 1000 - 39 - 122],
  ])("keeps the row clear of a %i px button", (more, room) => {
    expect(rowRoom(1000, more)).toBe(room);
  });

  it.each([60, 98, 130])("ends the last inline icon left of a %i px button", (more) => {
    const used = 400;
    const gaps = 5;
    const { count } = inlinePanelCount(rowRoom(1000, more), used, gaps, 0);
    expect(count).toBeGreaterThan(0);
    const rowRight = PAD_LEFT + used + 8 * gaps + 48 * count;
    expect(rowRight).toBeLessThanOrEqual(1000 - MORE_RIGHT - more);
  });
});

describe("card-view pop-over", () => {
  it("is wide with two tracks, centred on the button and kept 12 px inside the window", () => {
    const anchor = { left: 500, width: 80, bottom: 60 };
    expect(cardViewBox(anchor, 1, 1600)).toEqual({ top: 66, left: 348, width: 384 });
    expect(cardViewBox(anchor, 2, 1600)).toEqual({ top: 66, left: 60, width: 960 });
    expect(cardViewBox({ ...anchor, left: 10 }, 2, 1600).left).toBe(12);
    expect(cardViewBox({ ...anchor, left: 1500 }, 2, 1300).left).toBe(1300 - 960 - 12);
  });

  it("marks a cell only while no track has its own height or is hidden; a cell clears both", () => {
    const p = planner(["A", null, "B", null]);
    expect(markedCell(page(p))).toEqual({ height: "full", spread: "stacked" });
    const own = { ...p, board: { ...p.board, trackHeights: { "2": "mini" as const } } };
    expect(markedCell(page(own))).toBeNull();
    const hidden = { ...p, view: { ...p.view, collapsedChapters: [0] } };
    expect(markedCell(page(hidden))).toBeNull();
    const chosen = chooseCell(page({ ...own, view: hidden.view }), "compact", "stacked");
    expect(markedCell(chosen)).toEqual({ height: "compact", spread: "stacked" });
  });

  it("solos one track and shows all again from it", () => {
    const m = page(planner(["A", null, "B", null, "C"]));
    const one = solo(m, 2);
    expect(one.planner!.view.collapsedChapters.sort()).toEqual([0, 4]);
    expect(isSoloed(one, 2)).toBe(true);
    expect(solo(one, 2).planner!.view.collapsedChapters).toEqual([]);
  });

  it("labels the first ten views' keys, the tenth Ctrl+Super+0", () => {
    expect(savedViewShortcut(0)).toBe("Ctrl+Super+1");
    expect(savedViewShortcut(9)).toBe("Ctrl+Super+0");
    expect(savedViewShortcut(10)).toBeNull();
  });
});
