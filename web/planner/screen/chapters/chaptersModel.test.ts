import { describe, expect, it } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import type { PlannerState } from "@/planner/model/boardTypes";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import {
  blockWidth,
  chapterRecords,
  columnPosOf,
  layoutList,
  markerChapter,
  newChapterName,
  threadPressure,
  unallocatedSlots,
  waveColumns,
  zoneOfChapter,
  zoneOrder,
} from "./chaptersModel";
import { chapterDrop, shelfRefused, type ChapterPayload, type ChapterTarget } from "./chapterDrops";
import { undo } from "@/planner/model/undo";
import { BLANK_SCENE_CARD } from "@/planner/model/external";

/** Ten slots: A = 1, 2 (slot 2 has two beats), B = 5, C = 7 (research); 8 untagged; 9 empty. */
function board(): PlannerState {
  const s = fixtureState(10, { stacks: [0, 0, 2, 0, 0, 0, 0, 0, 1, 0], empty: [9] });
  const tags = [null, "A", "A", null, null, "B", null, "C", null, null];
  const b = s.board;
  return {
    ...s,
    board: {
      ...b,
      slotChapterTags: tags,
      slotModes: b.slotModes.map((m, i) => (i === 7 ? "research" : "writing")),
      slotTitles: b.slotTitles.map((t, i) => (i === 3 || i === 4 || i === 6 ? null : t)),
      slots: b.slots.map((c, i) => (i === 3 || i === 4 || i === 6 ? null : c)),
      stackChapterTags: b.stackChapterTags.map((l, i) =>
        i === 2 ? [null, "B"] : i === 8 ? [null] : l,
      ),
      stackChapterExclude: b.stackChapterExclude.map((l) => l && l.map(() => null)),
      slotActTags: b.slotActTags.map(() => null),
      chapterOrder: ["A", "B", "C"],
      chapterColorMap: { A: "#111111" },
      chapterSlotOrder: {},
      chapterBeatOrder: {},
    },
  };
}

describe("chapter records", () => {
  it("counts slots, automatic beats and beats tagged from elsewhere", () => {
    const [a, bRec, c] = chapterRecords(board().board, {});
    expect(a).toMatchObject({
      orderedSlots: [1, 2],
      autoBeats: 1,
      sceneCount: 3,
      color: "#111111",
    });
    // B holds slot 5 and the beat of slot 2 tagged B.
    expect(bRec).toMatchObject({
      orderedSlots: [5],
      sceneCount: 2,
      beatEntries: [{ slotIdx: 2, stackIdx: 1 }],
    });
    // A research slot only: no ordered slots, not drawn.
    expect(c.sceneCount).toBe(0);
  });

  it("expands only chapters of more than one scene, when fanned or filtered", () => {
    const s = board();
    s.board.slotChapterTags[8] = "D";
    const recs = chapterRecords(s.board, { A: true, D: true });
    expect(recs.map((r) => r.expanded)).toEqual([true, false, false, true]);
    expect(chapterRecords(s.board, {}, true).map((r) => r.expanded)).toEqual([
      true,
      true,
      false,
      true,
    ]);
  });

  it("keeps the stored slot order first", () => {
    const s = board();
    s.board.chapterSlotOrder = { A: [2, 9, 1] };
    expect(chapterRecords(s.board, {})[0].orderedSlots).toEqual([2, 1]);
  });
});

describe("zones", () => {
  it.each([
    [
      ["Act 10", "Act 9", "Act 2"],
      ["Act 2", "Act 9", "Act 10"],
    ],
    [
      ["Setup", "Act 3", "Coda", "Act 1"],
      ["Setup", "Act 1", "Coda", "Act 3"],
    ],
    [
      ["Beginning", "Middle", "End"],
      ["Beginning", "Middle", "End"],
    ],
  ])("%j in order is %j", (zones, want) => expect(zoneOrder(zones)).toEqual(want));

  it("a chapter's zone: its act, its first slot's act, else the boundaries", () => {
    const s = board();
    s.board.actZoneBoundaries = [1, 2];
    const recs = chapterRecords(s.board, {});
    expect(recs.map((r) => zoneOfChapter(r, s.board, {}))).toEqual(["Act 1", "Act 2", "Act 3"]);
    s.board.slotActTags[1] = "Act 3";
    expect(zoneOfChapter(recs[0], s.board, {})).toBe("Act 3");
    expect(zoneOfChapter(recs[0], s.board, { A: "Act 2" })).toBe("Act 2");
    expect(zoneOfChapter(recs[0], s.board, { A: "Gone" })).toBe("Act 3");
  });

  it("lays out drawn chapters zone by zone, each zone closed by its end", () => {
    const s = board();
    const recs = chapterRecords(s.board, {});
    const items = layoutList(s.board, recs, { A: "Act 2" });
    expect(
      items.map((i) => (i.kind === "chapter" ? i.rec.name : `end ${i.zone} ${i.end}`)),
    ).toEqual(["B", "end Act 1 3", "A", "end Act 2 1", "end Act 3 3"]);
  });
});

describe("wave, markers and pressure", () => {
  it("open threads per slot, scaled to the largest count", () => {
    const story = {
      storyQuestions: [
        storyQuestion({ raisedAt: 1, answeredAt: 3 }),
        storyQuestion({ raisedAt: 2, status: "dropped" }),
      ],
      plantPayoffs: [{ plantedAt: 2, payoffAt: null, status: "open" }] as never,
      knowledgeItems: [],
    };
    expect(threadPressure(story, 5)).toEqual([0, 0.5, 1, 0.5, 0.5]);
  });

  it("columns follow the layout; expanded chapters show every card and beat", () => {
    const s = board();
    s.board.storyMarkers = [
      { id: "m1", label: "Day 1", color: "#000", position: 2 },
      { id: "m2", label: "Day 2", color: "#000", position: 4 },
    ];
    const recs = chapterRecords(s.board, { A: true });
    const layout = layoutList(s.board, recs, {});
    const cols = waveColumns(
      s.board,
      layout,
      s.board.storyMarkers,
      recs,
      threadPressure({ storyQuestions: [], plantPayoffs: [], knowledgeItems: [] }, 10),
    );
    // A expanded: slots 1, 2 and the counted beat of 2; B collapsed: slot 5; then the zone's two ends.
    expect(cols.map((c) => c.slot)).toEqual([1, 2, 2, 5, -1, -1, -1, -1, -1, -1]);
    expect(cols[2].card?.uid).toBe("u2.0");
    // m1 sits inside A (28 px before the block, 28 more at slot 2); m2 belongs to B, which starts after it.
    expect(cols.map((c) => c.markerOffset).slice(0, 4)).toEqual([28, 56, 56, 84]);
    expect(markerChapter(s.board.storyMarkers[1], recs)).toBe("B");
    expect(columnPosOf(cols, 2)).toBe(200 + 56);
    expect(columnPosOf(cols, 99)).toBe(2000 + 84);
    expect(blockWidth(recs[0], s.board.storyMarkers)).toBe(200 * 3 + 28);
    expect(blockWidth(recs[1], s.board.storyMarkers)).toBe(200);
  });

  it("the shelf holds untagged cards and titles, newest first with Recent", () => {
    const s = board();
    expect(unallocatedSlots(s.board)).toEqual([0, 8]);
    expect(unallocatedSlots(s.board, () => true, true)).toEqual([8, 0]);
    expect(newChapterName(s.board)).toBe("Chapter 4");
  });
});

describe("drops in the Chapters view", () => {
  const lib: ChapterPayload = {
    kind: "library",
    card: { ...BLANK_SCENE_CARD, id: 12, name: "Tech" },
  };
  type Check = (r: PlannerState) => void;
  const cases: [string, ChapterTarget, ChapterPayload, Check][] = [
    [
      "a chapter on the right of a block moves after it",
      { kind: "block", chapter: "B", after: true },
      { kind: "chapter", name: "A" },
      (r) => expect(r.board.chapterOrder).toEqual(["B", "A", "C"]),
    ],
    [
      "a shelf slot on a block joins that chapter behind its last slot",
      { kind: "block", chapter: "A", after: false },
      { kind: "shelf", slot: 0 },
      (r) => {
        expect(r.board.slots[2]?.uid).toBe("u0");
        expect(r.board.slotChapterTags[2]).toBe("A");
      },
    ],
    [
      "a chapter card of another chapter is retagged and listed last",
      { kind: "block", chapter: "A", after: false },
      { kind: "chapterCard", slot: 5, chapter: "B" },
      (r) => {
        expect(r.board.slotChapterTags[5]).toBe("A");
        expect(r.board.chapterSlotOrder.A).toEqual([5]);
      },
    ],
    [
      "a stacked card from the board takes the chapter",
      { kind: "block", chapter: "B", after: false },
      { kind: "board", slot: 2, stack: 0 },
      (r) => expect(r.board.stackChapterTags[2]).toEqual(["B", "B"]),
    ],
    [
      "a library card on a block with a first slot joins its stack",
      { kind: "block", chapter: "B", after: false },
      lib,
      (r) => expect(r.board.stacks[5]?.map((c) => c.id)).toEqual([12]),
    ],
    [
      "a library card in a gap makes a new chapter there",
      { kind: "libraryGap", index: 1 },
      lib,
      (r) => {
        expect(r.board.chapterOrder).toEqual(["A", "Chapter 4", "B", "C"]);
        expect(r.board.slots[r.board.slots.length - 1]?.id).toBe(12);
      },
    ],
    [
      "a shelf slot on a zone end makes its own chapter in that zone",
      { kind: "zoneEnd", zone: "Act 2", zoneIndex: 1, end: 1 },
      { kind: "shelf", slot: 0 },
      (r) => {
        expect(r.board.slotChapterTags[0]).toBe("Chapter 4");
        expect(r.board.chapterOrder).toEqual(["A", "Chapter 4", "B", "C"]);
        expect(r.chapterActMap["Chapter 4"]).toBe("Act 2");
      },
    ],
    [
      "a chapter card at a zone's end joins the zone's last chapter",
      { kind: "zoneEnd", zone: "Act 1", zoneIndex: 0, end: 2 },
      { kind: "chapterCard", slot: 1, chapter: "A" },
      (r) => expect(r.board.slotChapterTags[1]).toBe("B"),
    ],
    [
      "a chapter card moved inside its chapter",
      { kind: "cardGap", chapter: "A", position: 0 },
      { kind: "chapterCard", slot: 2, chapter: "A" },
      (r) => expect(r.board.chapterSlotOrder.A).toEqual([2, 1]),
    ],
  ];

  it.each(cases)("%s, in one undo step", (_, target, payload, check) => {
    const s = board();
    const r = chapterDrop(s, target, payload);
    expect(r).not.toBe(s);
    check(r);
    expect(r.undo).toHaveLength(1);
    expect(undo(r).state.board.slotChapterTags).toEqual(s.board.slotChapterTags);
  });

  it("refuses a stacked slot from the shelf, and drops next to themselves", () => {
    const s = board();
    expect(shelfRefused(s, { kind: "shelf", slot: 8 })).toBe(true);
    expect(
      chapterDrop(s, { kind: "block", chapter: "A", after: false }, { kind: "shelf", slot: 8 }),
    ).toBe(s);
    expect(
      chapterDrop(
        s,
        { kind: "cardGap", chapter: "A", position: 1 },
        { kind: "chapterCard", slot: 1, chapter: "A" },
      ),
    ).toBe(s);
  });

  it("a board drag placed on a card is tagged where it landed, in the drop's one step", () => {
    const s = board();
    // A stand-in slot drop that pushes its step and lands one slot before the target.
    const drop = (st: PlannerState, slot: number) => {
      const next = { ...st, undo: [...st.undo, st.undo[0]] };
      return {
        state: {
          ...next,
          board: {
            ...next.board,
            slotChapterTags: next.board.slotChapterTags.map((t, i) => (i === slot - 1 ? null : t)),
          },
        },
        landed: slot - 1,
      };
    };
    const r = chapterDrop(
      s,
      { kind: "slotCard", chapter: "B", slot: 1, after: false },
      { kind: "board", slot: 8, stack: null },
      drop,
    );
    expect(r.board.slotChapterTags[0]).toBe("B");
    expect(r.undo).toHaveLength(1);
  });
});

describe("wave toggles", () => {
  it("flip one line; All and None set the senses only", async () => {
    const { DEFAULT_WAVE_VISIBILITY: d, allSenses, toggledWave } = await import("./WaveControls");
    expect(toggledWave(d, "P").P).toBe(false);
    const all = allSenses(d, true);
    expect(Object.values(all).every(Boolean)).toBe(true);
    expect(allSenses(all, false)).toEqual(d);
  });
});
