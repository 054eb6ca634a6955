import { describe, expect, it } from "vitest";
import { fixtureState, fieldsFollowCards, lengthsAgree } from "./testing/boardFixture";
import type { PlannerState } from "./boardTypes";
import {
  clearSlot,
  deleteCell,
  duplicateSlot,
  insertSlot,
  addOrphanCell,
  addCardToActiveTrack,
  addBeatToStack,
  insertSlotInTrack,
} from "./slotOps";
import {
  duplicateIntoStack,
  moveSlot,
  moveStackCardTo,
  moveToOtherSlotStack,
  removeStackCard,
  reorderPile,
  stackSlotOnto,
  swapSlots,
  unstackIntoGap,
  unstackToSlot,
} from "./pileOps";
import { addTrack, deleteTrack } from "./tracks";
import { setSlotTitle } from "./boardEdit";
import { cardPositionByUid } from "./boardState";
import { trackGroupsOf } from "./slotOps";
import { SLOT_FIELD_REGISTRY, type SlotFieldName } from "./slotFieldRegistry";

const uids = (s: PlannerState) => [...cardPositionByUid(s.board).keys()].sort();

// Board: Track 1 = slots 0–4 (slot 4 empty), Track 2 = 5–7, Orphan Scenes = 8–9.
const base = () =>
  fixtureState(10, {
    stacks: [2, 0, 3, 1, 0, 2, 0, 0, 1, 0],
    empty: [4, 7],
    titles: { 0: "Track 1", 5: "Track 2", 8: "Orphan Scenes" },
  });

type Case = [
  name: string,
  op: (s: PlannerState) => PlannerState,
  check: (before: PlannerState, after: PlannerState) => void,
  /** Fields that on purpose do not follow the moved cards (checked by the case itself). */
  skip?: SlotFieldName[],
];

const PLACEMENT = ["stackActTags", "stackChapterTags", "stackChapterExclude"] as const;
const at = (s: PlannerState, f: SlotFieldName, slot: number) =>
  (s.board as unknown as Record<string, unknown[]>)[f][slot];
/** A moved pile follows its new scene: no act or chapter tag and no left-out flag of its own. */
const placementCleared = (a: PlannerState, slot: number, from: number) => {
  for (const f of PLACEMENT)
    expect(at(a, f, slot), f).toEqual([
      ...Array.from({ length: from }, (_, k) => `${f}:${slot}.${k}`),
      ...new Array((a.board.stacks[slot]?.length ?? 0) - from).fill(null),
    ]);
};

const trackIdx = (s: PlannerState, title: string) =>
  trackGroupsOf(s).findIndex((g) => g.title === title);
const same = (b: PlannerState, a: PlannerState) => expect(uids(a)).toEqual(uids(b));

const cases: Case[] = [
  [
    "insertSlot",
    (s) => insertSlot(s, 2),
    (b, a) => {
      same(b, a);
      expect(a.board.slots[2]).toBeNull();
      expect(a.board.slots[3]?.uid).toBe("u2");
    },
  ],
  [
    "insertSlotInTrack",
    (s) => insertSlotInTrack(s, trackIdx(s, "Track 2"), false, false),
    (b, a) => same(b, a),
  ],
  [
    "deleteCell",
    (s) => deleteCell(s, 1),
    (b, a) => {
      expect(uids(a)).toEqual(uids(b).filter((u) => u !== "u1"));
      expect(a.board.slots.length).toBe(9);
    },
  ],
  ["duplicateSlot", (s) => duplicateSlot(s, 2), (b, a) => expect(a.board.slots.length).toBe(11)],
  ["clearSlot", (s) => clearSlot(s, 1, true), (b, a) => expect(a.board.slots[1]).toBeNull()],
  [
    "moveToOtherSlotStack pile",
    (s) => moveToOtherSlotStack(s, 2, null, 0),
    (b, a) => {
      same(b, a);
      expect(a.board.stacks[0]?.map((c) => c.uid)).toEqual([
        "u0.0",
        "u0.1",
        "u2",
        "u2.0",
        "u2.1",
        "u2.2",
      ]);
      placementCleared(a, 0, 2);
    },
    [...PLACEMENT],
  ],
  [
    "moveToOtherSlotStack card",
    (s) => moveToOtherSlotStack(s, 2, 1, 5),
    (b, a) => {
      same(b, a);
      expect(a.board.stacks[5]?.map((c) => c.uid)).toEqual(["u5.0", "u5.1", "u2.1"]);
    },
  ],
  [
    "reorderPile",
    (s) => reorderPile(s, 2, 2, 0),
    (b, a) => {
      same(b, a);
      expect(a.board.slots[2]?.uid).toBe("u2.1");
      expect(a.board.stacks[2]?.map((c) => c.uid)).toEqual(["u2", "u2.0", "u2.2"]);
      // The left-out flags stay where they were.
      expect(at(a, "stackChapterExclude", 2)).toEqual(at(b, "stackChapterExclude", 2));
    },
    ["stackChapterExclude"],
  ],
  [
    "duplicateIntoStack",
    (s) => duplicateIntoStack(s, 2, 0),
    (b, a) => expect(a.board.stacks[2]?.length).toBe(4),
  ],
  [
    "removeStackCard",
    (s) => removeStackCard(s, 2, 1),
    (b, a) => expect(a.board.stacks[2]?.map((c) => c.uid)).toEqual(["u2.0", "u2.2"]),
  ],
  [
    "stackSlotOnto (drag)",
    (s) => stackSlotOnto(s, 3, 1),
    (b, a) => {
      same(b, a);
      expect(a.board.stacks[1]?.map((c) => c.uid)).toEqual(["u3", "u3.0"]);
      placementCleared(a, 1, 0);
    },
    [...PLACEMENT],
  ],
  [
    "stackSlotOnto from multi-cell Orphan Scenes",
    (s) => stackSlotOnto(s, 8, 1),
    (b, a) => {
      same(b, a);
      expect(a.board.slots.length).toBe(9);
      placementCleared(a, 1, 0);
    },
    [...PLACEMENT],
  ],
  [
    "unstackToSlot (drag)",
    (s) => unstackToSlot(s, 2, 1, 4),
    (b, a) => {
      same(b, a);
      expect(a.board.slots[4]?.uid).toBe("u2.1");
    },
  ],
  [
    "unstackIntoGap (drag)",
    (s) => unstackIntoGap(s, 2, 0, 6),
    (b, a) => {
      same(b, a);
      expect(a.board.slots[6]?.uid).toBe("u2.0");
    },
  ],
  [
    "moveStackCardTo (drag)",
    (s) => moveStackCardTo(s, 2, 0, 0, 1),
    (b, a) => expect(a.board.stacks[0]?.map((c) => c.uid)).toEqual(["u0.0", "u2.0", "u0.1"]),
  ],
  [
    "moveSlot forward (drag)",
    (s) => moveSlot(s, 1, 5),
    (b, a) => {
      same(b, a);
      expect(a.board.slots[5]?.uid).toBe("u1");
    },
  ],
  [
    "moveSlot backward (drag)",
    (s) => moveSlot(s, 6, 1),
    (b, a) => {
      same(b, a);
      expect(a.board.slots[1]?.uid).toBe("u6");
    },
  ],
  [
    "swapSlots (drag)",
    (s) => swapSlots(s, 3, 7),
    (b, a) => {
      same(b, a);
      expect(a.board.slots[7]?.uid).toBe("u3");
      expect(a.board.chapterTitles).toEqual(b.board.chapterTitles);
    },
  ],
  ["addTrack", (s) => addTrack(s), (b, a) => same(b, a)],
  ["addOrphanCell", (s) => addOrphanCell(s, false), (b, a) => same(b, a)],
  [
    "deleteTrack keepScenes",
    (s) => deleteTrack(s, trackIdx(s, "Track 2"), "keepScenes"),
    (b, a) => same(b, a),
    // Scenes moved out of a deleted track lose its chapter and act on purpose.
    ["slotChapterTags", "slotActTags"],
  ],
  [
    "deleteTrack deleteScenes",
    (s) => deleteTrack(s, trackIdx(s, "Track 2"), "deleteScenes"),
    (b, a) => expect(uids(a).some((u) => u.startsWith("u5") || u === "u6")).toBe(false),
  ],
];

describe("slot, stack and track operations keep every registry field with its card", () => {
  it("the fixture sets every registry field to a distinct value", () => {
    const s = base();
    const seen = new Set<unknown>();
    for (const f of SLOT_FIELD_REGISTRY) {
      if (f.name === "chapterTitles") continue;
      const v = (s.board as unknown as Record<string, unknown[]>)[f.name][f.perStack ? 0 : 1];
      const one = f.perStack ? (v as unknown[])[0] : v;
      expect(seen.has(one)).toBe(false);
      seen.add(one);
    }
    expect(fieldsFollowCards(s)).toEqual([]);
  });

  it.each(cases)("%s", (_name, op, check, skip = []) => {
    const before = base();
    const after = op(before);
    expect(after).not.toBe(before);
    expect(fieldsFollowCards(after, { skip })).toEqual([]);
    expect(lengthsAgree(after)).toEqual([]);
    check(before, after);
  });
});

describe("a scene's title reaches its stacked beats", () => {
  // Slot 2's three beats: untitled, titled like the scene, titled apart.
  const titled = (slot: string | null) => {
    const s = base();
    const board = { ...s.board, slotTitles: s.board.slotTitles.slice() };
    board.slotTitles[2] = slot;
    board.stackTitles = s.board.stackTitles.slice();
    board.stackTitles[2] = [null, slot, "Own title"];
    return { ...s, board };
  };

  it.each([
    ["a new title", "Harbour", "Dock", ["Dock", "Dock", "Own title"]],
    ["a first title", null, "Dock", ["Dock", "Dock", "Own title"]],
    ["an emptied title", "Harbour", "", [null, null, "Own title"]],
  ])("%s", (_n, prev, text, want) => {
    const a = setSlotTitle(titled(prev), 2, text);
    expect(a.board.slotTitles[2]).toBe(text || null);
    expect(a.board.stackTitles[2]).toEqual(want);
    expect(a.board.stackTitles[0]).toEqual(base().board.stackTitles[0]);
  });
});

describe("a card added to the active track", () => {
  it.each([
    ["a new titled track", (s: PlannerState) => addTrack(s)],
    [
      "the titled first track",
      (s: PlannerState) => ({ ...s, view: { ...s.view, activeTrack: 0 } }),
    ],
  ])("fills the first empty cell of %s, its titled first cell included", (_n, open) => {
    const s = open(fixtureState(3, { empty: [0, 1] }));
    const g = trackGroupsOf(s)[s.view.activeTrack!];
    const first = g.slotIndices[0];
    expect(s.board.slots[first]).toBeNull();
    const after = addCardToActiveTrack(s, fixtureState(1).board.slots[0]!);
    expect(after.board.slots[first]).not.toBeNull();
    expect(after.board.slots.filter(Boolean)).toHaveLength(
      s.board.slots.filter(Boolean).length + 1,
    );
  });
});

describe("a beat added to a scene's stack", () => {
  it("joins the scene's chapter, never the track's name", () => {
    const s = fixtureState(3, { stacks: [0, 1, 0] });
    const after = addBeatToStack(s, 1);
    expect(after.board.stacks[1]).toHaveLength(2);
    expect(after.board.stackChapterTags[1]![1]).toBe("slotChapterTags:1");
    expect(after.board.chapterBeatOrder["slotChapterTags:1"]).toEqual([
      { slotIdx: 1, stackIdx: 1 },
    ]);
    expect(after.board.chapterBeatOrder["Track 1"]).toBeUndefined();
    expect(after.view.fannedSlots).toContain(1);
  });
});
