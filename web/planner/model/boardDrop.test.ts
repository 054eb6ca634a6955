import { describe, expect, it } from "vitest";
import type { PlannerState } from "./boardTypes";
import { fieldsFollowCards, fixtureState, lengthsAgree } from "./testing/boardFixture";
import {
  autoScrollStep,
  dropInGap,
  dropOnSlot,
  gapBesideCell,
  type DragPayload,
} from "./boardDrop";
import { syncAnchors } from "./anchors";
import { BLANK_SCENE_CARD, type Card } from "./external";
import { storyQuestion } from "@/story/model/testing/storyFixtures";

// Track 1 = slots 0–4 (slot 4 empty), Track 2 = 5–7 (slot 7 empty), Orphan Scenes = 8–9.
const base = () =>
  fixtureState(10, {
    stacks: [2, 0, 3, 1, 0, 2, 0, 0, 1, 0],
    empty: [4, 7],
    titles: { 0: "Track 1", 5: "Track 2", 8: "Orphan Scenes" },
  });

const uidAt = (s: PlannerState, i: number) => s.board.slots[i]?.uid ?? null;
const stackUids = (s: PlannerState, i: number) => (s.board.stacks[i] ?? []).map((c) => c.uid);
const slot = (i: number): DragPayload => ({ source: "slot", slotIndex: i, tech: null });
const stack = (i: number, k: number): DragPayload => ({
  source: "stack",
  slotIndex: i,
  stackIndex: k,
  tech: null,
});
const libCard: Card = {
  ...BLANK_SCENE_CARD,
  id: 42,
  name: "Reversal",
  pacingDelta: "Acceleration",
  cognitiveLoad: null,
  powerSuspense: 7,
};
const fav: DragPayload = { source: "fav", tech: libCard };

type SlotCase = [
  name: string,
  payload: DragPayload,
  target: number,
  q: number | null,
  check: (a: PlannerState, landed: number | null) => void,
];

const slotCases: SlotCase[] = [
  [
    "a scene onto a scene in another track stacks its pile there; the source is cleared",
    slot(2),
    6,
    null,
    (a, landed) => {
      expect(stackUids(a, 6)).toEqual(["u2", "u2.0", "u2.1", "u2.2"]);
      expect(a.board.slots[2]).toBeNull();
      expect(a.board.slots).toHaveLength(10);
      expect(landed).toBe(6);
    },
  ],
  [
    "a scene from a multi-cell Orphan Scenes track leaves no cell behind",
    slot(9),
    1,
    null,
    (a, landed) => {
      expect(a.board.slots).toHaveLength(9);
      expect(stackUids(a, 1)).toEqual(["u9"]);
      expect(landed).toBe(1);
    },
  ],
  [
    "the target index drops by one when the removed orphan cell lay before it",
    slot(8),
    9,
    null,
    (a, landed) => {
      expect(a.board.slots).toHaveLength(9);
      expect(landed).toBe(8);
      expect(stackUids(a, 8)).toEqual(["u8", "u8.0"]);
      expect(a.board.chapterTitles[8]).toBe("Orphan Scenes");
    },
  ],
  [
    "a scene onto an empty cell of its own track swaps the two cells",
    slot(2),
    4,
    null,
    (a) => {
      expect(uidAt(a, 4)).toBe("u2");
      expect(stackUids(a, 4)).toEqual(["u2.0", "u2.1", "u2.2"]);
      expect(a.board.slots[2]).toBeNull();
      expect(a.board.chapterTitles[0]).toBe("Track 1");
      expect(fieldsFollowCards(a)).toEqual([]);
    },
  ],
  [
    "a track's first cell onto an empty cell moves and hands its title on",
    slot(0),
    4,
    null,
    (a) => {
      expect(uidAt(a, 4)).toBe("u0");
      expect(uidAt(a, 0)).toBe("u1");
      expect(a.board.chapterTitles.slice(0, 5)).toEqual(["Track 1", null, null, null, null]);
      expect(fieldsFollowCards(a)).toEqual([]);
    },
  ],
  [
    "the Orphan Scenes first cell onto an empty cell swaps and the lane keeps its title",
    slot(8),
    7,
    null,
    (a) => {
      expect(uidAt(a, 7)).toBe("u8");
      expect(a.board.slots[8]).toBeNull();
      expect(a.board.chapterTitles[7]).toBeNull();
      expect(a.board.chapterTitles[8]).toBe("Orphan Scenes");
      expect(a.view.collapsedChapters).not.toContain(8);
    },
  ],
  [
    "a stacked card onto an empty cell becomes its slot card with its values",
    stack(2, 1),
    4,
    null,
    (a) => {
      expect(uidAt(a, 4)).toBe("u2.1");
      expect(stackUids(a, 2)).toEqual(["u2.0", "u2.2"]);
      expect(a.board.slotTitles[4]).toBe("stackTitles:2.1");
      expect(a.board.slotSynopses[4]).toBeNull();
    },
  ],
  [
    "a stacked card at position 1 dropped at position 3 of its own stack lands at 2",
    stack(2, 0),
    2,
    3,
    (a) => {
      expect(stackUids(a, 2)).toEqual(["u2.1", "u2.2", "u2.0"]);
      expect(fieldsFollowCards(a)).toEqual([]);
    },
  ],
  [
    "a stacked card onto another slot without a position goes to the end of its stack",
    stack(2, 1),
    0,
    null,
    (a) => {
      expect(stackUids(a, 0)).toEqual(["u0.0", "u0.1", "u2.1"]);
      expect(fieldsFollowCards(a)).toEqual([]);
    },
  ],
  [
    "a library card onto an empty cell is its slot card with its Speed, Demand and Tension",
    fav,
    4,
    null,
    (a) => {
      expect(a.board.slots[4]?.id).toBe(42);
      expect(a.board.slots[4]?.uid).toBeTruthy();
      expect(a.board.slotSwt[4]).toEqual({ s: "Acceleration", w: null, t: 7 });
    },
  ],
  [
    "a library card onto a scene joins its stack at the position, clamped",
    fav,
    3,
    9,
    (a) => {
      expect(a.board.stacks[3]?.map((c) => c.id)).toEqual([-1, 42]);
      expect(a.board.stackTitles[3]).toEqual(["stackTitles:3.0", null]);
      expect(lengthsAgree(a)).toEqual([]);
    },
  ],
  [
    "a note onto an empty cell is a Blank Scene Card titled with the note",
    { source: "note", tech: null, noteText: "Rain at the funeral" },
    7,
    null,
    (a) => {
      expect(a.board.slots[7]?.id).toBe(-1);
      expect(a.board.slotTitles[7]).toBe("Rain at the funeral");
    },
  ],
];

describe("dropOnSlot", () => {
  it.each(slotCases)("%s", (_, payload, t, q, check) => {
    const before = base();
    const { state, landed } = dropOnSlot(before, payload, t, q);
    expect(state).not.toBe(before);
    expect(state.undo).toHaveLength(before.undo.length + 1);
    expect(lengthsAgree(state)).toEqual([]);
    check(state, landed);
  });

  it.each([
    ["a scene on its own cell", slot(1), 1],
    ["an empty cell on itself", { source: "empty-slot", slotIndex: 4, tech: null } as const, 4],
    ["a stacked card that is not there", stack(1, 0), 4],
    ["a library drag without a card", { source: "search", tech: null } as const, 4],
  ])("%s changes nothing", (_, payload, t) => {
    const s = base();
    expect(dropOnSlot(s, payload as DragPayload, t).state).toBe(s);
  });

  it("a beat description of an empty cell becomes its beat text under a library card", () => {
    const s = base();
    s.board.slotBeatDescs[4] = "She finds the letter";
    const a = dropOnSlot(s, fav, 4).state;
    expect(a.board.slotNotes[4]).toBe("She finds the letter");
    expect(a.board.slotBeatDescs[4]).toBeNull();
  });

  it("a story question on the stacked scene keeps pointing at it", () => {
    const s = syncAnchors(null, {
      ...base(),
      story: { ...base().story, storyQuestions: [storyQuestion({ raisedAt: 9 })] },
    });
    const a = dropOnSlot(s, slot(9), 1).state;
    expect(a.story.storyQuestions[0]).toMatchObject({ raisedAt: 1, stackIdx: 0, cardUid: "u9" });
  });
});

describe("dropInGap", () => {
  it.each([
    ["a scene into the gap before itself", slot(2), 2],
    ["a scene into the gap after itself", slot(2), 3],
    ["a stacked card without its position", { source: "stack", slotIndex: 2, tech: null }, 0],
    ["a slot-bound drag without its slot", { source: "slot", tech: null }, 0],
  ])("%s changes nothing", (_, payload, i) => {
    const s = base();
    expect(dropInGap(s, payload as DragPayload, i)).toBe(s);
  });

  it("a library card before a track's first cell opens that track", () => {
    const a = dropInGap(base(), fav, 5);
    expect(a.board.slots).toHaveLength(11);
    expect(a.board.slots[5]?.id).toBe(42);
    expect(a.board.chapterTitles[5]).toBe("Track 2");
    expect(a.board.chapterTitles[6]).toBeNull();
    expect(uidAt(a, 6)).toBe("u5");
    expect(lengthsAgree(a)).toEqual([]);
  });

  it("a note opens a cell titled with its text", () => {
    const a = dropInGap(base(), { source: "note", tech: null, noteText: "Storm" }, 2);
    expect(a.board.slotTitles[2]).toBe("Storm");
    expect(uidAt(a, 3)).toBe("u2");
  });

  it("a stacked card into a gap is a scene again, with its values", () => {
    const a = dropInGap(base(), stack(2, 1), 0);
    expect(uidAt(a, 0)).toBe("u2.1");
    expect(a.board.chapterTitles[0]).toBe("Track 1");
    expect(a.board.slotTitles[0]).toBe("stackTitles:2.1");
    expect(stackUids(a, 3)).toEqual(["u2.0", "u2.2"]);
  });

  it("a scene beside an empty cell at the target swaps; otherwise it moves", () => {
    const swapped = dropInGap(base(), slot(1), 5);
    expect(uidAt(swapped, 4)).toBe("u1");
    expect(swapped.board.slots[1]).toBeNull();
    const moved = dropInGap(base(), slot(6), 1);
    expect(moved.board.slots.map((c) => c?.uid ?? null).slice(0, 8)).toEqual([
      "u0",
      "u6",
      "u1",
      "u2",
      "u3",
      null,
      "u5",
      null,
    ]);
    expect(fieldsFollowCards(moved)).toEqual([]);
  });
});

/** Each lane in slot order: its title ("lead-in" for the untitled one) and its cells' uids. */
function lanes(s: PlannerState): [string, (string | null)[]][] {
  const out: [string, (string | null)[]][] = [];
  s.board.slots.forEach((c, i) => {
    const title = s.board.chapterTitles[i];
    if (title != null || !out.length) out.push([title ?? "lead-in", []]);
    out[out.length - 1][1].push(c?.uid ?? null);
  });
  return out;
}

// A lone orphan before two tracks; the same after an untitled lead-in; two orphans (one cell empty)
// after two tracks.
const orphanFirst = () =>
  fixtureState(8, { empty: [4, 7], titles: { 0: "Orphan Scenes", 1: "Track 1", 5: "Track 2" } });
const orphanLast = () => fixtureState(6, { empty: [4], titles: { 5: "Orphan Scenes" } });
const orphanPair = () =>
  fixtureState(10, {
    empty: [4, 7, 9],
    titles: { 0: "Track 1", 5: "Track 2", 8: "Orphan Scenes" },
  });

type LaneCase = [
  name: string,
  board: () => PlannerState,
  drop: (s: PlannerState) => PlannerState,
  lanes: [string, (string | null)[]][],
  orphanCollapsed: boolean,
];

const laneCases: LaneCase[] = [
  [
    "the only orphan into a gap between scenes of a track",
    orphanFirst,
    (s) => dropInGap(s, slot(0), 3),
    [
      ["Orphan Scenes", [null]],
      ["Track 1", ["u1", "u2", "u0", "u3", null]],
      ["Track 2", ["u5", "u6", null]],
    ],
    true,
  ],
  [
    "the only orphan into a gap of the untitled lead-in",
    orphanLast,
    (s) => dropInGap(s, slot(5), 2),
    [
      ["lead-in", ["u0", "u1", "u5", "u2", "u3", null]],
      ["Orphan Scenes", [null]],
    ],
    true,
  ],
  [
    "the only orphan onto an empty cell of a track",
    orphanFirst,
    (s) => dropOnSlot(s, slot(0), 4).state,
    [
      ["Orphan Scenes", [null]],
      ["Track 1", ["u1", "u2", "u3", "u0"]],
      ["Track 2", ["u5", "u6", null]],
    ],
    true,
  ],
  [
    "the only orphan onto the empty last cell of another track",
    orphanFirst,
    (s) => dropOnSlot(s, slot(0), 7).state,
    [
      ["Orphan Scenes", [null]],
      ["Track 1", ["u1", "u2", "u3", null]],
      ["Track 2", ["u5", "u6", "u0"]],
    ],
    true,
  ],
  [
    "the only orphan into the gap before the first cell of the track after it",
    orphanFirst,
    (s) => dropInGap(s, slot(0), 1),
    [
      ["Orphan Scenes", [null]],
      ["Track 1", ["u0", "u1", "u2", "u3", null]],
      ["Track 2", ["u5", "u6", null]],
    ],
    true,
  ],
  [
    "the only orphan into the gap before a later track's first cell",
    orphanFirst,
    (s) => dropInGap(s, slot(0), 5),
    [
      ["Orphan Scenes", [null]],
      ["Track 1", ["u1", "u2", "u3", null, "u0"]],
      ["Track 2", ["u5", "u6", null]],
    ],
    true,
  ],
  [
    "a lead-in scene into the board's last gap stays out of Orphan Scenes",
    orphanLast,
    (s) => dropInGap(s, slot(1), 6),
    [
      ["lead-in", ["u0", null, "u2", "u3", "u1"]],
      ["Orphan Scenes", ["u5"]],
    ],
    false,
  ],
  [
    "an orphan into the board's last gap ends the track before Orphan Scenes",
    orphanPair,
    (s) => dropInGap(s, slot(8), 10),
    [
      ["Track 1", ["u0", "u1", "u2", "u3", null]],
      ["Track 2", ["u5", "u6", null, "u8"]],
      ["Orphan Scenes", [null]],
    ],
    true,
  ],
  [
    "a scene onto the empty orphan cell joins Orphan Scenes",
    orphanPair,
    (s) => dropOnSlot(s, slot(2), 9).state,
    [
      ["Track 1", ["u0", "u1", null, "u3", null]],
      ["Track 2", ["u5", "u6", null]],
      ["Orphan Scenes", ["u8", "u2"]],
    ],
    false,
  ],
  [
    "a track's first scene onto the empty orphan cell hands its title on",
    orphanPair,
    (s) => dropOnSlot(s, slot(5), 9).state,
    [
      ["Track 1", ["u0", "u1", "u2", "u3", null]],
      ["Track 2", ["u6", null]],
      ["Orphan Scenes", ["u8", null, "u5"]],
    ],
    false,
  ],
  [
    "the only scene of a track onto the empty orphan cell leaves the track an empty cell",
    () =>
      fixtureState(6, {
        empty: [2, 5],
        titles: { 0: "Track 1", 3: "Solo", 4: "Orphan Scenes" },
      }),
    (s) => dropOnSlot(s, slot(3), 5).state,
    [
      ["Track 1", ["u0", "u1", null]],
      ["Solo", [null]],
      ["Orphan Scenes", ["u4", null, "u3"]],
    ],
    false,
  ],
  [
    "the first of two orphans into a gap of a track",
    orphanPair,
    (s) => dropInGap(s, slot(8), 1),
    [
      ["Track 1", ["u0", "u8", "u1", "u2", "u3", null]],
      ["Track 2", ["u5", "u6", null]],
      ["Orphan Scenes", [null]],
    ],
    true,
  ],
  [
    "a scene into a gap of its own track",
    orphanPair,
    (s) => dropInGap(s, slot(1), 4),
    [
      ["Track 1", ["u0", "u2", "u3", "u1", null]],
      ["Track 2", ["u5", "u6", null]],
      ["Orphan Scenes", ["u8", null]],
    ],
    false,
  ],
  [
    "a scene into a gap of another track",
    orphanPair,
    (s) => dropInGap(s, slot(6), 2),
    [
      ["Track 1", ["u0", "u1", "u6", "u2", "u3", null]],
      ["Track 2", ["u5", null]],
      ["Orphan Scenes", ["u8", null]],
    ],
    false,
  ],
];

describe("drops in and out of Orphan Scenes", () => {
  it.each(laneCases)("%s", (_, board, drop, expected, collapsed) => {
    const before = board();
    const after = drop(before);
    expect(lanes(after)).toEqual(expected);
    expect(lengthsAgree(after)).toEqual([]);
    expect(fieldsFollowCards(after)).toEqual([]);
    expect(after.undo).toHaveLength(before.undo.length + 1);
    const o = after.board.chapterTitles.indexOf("Orphan Scenes");
    expect(after.view.collapsedChapters.includes(o)).toBe(collapsed);
  });

  it("a gap beside a cell takes nothing, but the one after Orphan Scenes lies in the next track", () => {
    const b = orphanFirst().board;
    expect(gapBesideCell(b, 2, 2)).toBe(true);
    expect(gapBesideCell(b, 2, 3)).toBe(true);
    expect(gapBesideCell(b, 0, 1)).toBe(false);
    expect(gapBesideCell(b, 4, 5)).toBe(true);
    expect(gapBesideCell(b, 7, 8)).toBe(true);
  });
});

describe("auto-scroll", () => {
  it.each([
    [500, 500, 0, 0],
    [0, 500, -18, 0],
    [40, 500, -9, 0],
    [1600, 500, 18, 0],
    [500, 960, 0, 9],
    [10, 10, -15.75, -15.75],
  ])("pointer at (%i, %i) scrolls by (%d, %d)", (x, y, dx, dy) => {
    const step = autoScrollStep(x, y, 1600, 1000);
    expect(step.dx).toBeCloseTo(dx);
    expect(step.dy).toBeCloseTo(dy);
  });
});
