import { describe, expect, it } from "vitest";
import type { PlannerState } from "@/planner/model/boardTypes";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { slotSpecialProps, stackSpecialProps } from "./slotKindProps";

/** An edit callback over a state the test reads back. */
function editing(start: PlannerState) {
  let state = start;
  const edit = (op: (s: PlannerState) => PlannerState) => void (state = op(state));
  return { edit, read: () => state };
}

describe("the cards' thread bars reach the page's thread operations", () => {
  it("raises a question at a scene card and a plant at a stacked card, and lists every thread", () => {
    const t = editing(fixtureState(3, { stacks: [0, 2, 0] }));
    const scene = slotSpecialProps(t.read(), t.edit, 2).threadProps as Record<string, unknown>;
    (scene.onAddStoryQuestion as (text: string, type: string) => void)(
      "Who sank the ferry?",
      "central",
    );
    const q = t.read().story.storyQuestions;
    expect(q).toHaveLength(1);
    expect(q[0]).toMatchObject({ text: "Who sank the ferry?", raisedAt: 2, cardUid: "u2" });

    const stacked = stackSpecialProps(t.read(), t.edit, 1, 1).threads;
    stacked.onAddPlantPayoff?.("The locket", "object");
    expect(t.read().story.plantPayoffs[0]).toMatchObject({ name: "The locket", cardUid: "u1.1" });
    const again = slotSpecialProps(t.read(), t.edit, 0).threadProps as Record<string, unknown>;
    expect(again.allStoryQuestions).toHaveLength(1);
    expect(again.allPlantPayoffs).toHaveLength(1);
  });
});
