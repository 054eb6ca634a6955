import { describe, expect, it } from "vitest";
import type { PlannerState } from "./boardTypes";
import { fieldsFollowCards, fixtureState, lengthsAgree } from "./testing/boardFixture";
import { autoScrollStep, dropInGap, dropOnSlot, type DragPayload } from "./boardDrop";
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
    "the Orphan Scenes first cell onto an empty cell swaps with its title and collapses",
    slot(8),
    7,
    null,
    (a) => {
      expect(uidAt(a, 7)).toBe("u8");
      expect(a.board.chapterTitles[7]).toBe("Orphan Scenes");
      expect(a.board.chapterTitles[8]).toBeNull();
      expect(a.view.collapsedChapters).toContain(8);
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
