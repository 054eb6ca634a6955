import { describe, expect, it } from "vitest";
import { boardB, fixtureState, fieldsFollowCards, lengthsAgree } from "./testing/boardFixture";
import type { PlannerState } from "./boardTypes";
import { addChapterToOrder } from "./chapters";
import { setSlotChapter, tagSlotChapter } from "./chapterTagging";
import {
  addActZone,
  addNumberedActZone,
  deleteActZone,
  renameActZone,
  setCardAct,
} from "./actZones";
import {
  addStage,
  appendTemplateBeats,
  overlayMarkers,
  overlayStructure,
  removeStage,
  renameStage,
  stageOpenedAt,
} from "./structureStages";
import {
  addStoryMarkerAtEnd,
  dropStoryMarker,
  removeStoryMarker,
  renameStoryMarker,
} from "./storyMarkers";
import { buildTrackFromTemplate } from "./templateTrack";
import { cardPositionByUid } from "./boardState";
import { undo } from "./undo";
import { CHAPTER_PALETTE } from "./external";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import type { StructureTemplate } from "./boards";

const withTags = (s: PlannerState, tags: Record<number, string>): PlannerState => ({
  ...s,
  board: {
    ...s.board,
    slotChapterTags: s.board.slotChapterTags.map((_, i) => tags[i] ?? null),
    stackChapterTags: s.board.stackChapterTags.map((l) => l && l.map(() => null)),
    slotActTags: s.board.slotActTags.map(() => null),
    stackActTags: s.board.stackActTags.map((l) => l && l.map(() => null)),
    chapterOrder: [...new Set(Object.values(tags))],
  },
});

const template = (beats: string[], over: Partial<StructureTemplate> = {}): StructureTemplate => ({
  name: "Arc",
  slots: beats.length,
  beats,
  ...over,
});

describe("addChapterToOrder", () => {
  it("places a chapter before the first one that starts after its slot", () => {
    const s = withTags(fixtureState(20), { 2: "Ch 1", 15: "Ch 2" });
    const b = addChapterToOrder(s.board, "Ch 3", 10);
    expect(b.chapterOrder).toEqual(["Ch 1", "Ch 3", "Ch 2"]);
    expect(b.chapterColorMap["Ch 3"]).toBe(CHAPTER_PALETTE[0]);
  });
});

describe("tagSlotChapter", () => {
  const board = () =>
    withTags(
      fixtureState(12, {
        stacks: [0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0],
        titles: { 0: "Track 1", 9: "Track 2" },
        story: { storyQuestions: [storyQuestion({ raisedAt: 9, cardUid: "u9" })] },
      }),
      { 3: "Ch", 4: "Ch" },
    );

  it.each([
    // [slot, chapter's last slot after, slot that now holds the tagged card]
    ["after the last slot: tag only", 5, 5],
    ["the last slot itself: left in place", 4, 4],
    ["a new chapter: tag only", 8, 8],
  ])("%s", (_, slot, at) => {
    const chapter = slot === 8 ? "New" : "Ch";
    const r = tagSlotChapter(board(), slot, chapter, "Act 2");
    expect(r.board.slots[at]?.uid).toBe(`u${slot}`);
    expect(r.board.slotChapterTags[at]).toBe(chapter);
    expect(r.board.slotActTags[at]).toBe("Act 2");
    expect(r.chapterActMap[chapter]).toBe("Act 2");
    expect(r.board.chapterOrder).toContain(chapter);
    expect(r.undo).toHaveLength(1);
  });

  it("moves a later slot to just after the chapter's last slot, with everything it carries", () => {
    const s = board();
    const withMarker = {
      ...s,
      board: {
        ...s.board,
        storyMarkers: [{ id: "m", label: "Day 1", color: "#000", position: 9 }],
      },
    };
    const r = tagSlotChapter(withMarker, 9, "Ch");
    expect(r.board.slots[5]?.uid).toBe("u9");
    expect(r.board.slots[6]?.uid).toBe("u5");
    expect(r.board.slotChapterTags[5]).toBe("Ch");
    expect(
      fieldsFollowCards(r, {
        skip: ["slotChapterTags", "slotActTags", "stackChapterTags", "stackActTags"],
      }),
    ).toEqual([]);
    expect(lengthsAgree(r)).toEqual([]);
    // Track 2 started at the moved slot: its title passes to the next cell.
    expect(r.board.chapterTitles[5]).toBeNull();
    expect(r.board.chapterTitles[10]).toBe("Track 2");
    expect(r.story.storyQuestions[0].raisedAt).toBe(5);
    expect(r.board.storyMarkers[0].position).toBe(5);
    expect(undo(r).state.board.slots[9]?.uid).toBe("u9");
  });

  it("moves an earlier slot back behind the chapter", () => {
    const r = tagSlotChapter(board(), 1, "Ch");
    expect(r.board.slots.slice(0, 6).map((c) => c?.uid)).toEqual([
      "u0",
      "u2",
      "u3",
      "u4",
      "u1",
      "u5",
    ]);
    expect(r.board.stacks[4]?.[0]?.uid).toBe("u1.0");
  });

  it("leaves another board's story elements and notes where they are", () => {
    const other = storyQuestion({
      id: "sq-b",
      raisedAt: 9,
      plannerIds: ["board-b"],
      cardUid: "b9",
    });
    const s = fixtureState(12, {
      otherBoards: [boardB()],
      story: { storyQuestions: [other] },
    });
    const r = tagSlotChapter(withTags(s, { 3: "Ch" }), 9, "Ch");
    expect(r.board.slots[4]?.uid).toBe("u9");
    expect(r.story.storyQuestions[0].raisedAt).toBe(9);
  });
});

describe("the card's chapter setter", () => {
  it("adds a new name to the order and removes an emptied chapter", () => {
    const s = withTags(fixtureState(6), { 1: "A" });
    const r = setSlotChapter(s, 3, "B");
    expect(r.board.chapterOrder).toEqual(["A", "B"]);
    const cleared = setSlotChapter(r, 1, "");
    expect(cleared.board.slotChapterTags[1]).toBeNull();
    expect(cleared.board.chapterOrder).toEqual(["B"]);
    expect(cleared.undo).toHaveLength(0);
  });
});

describe("act zones", () => {
  const twoBoards = () => {
    const s = fixtureState(6, {
      stacks: [0, 2, 0, 0, 0, 0],
      otherBoards: [boardB({ slotChapterTags: ["Far", null, null, null] })],
    });
    const t = withTags(s, { 1: "Near" });
    return {
      ...t,
      chapterActMap: { Near: "Act 2", Far: "Act 2" },
      board: {
        ...t.board,
        slotActTags: t.board.slotActTags.map((_, i) => (i === 1 ? "Act 2" : null)),
        stackActTags: t.board.stackActTags.map((l, i) => (i === 1 ? ["Act 2", null] : l)),
      },
    };
  };

  it.each([
    ["a blank name", "  ", "Act 2", "Act 2"],
    ["the same name", "Act 2", "Act 2", "Act 2"],
    ["a name another zone has", "Act 3", "Act 3 2", "Act 3 2"],
    ["a fresh name", " Rise ", "Rise", "Rise"],
  ])("renaming to %s", (_, text, used, tag) => {
    const r = renameActZone(twoBoards(), 1, text);
    expect(r.name).toBe(used);
    expect(r.state.board.actZones[1]).toBe(used);
    expect(r.state.board.slotActTags[1]).toBe(tag);
    expect(r.state.board.stackActTags[1]).toEqual([tag, null]);
    expect(r.state.chapterActMap).toEqual({ Near: tag, Far: "Act 2" });
  });

  it("a missing zone changes nothing", () => {
    const s = twoBoards();
    expect(renameActZone(s, 9, "X").state).toBe(s);
  });

  it("deleting a zone merges it into the one given; other boards keep their acts", () => {
    const r = deleteActZone(
      { ...twoBoards(), board: { ...twoBoards().board, actZoneBoundaries: [1, 2] } },
      "Act 2",
      "Act 1",
    );
    expect(r.board.actZones).toEqual(["Act 1", "Act 3"]);
    expect(r.board.actZoneBoundaries).toEqual([1]);
    expect(r.board.slotActTags[1]).toBe("Act 1");
    expect(r.chapterActMap).toEqual({ Near: "Act 1", Far: "Act 2" });
    expect(r.undo).toHaveLength(1);
    for (const [zone, into] of [
      ["Act 2", "Act 2"],
      ["Act 9", "Act 1"],
      ["", "Act 1"],
    ])
      expect(deleteActZone(twoBoards(), zone, into)).toEqual(twoBoards());
  });

  it("+ Act pads the boundaries and stops at six zones", () => {
    let s = fixtureState(4);
    s = addNumberedActZone(s, 5);
    expect(s.board.actZones).toEqual(["Act 1", "Act 2", "Act 3", "Act 4"]);
    expect(s.board.actZoneBoundaries).toEqual([5, 5, 5]);
    s = addNumberedActZone(addNumberedActZone(s, 5), 5);
    expect(s.board.actZones).toHaveLength(6);
    expect(addNumberedActZone(s, 5)).toBe(s);
  });

  it("a card's act pushes undo; a custom act joins the zones once", () => {
    const s = setCardAct(fixtureState(3, { stacks: [0, 2, 0] }), 1, 1, "Coda");
    expect(s.board.stackActTags[1]?.[1]).toBe("Coda");
    expect(s.undo).toHaveLength(1);
    const z = addActZone(addActZone(s, "Coda"), "Coda");
    expect(z.board.actZones).toEqual(["Act 1", "Act 2", "Act 3", "Coda"]);
  });
});

describe("structure stages", () => {
  const labelled = (markers: number[], labels: string[]) => {
    const s = fixtureState(10);
    return { ...s, board: { ...s.board, structureMarkers: markers, structureLabels: labels } };
  };

  it("a node on a board without stages names both sides", () => {
    const r = addStage(labelled([], []), 4);
    expect(r.board.structureMarkers).toEqual([4]);
    expect(r.board.structureLabels).toEqual(["New Stage", "New Stage"]);
    expect(stageOpenedAt([], 4)).toBe(1);
  });

  it("a node between others goes in order and keeps the named stage", () => {
    const r = addStage(labelled([2, 7], ["A", "B", "C"]), 5);
    expect(r.board.structureMarkers).toEqual([2, 5, 7]);
    expect(r.board.structureLabels).toEqual(["A", "B", "New Stage", "C"]);
  });

  it.each([0, 10, 2, -1])("adding at %i does nothing", (i) => {
    const s = labelled([2], ["A", "B"]);
    expect(addStage(s, i)).toBe(s);
  });

  it("removing node k takes the name after it; renaming sets one name", () => {
    const s = labelled([2, 7], ["A", "B", "C"]);
    const r = removeStage(s, 0);
    expect(r.board.structureMarkers).toEqual([7]);
    expect(r.board.structureLabels).toEqual(["A", "C"]);
    expect(removeStage(s, 2)).toBe(s);
    const n = renameStage(s, 1, "Midpoint");
    expect(n.board.structureLabels).toEqual(["A", "Midpoint", "C"]);
    expect(n.undo).toHaveLength(1);
  });

  it.each([
    [12, 5, [2, 5, 7, 10]],
    [15, 15, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]],
    [3, 3, [1, 2]],
  ])("over %i slots, %i names start at %j", (n, b, want) => {
    expect(overlayMarkers(n, b)).toEqual(want);
  });

  it("overlayStructure lays names over the board and appends cells it lacks", () => {
    const five = template(["Hook: open", "Turn", "", "Mid: point", "Fall", "End"]);
    const r = overlayStructure(fixtureState(12), five);
    expect(r.added).toBe(0);
    expect(r.state.board.structureMarkers).toEqual([2, 5, 7, 10]);
    expect(r.state.board.structureLabels).toEqual(["Hook", "Turn", "Mid", "Fall", "End"]);
    expect(r.state.board.structureArc).toBe("Arc");
    const many = template(Array.from({ length: 15 }, (_, k) => `B${k}`));
    const big = overlayStructure(fixtureState(12), many);
    expect(big.added).toBe(3);
    expect(big.state.board.slots).toHaveLength(15);
    expect(lengthsAgree(big.state)).toEqual([]);
    const one = fixtureState(12);
    expect(overlayStructure(one, template(["Only", " "])).state).toBe(one);
  });

  it("appendTemplateBeats adds titled blank cards at the end", () => {
    const t = template(["Hook", "Turn"], { beatDescriptions: ["d0", null] });
    const r = appendTemplateBeats(fixtureState(3), t);
    expect(r.board.slots).toHaveLength(5);
    expect(r.board.slotTitles.slice(3)).toEqual(["Hook", "Turn"]);
    expect(r.board.slotSynopses.slice(3)).toEqual(["d0", null]);
    expect(r.board.slots[4]?.id).toBe(-1);
    expect(r.undo).toHaveLength(1);
    const s = fixtureState(3);
    expect(appendTemplateBeats(s, { ...t, slots: 0 })).toBe(s);
  });

  it("buildTrackFromTemplate makes repeated beat names unique", () => {
    const t = template(["Opening: a", "Opening: b"]);
    const r = buildTrackFromTemplate(fixtureState(3), t);
    expect(r.board.chapterOrder.slice(-2)).toEqual(["Opening", "Opening 2"]);
  });
});

describe("story markers", () => {
  it("placing, moving, renaming and removing", () => {
    const s = fixtureState(5);
    const placed = dropStoryMarker(s, 2, { placing: true, movingId: null }, "#111");
    const m = placed.state.board.storyMarkers[0];
    expect(m).toMatchObject({ label: "Day 1", color: "#111", position: 2 });
    expect(m.id).toMatch(/^m-\d+-[0-9a-z]+$/);
    expect(placed.editId).toBe(m.id);
    const stacked = {
      ...placed.state,
      board: { ...placed.state.board, storyMarkers: [{ ...m, stackPos: 1 }] },
    };
    const moved = dropStoryMarker(stacked, 4, { placing: false, movingId: m.id }, "#111");
    expect(moved.state.board.storyMarkers[0]).toEqual({ ...m, position: 4 });
    expect(moved.editId).toBeNull();
    expect(dropStoryMarker(s, 1, { placing: false, movingId: null }, "#1").state).toBe(s);
    const named = renameStoryMarker(moved.state, m.id, "Dawn");
    expect(named.undo).toHaveLength(0);
    const gone = removeStoryMarker(named, m.id);
    expect(gone.board.storyMarkers).toEqual([]);
    expect(undo(gone).state.board.storyMarkers[0].label).toBe("Dawn");
  });

  it("add at the end stands after the last drawn cell", () => {
    const r = addStoryMarkerAtEnd(fixtureState(14), "#222");
    expect(r.state.board.storyMarkers[0].position).toBe(14);
  });
});

it("tagging never loses a card", () => {
  const s = withTags(fixtureState(8, { stacks: [1, 0, 2, 0, 0, 1, 0, 0] }), { 1: "A" });
  const before = [...cardPositionByUid(s.board).keys()].sort();
  const r = tagSlotChapter(s, 6, "A");
  expect([...cardPositionByUid(r.board).keys()].sort()).toEqual(before);
});
