import { describe, expect, it, vi } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { undo } from "@/planner/model/undo";
import {
  askChapterConflict,
  finishReorder,
  listenChapterConflicts,
  moveIntoChapter,
  moveItem,
} from "./chapterConflict";

/** Slot 1 opens chapter "One" and holds two stacked cards. */
function board(n = 5, stacks = [0, 2, 0, 1, 0]) {
  const s = fixtureState(n, { stacks });
  return { ...s, board: { ...s.board, chapterSlotOrder: { One: [1] } } };
}

describe("Move card to chapter stack", () => {
  it("a slot card before the chapter: its cell goes and the target moves down one", () => {
    const s0 = board(5, [0, 2, 0, 0, 0]);
    const r = moveIntoChapter(s0, "One", { slotIdx: 0, title: null })!;
    expect(r.stage.tgtSlot).toBe(0);
    expect(r.state.board.slots.length).toBe(4);
    expect(r.stage.items.map((x) => [x.key, x.label, x.isNew])).toEqual([
      ["slot-0", "slotTitles:1", false],
      ["beat-0-0", "stackTitles:1.0", false],
      ["beat-0-1", "stackTitles:1.1", false],
      ["beat-0-2", "slotTitles:0", true],
    ]);
  });

  it("a slot card with a pile after the chapter brings its stacked cards as new tiles", () => {
    const r = moveIntoChapter(board(), "One", { slotIdx: 3, title: null })!;
    expect(r.stage.tgtSlot).toBe(1);
    expect(r.stage.items.filter((x) => x.isNew).map((x) => [x.key, x.label])).toEqual([
      ["beat-1-2", "slotTitles:3"],
      ["beat-1-3", "stackTitles:3.0"],
    ]);
  });

  it("a stacked card keeps every cell; the last cell of a track is not moved at all", () => {
    const r = moveIntoChapter(board(), "One", { slotIdx: 3, stackIdx: 0, title: null })!;
    expect(r.state.board.slots.length).toBe(5);
    expect(r.state.board.stacks[1]?.map((c) => c.uid)).toEqual(["u1.0", "u1.1", "u3.0"]);
    const solo0 = fixtureState(5, { titles: { 0: "Track 1", 3: "Solo", 4: "Track 3" } });
    const solo = { ...solo0, board: { ...solo0.board, chapterSlotOrder: { One: [1] } } };
    expect(moveIntoChapter(solo, "One", { slotIdx: 3, title: null })).toBeNull();
  });

  it("names the moved card by its title, else the request's, else New card", () => {
    const s = board();
    const blank = { ...s, board: { ...s.board, slotTitles: s.board.slotTitles.map(() => null) } };
    const named = moveIntoChapter(blank, "One", { slotIdx: 4, title: "Dawn" })!;
    expect(named.stage.items.find((x) => x.isNew)?.label).toBe("Dawn");
    const bare = moveIntoChapter(blank, "One", { slotIdx: 4, title: null })!;
    expect(bare.stage.items.find((x) => x.isNew)?.label).toBe("New card");
    expect(bare.stage.items[0].label).toBe("Scene 2");
  });

  it("Done lays the stack out in the tiles' order and records the chapter's beats; undo steps back", () => {
    const r = moveIntoChapter(board(), "One", { slotIdx: 4, title: null })!;
    const items = moveItem(r.stage.items, 3, 1);
    const done = finishReorder(r.state, { ...r.stage, items });
    expect(done.board.stacks[1]?.map((c) => c.uid)).toEqual(["u4", "u1.0", "u1.1"]);
    expect(done.board.stackTitles[1]).toEqual([
      "slotTitles:4",
      "stackTitles:1.0",
      "stackTitles:1.1",
    ]);
    expect(done.board.chapterBeatOrder.One).toEqual([
      { slotIdx: 1, stackIdx: 0 },
      { slotIdx: 1, stackIdx: 1 },
      { slotIdx: 1, stackIdx: 2 },
    ]);
    expect(undo(done).state.board.stacks[1]?.map((c) => c.uid)).toEqual(["u1.0", "u1.1", "u4"]);
  });
});

describe("asking", () => {
  it("applies at once with no dialog listening, else hands the request over", () => {
    const apply = vi.fn();
    askChapterConflict("One", apply);
    expect(apply).toHaveBeenCalledWith("One");
    const seen = vi.fn();
    const stop = listenChapterConflicts(seen);
    askChapterConflict("Two", apply, { slotIdx: 1, title: null });
    expect(seen).toHaveBeenCalledWith({ name: "Two", apply, at: { slotIdx: 1, title: null } });
    stop();
  });
});
