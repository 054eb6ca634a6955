// What the page gives its large mounts: the threads that mark a beat and the records of an
// "all boards" export.
import { describe, expect, it } from "vitest";
import { moveSlot } from "@/planner/model/pileOps";
import { threadMarkersAt } from "@/planner/model/threadsAtCard";
import { boardB, fixtureState } from "@/planner/model/testing/boardFixture";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import { allExportBoards } from "@/export/board/fromPlanner";
import type { PlantPayoff } from "@/story/model/records";

const plant = (p: Partial<PlantPayoff>): PlantPayoff => ({
  id: "pp-1",
  name: "The gun",
  type: "object",
  status: "open",
  plantedAt: null,
  appearances: [],
  payoffAt: null,
  ...p,
});

describe("thread markers of a beat", () => {
  it("a question linked by uid follows its card to another slot", () => {
    const s0 = fixtureState(5);
    const q = storyQuestion({ id: "sq-a", text: "x".repeat(80), raisedAt: 1, cardUid: "u1" });
    const s = { ...s0, story: { ...s0.story, storyQuestions: [q] } };
    const moved = moveSlot(s, 1, 3);
    const at = moved.board.slots.findIndex((c) => c?.uid === "u1");
    expect(at).not.toBe(1);
    const m = threadMarkersAt(moved, at, null).questions;
    expect(m.map((x) => [x.id, x.label])).toEqual([["sq-a", `${"x".repeat(70)}…`]]);
    expect(m[0].color).toMatch(/^#/);
  });

  it("without uids a thread marks the slots it starts, ends or steps at; dropped ones never", () => {
    const s0 = fixtureState(5);
    const slots = s0.board.slots.map((c) => (c ? { ...c, uid: undefined } : c));
    const s = {
      ...s0,
      board: { ...s0.board, slots },
      story: {
        ...s0.story,
        storyQuestions: [
          storyQuestion({ id: "a", raisedAt: 1, answeredAt: 4 }),
          storyQuestion({ id: "b", raisedAt: 1, status: "dropped" }),
          storyQuestion({ id: "c", raisedAt: 1, stackIdx: 0 }),
        ],
        plantPayoffs: [plant({ plantedAt: 0, appearances: [1], payoffAt: 3 })],
      },
    } as typeof s0;
    const at1 = threadMarkersAt(s, 1, null);
    expect(at1.questions.map((x) => x.id)).toEqual(["a"]);
    expect(at1.plants.map((x) => [x.id, x.label])).toEqual([["pp-1", "The gun"]]);
    expect(threadMarkersAt(s, 4, null).questions.map((x) => x.id)).toEqual(["a"]);
    expect(threadMarkersAt(s, 2, null)).toEqual({ questions: [], plants: [] });
  });
});

describe("an all-boards export", () => {
  it("keeps every stacked card of another board, an unresolved one as its placeholder", async () => {
    const other = boardB({ slotStacks: [[987654, -1], null, null, null] });
    const s = fixtureState(3, { stacks: [1, 0, 0], otherBoards: [other] });
    const boards = await allExportBoards(s);
    expect(boards.map((b) => b.name)).toEqual(["A", "B"]);
    const first = boards[1].scenes.find((sc) => sc.index === 0)!;
    expect(first.stacks).toHaveLength(2);
    expect(first.stacks[0].slot).not.toBeNull();
    expect(boards[0].scenes[0].stacks).toHaveLength(1);
  });
});
