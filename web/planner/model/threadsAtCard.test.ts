import { describe, expect, it } from "vitest";
import { fixtureState } from "./testing/boardFixture";
import { buildArcStep, createThreadAtCard } from "./threadsAtCard";
import type { KnowledgeItem, StoryQuestion } from "@/story/model/records";

describe("threads at cards", () => {
  it("a long question keeps its text and returns a cut label", () => {
    const text = "q".repeat(100);
    const { state, created } = createThreadAtCard(fixtureState(3), "sq", text, "theme", {
      slotIdx: 1,
      stackIdx: null,
    });
    const q = state.story.storyQuestions[0];
    expect([q.text.length, q.raisedAt, q.cardUid, q.plannerIds]).toEqual([
      100,
      1,
      "u1",
      ["board-a"],
    ]);
    expect(created.label).toBe(`${"q".repeat(70)}…`);
    expect([created.color, created.subtype, created.id.startsWith("sq-")]).toEqual([
      "#fb7185",
      "theme",
      true,
    ]);
  });

  it("a knowledge item lists its start card as a middle step and belongs to every board", () => {
    const { state } = createThreadAtCard(fixtureState(6), "kn", "The map is forged", "reveal", {
      slotIdx: 4,
      stackIdx: null,
    });
    const k = state.story.knowledgeItems[0];
    expect([k.raisedAt, k.stages, k.stageCardUids, k.plannerIds]).toEqual([
      4,
      [4],
      ["u4"],
      undefined,
    ]);
  });

  it("builds a missing step as an orphan scene", () => {
    const kn: KnowledgeItem = {
      id: "k",
      type: "reveal",
      status: "open",
      name: " Secret ",
      raisedAt: null,
      stages: [9],
      resolvedAt: null,
    };
    const sq: StoryQuestion = {
      id: "q",
      type: "central",
      status: "open",
      text: "",
      raisedAt: null,
      stages: [],
      answeredAt: null,
    };
    const s = fixtureState(12, { story: { knowledgeItems: [kn], storyQuestions: [sq] } });
    const next = buildArcStep(s, "kn", "k", "mid");
    const item = next.story.knowledgeItems[0];
    const slot = item.stages.find((x) => next.board.slotTitles[x] === "ACTIVE: Secret")!;
    expect(slot).toBeDefined();
    expect(item.stages).toEqual([...item.stages].sort((a, b) => a - b));
    expect(item.stages.length).toBe(2);
    const q = buildArcStep(s, "sq", "q", "end");
    const end = q.story.storyQuestions[0].answeredAt!;
    expect(q.board.slotTitles[end]).toBe("ANSWERED: Untitled question");
    expect(buildArcStep(s, "pp", "gone", "start")).toBe(s);
  });
});
