// Board operations on a 600-slot board with stacks, in operations per second.
// Run: cd /work/main/web && npx vitest bench --run --dir ../bench/web
import { bench, describe } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { clearSlot, deleteCell, duplicateSlot, insertSlot } from "@/planner/model/slotOps";
import { moveSlot, moveToOtherSlotStack, reorderPile, swapSlots } from "@/planner/model/pileOps";
import { syncAnchors } from "@/planner/model/anchors";
import { undo } from "@/planner/model/undo";
import { makeNote } from "@/planner/model/stickyNotes";
import type { StoryQuestion } from "@/story/model/records";

const N = 600;
const stacks = Array.from({ length: N }, (_, i) => i % 3);
const questions: StoryQuestion[] = Array.from({ length: 60 }, (_, k) => ({
  id: `sq-${k}`,
  text: "Q",
  type: "central",
  status: "open",
  raisedAt: k * 9,
  stages: [k * 9 + 3],
  answeredAt: k * 9 + 6,
}));
const base = syncAnchors(null, {
  ...fixtureState(N, { stacks, titles: { 0: "Track 1", 200: "Track 2", 400: "Track 3" } }),
  notes: Array.from({ length: 100 }, (_, k) =>
    makeNote({ id: `n${k}`, slotIndex: k * 6, boardId: "board-a", plannerIds: ["board-a"] }),
  ),
});
const state = { ...base, story: { ...base.story, storyQuestions: questions } };

describe("600-slot board", () => {
  bench("insertSlot", () => void insertSlot(state, 300, true));
  bench("deleteCell", () => void deleteCell(state, 300));
  bench("clearSlot", () => void clearSlot(state, 301, true));
  bench("duplicateSlot", () => void duplicateSlot(state, 302));
  bench("moveSlot (drag)", () => void moveSlot(state, 10, 590));
  bench("swapSlots (drag)", () => void swapSlots(state, 10, 590));
  bench("moveToOtherSlotStack (pile)", () => void moveToOtherSlotStack(state, 305, null, 306));
  bench("reorderPile", () => void reorderPile(state, 305, 2, 0));
  bench("undo after deleteCell", () => void undo(deleteCell(state, 300)));
  bench("anchor upkeep alone", () => void syncAnchors(state, state));
});
