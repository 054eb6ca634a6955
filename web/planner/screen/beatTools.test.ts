import { describe, expect, it } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { makeNote } from "@/planner/model/stickyNotes";
import type { PlannerState } from "@/planner/model/boardTypes";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import { beatToolProps, contextThreadProps, markerItemsForSlot } from "./beatTools";

function harness(s0: PlannerState) {
  let s = s0;
  const edit = (op: (p: PlannerState) => PlannerState) => (s = op(s));
  return { get: () => s, edit };
}

describe("the beat writer's tool props from the board", () => {
  it("lists the questions that name the slot, not dropped ones", () => {
    const s = fixtureState(3, {
      story: {
        storyQuestions: [
          storyQuestion({ id: "a", text: "Raised here", raisedAt: 1 }),
          storyQuestion({ id: "b", text: "Staged", raisedAt: 0, stages: [1] }),
          storyQuestion({ id: "c", text: "Dropped", raisedAt: 1, status: "dropped" }),
          storyQuestion({ id: "d", text: "Elsewhere", raisedAt: 2 }),
        ],
      },
    });
    expect(markerItemsForSlot(s, 1).sqs.map((q) => q.id)).toEqual(["a", "b"]);
  });

  it("reads older records without names, types or stage lists", () => {
    const old = [{ id: "p1", text: "The rope", plantedAt: 0 }] as never;
    const q = [{ id: "q1", raisedAt: 0 }] as never;
    const s = fixtureState(1, { story: { plantPayoffs: old, storyQuestions: q } });
    const r = markerItemsForSlot(s, 0);
    expect(r.plants).toMatchObject([{ id: "p1", label: "The rope" }]);
    expect(r.sqs).toMatchObject([{ id: "q1", label: "" }]);
  });

  it("creates a question at the open beat and hands notes and dates back to the board", () => {
    const h = harness(fixtureState(2, { stacks: [0, 2] }));
    const tp = beatToolProps(h.get(), h.edit, 1);
    const item = tp.onCreateSq!("Who took the key?", "central", { slotIdx: 1, stackIdx: 1 });
    const q = h.get().story.storyQuestions.at(-1)!;
    expect(item).toMatchObject({ id: q.id, label: "Who took the key?", subtype: "central" });
    expect(q).toMatchObject({ raisedAt: 1, stackIdx: 1, cardUid: "u1.1" });

    const note = makeNote({
      id: "pn-1",
      slotIndex: 1,
      boardId: "board-a",
      plannerIds: ["board-a"],
    });
    tp.onStickyNotesChange!([note]);
    expect(h.get().notes.map((n) => n.id)).toEqual(["pn-1"]);
    tp.onStackDateValueChange!(1, 0, "0042-03-01");
    expect(h.get().board.stackDateValues[1]?.[0]).toBe("0042-03-01");
    expect(tp.stackEntries).toHaveLength(3);
  });
});

describe("the scene context's threads", () => {
  it("lists the scene's questions and raises new ones at the open beat", () => {
    const h = harness(fixtureState(2, { stacks: [0, 2] }));
    const at = () => contextThreadProps(h.get(), h.edit, 1, 1);
    at().onCreateSq?.("central", "Who rang the bell?");
    const [q] = h.get().story.storyQuestions;
    expect(q).toMatchObject({ text: "Who rang the bell?", cardUid: "u1.1" });
    expect(at().markerSqs?.map((m) => m.label)).toContain("Who rang the bell?");
    // "↗" opens the thread's path pop-up, one per kind.
    at().onCreatePlant?.("object", "The brass bell");
    const [pp] = h.get().story.plantPayoffs;
    at().onOpenSq?.(q.id);
    at().onOpenPlant?.(pp.id);
    expect(h.get().view.threadPaths).toEqual({ sq: q.id, pp: pp.id });
  });
});
