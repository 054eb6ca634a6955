import { describe, expect, it } from "vitest";
import { boardB, fixtureState } from "./testing/boardFixture";
import type { PlannerState, StickyNote } from "./boardTypes";
import { clearSlot, deleteCell, insertSlot } from "./slotOps";
import {
  moveCardToChapterStack,
  moveSlot,
  removeStackCard,
  swapSlots,
  reorderPile,
} from "./pileOps";
import { syncAnchors } from "./anchors";
import { makeNote } from "./stickyNotes";
import { undo } from "./undo";
import type { KnowledgeItem, StoryQuestion, MotivationEntry } from "@/story/model/records";
import { storyQuestion } from "@/story/model/testing/storyFixtures";

const withStory = (s: PlannerState, qs: StoryQuestion[]) =>
  syncAnchors(null, { ...s, story: { ...s.story, storyQuestions: qs } });

describe("thread elements follow their cards", () => {
  it("a start card moved to another slot or stack position keeps the element on it", () => {
    let s = withStory(fixtureState(6, { stacks: [0, 0, 2] }), [
      storyQuestion({ raisedAt: 2, stackIdx: 1 }),
    ]);
    expect(s.story.storyQuestions[0].cardUid).toBe("u2.1");
    s = reorderPile(s, 2, 2, 0);
    expect(s.story.storyQuestions[0]).toMatchObject({
      raisedAt: 2,
      stackIdx: null,
      cardUid: "u2.1",
    });
    s = insertSlot(s, 0);
    expect(s.story.storyQuestions[0].raisedAt).toBe(3);
  });

  it("a middle step whose card left the board is no longer listed", () => {
    let s = withStory(fixtureState(6), [storyQuestion({ raisedAt: 1, stages: [3, 4] })]);
    expect(s.story.storyQuestions[0].stageCardUids).toEqual(["u3", "u4"]);
    s = clearSlot(s, 3, true);
    expect(s.story.storyQuestions[0].stages).toEqual([4]);
  });

  it.each([
    ["its single middle step", [1], []],
    ["one of two middle steps", [0, 1], [2]],
  ])("a knowledge item whose stacked card left drops %s", (_n, ks, want) => {
    const item: KnowledgeItem = {
      id: "kn-1",
      name: "The letter",
      type: "secret",
      status: "open",
      raisedAt: 1,
      stages: ks.map(() => 2),
      stageStacks: ks,
      resolvedAt: 5,
    };
    let s = syncAnchors(null, {
      ...fixtureState(6, { stacks: [0, 0, 2] }),
      story: { ...fixtureState(6).story, knowledgeItems: [item] },
    });
    expect(s.story.knowledgeItems[0].stageCardUids).toEqual(ks.map((k) => `u2.${k}`));
    s = removeStackCard(s, 2, 1);
    expect(s.story.knowledgeItems[0].stages).toEqual(want);
  });

  it("positions without uids (older files) gain the uids of their cards", () => {
    const s = withStory(fixtureState(6), [
      storyQuestion({ raisedAt: 1, answeredAt: 5, stages: [2] }),
    ]);
    expect(s.story.storyQuestions[0]).toMatchObject({
      cardUid: "u1",
      endCardUid: "u5",
      stageCardUids: ["u2"],
    });
  });
});

describe("two boards: elements of another board stay where they are", () => {
  const two = () => fixtureState(6, { otherBoards: [boardB()] });

  it("a valid uid of another board is never replaced by the active board's card", () => {
    const s = withStory(two(), [storyQuestion({ raisedAt: 3, cardUid: "b3", plannerIds: [] })]);
    expect(s.story.storyQuestions[0]).toMatchObject({ raisedAt: 3, cardUid: "b3" });
  });

  it("an element of another board without uids is not filled from the active board", () => {
    const s = withStory(two(), [storyQuestion({ raisedAt: 2, plannerIds: ["board-b"] })]);
    expect(s.story.storyQuestions[0].cardUid ?? null).toBeNull();
  });

  it("slot operations shift only the active board's elements", () => {
    let s = withStory(two(), [
      storyQuestion({ id: "a", raisedAt: 2 }),
      storyQuestion({ id: "b", raisedAt: 2, cardUid: "b2", plannerIds: ["board-b"] }),
      storyQuestion({ id: "c", raisedAt: 2, plannerIds: ["board-b"] }),
    ]);
    s = insertSlot(s, 0);
    s = deleteCell(s, 4);
    const at = Object.fromEntries(s.story.storyQuestions.map((q) => [q.id, q.raisedAt]));
    expect(at).toEqual({ a: 3, b: 2, c: 2 });
  });

  it("profile links to another board's cards never drift onto the active board", () => {
    const entry: MotivationEntry = {
      id: "m1",
      type: "what",
      text: "x",
      sceneRefs: [2],
      sceneRefStacks: [null],
      sceneRefUids: ["b2"],
    };
    let s = fixtureState(6, { otherBoards: [boardB()], story: { charProfiles: { Ann: [entry] } } });
    s = syncAnchors(null, s);
    s = clearSlot(s, 2, true);
    expect(s.story.charProfiles.Ann[0]).toMatchObject({ sceneRefs: [2], sceneRefUids: ["b2"] });
  });
});

describe("drag moves and swaps keep the chapter lists in step", () => {
  const chaptered = () => {
    const s = fixtureState(6, { stacks: [0, 2, 0, 0, 0, 0], empty: [4] });
    return {
      ...s,
      board: {
        ...s.board,
        chapterSlotOrder: { One: [1, 3] },
        chapterBeatOrder: {
          One: [
            { slotIdx: 1, stackIdx: 0 },
            { slotIdx: 1, stackIdx: 1 },
          ],
        },
      },
    };
  };
  it.each([
    ["move forward", (s: PlannerState) => moveSlot(s, 1, 4), { slots: [4, 2], beat: 4 }],
    ["move backward", (s: PlannerState) => moveSlot(s, 3, 0), { slots: [2, 0], beat: 2 }],
    ["swap", (s: PlannerState) => swapSlots(s, 1, 4), { slots: [4, 3], beat: 4 }],
  ])("%s", (_n, op, want) => {
    const s = op(chaptered());
    expect(s.board.chapterSlotOrder.One).toEqual(want.slots);
    expect(s.board.chapterBeatOrder.One.map((e) => e.slotIdx)).toEqual([want.beat, want.beat]);
    for (const sl of want.slots) expect(s.board.slots[sl]?.uid).toMatch(/^u[13]$/);
  });
});

describe("sticky-note anchors", () => {
  const pinned = (slot: number, stack: number | null): StickyNote =>
    makeNote({
      id: "n1",
      slotIndex: slot,
      stackPos: stack,
      boardId: "board-a",
      plannerIds: ["board-a"],
    });

  it("a note follows its card when the card moves", () => {
    let s = syncAnchors(null, { ...fixtureState(6, { empty: [4] }), notes: [pinned(1, null)] });
    expect(s.notes[0].cardUid).toBe("u1");
    s = moveSlot(s, 1, 4);
    expect(s.notes[0]).toMatchObject({ slotIndex: 4, cardUid: "u1" });
  });

  it("a note pinned to a deleted beat is unlinked, not re-pinned to the beat sliding into its place", () => {
    let s = syncAnchors(null, { ...fixtureState(6, { stacks: [0, 0, 3] }), notes: [pinned(2, 1)] });
    expect(s.notes[0].cardUid).toBe("u2.1");
    s = removeStackCard(s, 2, 1);
    expect(s.notes[0]).toMatchObject({ slotIndex: null, stackPos: null, cardUid: null });
  });

  it("deleting a cell unlinks its notes and moves later ones down", () => {
    let s = syncAnchors(null, {
      ...fixtureState(6),
      notes: [pinned(2, null), { ...pinned(4, null), id: "n2" }],
    });
    s = deleteCell(s, 2);
    expect(s.notes.map((n) => [n.id, n.slotIndex])).toEqual([
      ["n1", null],
      ["n2", 3],
    ]);
  });

  it("clearing a slot deletes or unlinks its notes as asked", () => {
    const s = syncAnchors(null, { ...fixtureState(6), notes: [pinned(2, null)] });
    expect(clearSlot(s, 2, false).notes).toEqual([]);
    expect(clearSlot(s, 2, true).notes[0].slotIndex).toBeNull();
  });
});

describe("move card to chapter stack", () => {
  it("does nothing when the emptied cell may not be deleted", () => {
    // Slot 3 is the only cell of "Solo"; the chapter's first slot is 1.
    const s0 = fixtureState(5, { titles: { 0: "Track 1", 3: "Solo", 4: "Track 3" } });
    const s = { ...s0, board: { ...s0.board, chapterSlotOrder: { One: [1] } } };
    expect(moveCardToChapterStack(s, 3, null, "One")).toBeNull();
  });

  it("moves the pile and deletes the cell when it may", () => {
    const s0 = fixtureState(5);
    const s = { ...s0, board: { ...s0.board, chapterSlotOrder: { One: [1] } } };
    const r = moveCardToChapterStack(s, 3, null, "One")!;
    expect(r.target).toBe(1);
    expect(r.state.board.slots.length).toBe(4);
    expect(r.state.board.stacks[1]?.map((c) => c.uid)).toEqual(["u3"]);
  });
});

describe("undo", () => {
  it("keeps ten steps; the eleventh undo does nothing", () => {
    let s = fixtureState(30);
    for (let k = 0; k < 11; k++) s = clearSlot(s, k, true);
    let undone = 0;
    for (let k = 0; k < 11; k++) {
      const r = undo(s);
      if (r.state !== s) undone++;
      s = r.state;
    }
    expect(undone).toBe(10);
    expect(s.board.slots[0]).toBeNull();
    expect(s.board.slots[1]?.uid).toBe("u1");
  });

  it("undoing a card deletion restores the profile links it removed", () => {
    const entry: MotivationEntry = {
      id: "m1",
      type: "what",
      text: "x",
      sceneRefs: [2, 4],
      sceneRefStacks: [null, null],
    };
    let s = syncAnchors(null, fixtureState(6, { story: { charProfiles: { Ann: [entry] } } }));
    s = clearSlot(s, 2, true);
    expect(s.story.charProfiles.Ann[0].sceneRefs).toEqual([4]);
    s = undo(s).state;
    expect([...s.story.charProfiles.Ann[0].sceneRefs!].sort()).toEqual([2, 4]);
    expect(s.board.slots[2]?.uid).toBe("u2");
  });

  it("restores the board and the threads of a structural edit", () => {
    let s = withStory(fixtureState(6), [storyQuestion({ raisedAt: 3 })]);
    const before = s.board;
    s = deleteCell(s, 1);
    s = undo(s).state;
    expect(s.board.slots).toEqual(before.slots);
    expect(s.board.slotTitles).toEqual(before.slotTitles);
    expect(s.story.storyQuestions[0].raisedAt).toBe(3);
  });
});
