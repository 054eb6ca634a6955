import { describe, expect, it } from "vitest";
import type { PlantPayoff, StoryQuestion } from "@/story/model/records";
import { linkedRows } from "@/cards/stack/linkedRows";
import { linkedToCard, questionScore, suggestedQuestions } from "./threadLinks";
import { mentions, sceneSuggestions } from "./sceneSuggestions";

const q = (id: string, text: string, more: Partial<StoryQuestion> = {}): StoryQuestion => ({
  id,
  text,
  type: "central",
  status: "open",
  raisedAt: null,
  stages: [],
  answeredAt: null,
  ...more,
});

describe("question suggestions", () => {
  const card = { chars: ["Elena"], location: "Harbour", title: "Elena at the harbour" };
  it("scores the harbour example at 17", () => {
    expect(questionScore(q("a", "Will Elena leave the harbour?"), card)).toBe(17);
    expect(questionScore(q("b", "Who is the stranger?"), card)).toBe(0);
  });

  it("suggests open unlinked questions, highest score first, ties in list order", () => {
    const list = [
      q("low", "Does the harbour flood?"),
      q("top", "Will Elena leave the harbour?"),
      q("tie", "Is the harbour safe?"),
      q("shut", "Elena at sea?", { status: "answered" }),
      q("mine", "Elena again?", { raisedAt: 3 }),
      q("none", "Unrelated"),
    ];
    expect(suggestedQuestions(list, { slotIndex: 3 }, card).map((x) => x.id)).toEqual([
      "top",
      "low",
      "tie",
    ]);
  });
});

describe("link rule", () => {
  it.each([
    ["by uid", q("a", "x", { cardUid: "u1" }), { uid: "u1", slotIndex: 0 }, true],
    [
      "uid wins over slot",
      q("a", "x", { raisedAt: 0, cardUid: "u9" }),
      { uid: "u1", slotIndex: 0 },
      false,
    ],
    ["by slot without uid", q("a", "x", { raisedAt: 2 }), { slotIndex: 2 }, true],
    [
      "a stacked start is not the slot card",
      q("a", "x", { raisedAt: 2, stackIdx: 0 }),
      { slotIndex: 2 },
      false,
    ],
    ["a middle step", q("a", "x", { stages: [1, 2] }), { slotIndex: 2 }, true],
    [
      "by POV name",
      q("a", "x", { charNames: ["Ann"] }),
      { slotIndex: 5, names: ["Title", "Ann"] },
      true,
    ],
    ["no slot and no uid", q("a", "x", { raisedAt: 0 }), {}, false],
  ])("%s", (_, el, at, want) => expect(linkedToCard("sq", el, at)).toBe(want));

  it("knowledge links by position only; scene rows name the role", () => {
    const kn = {
      id: "k",
      name: "Secret",
      type: "reveal",
      status: "open",
      raisedAt: 1,
      stages: [],
      resolvedAt: null,
      charNames: ["Ann"],
    };
    expect(linkedToCard("kn", kn, { slotIndex: 4, names: ["Ann"] })).toBe(false);
    const pp: PlantPayoff = {
      id: "p",
      name: "Gun",
      type: "object",
      status: "open",
      plantedAt: null,
      appearances: [],
      payoffAt: 4,
    };
    const rows = linkedRows(
      null,
      { plantPayoffs: [pp], knowledgeItems: [kn] },
      { slotIndex: 4, names: [] },
    );
    expect(rows.pp.map((r) => r.caption)).toEqual(["Object · Paid Off"]);
    expect(rows.kn).toEqual([]);
  });
});

describe("Add to scene", () => {
  const base = {
    allChars: ["Elena Vasquez", "Bo", "Zoë Kahn", "Al"],
    shownChars: [] as string[],
    allLocations: ["Harbour", "Old Mill"],
    location: null,
    dismissed: new Set<string>(),
    acceptsChars: true,
    acceptsLocation: true,
  };
  it.each([
    ["Elena meets Bo at the Old Mill", ["Elena Vasquez", "Bo"], ["Old Mill"]],
    ["ELENA runs", ["Elena Vasquez"], []],
    ["elena runs", [], []],
    ["Bob and Elenas", [], []],
    ["Zoë waits. Zoëy does not.", ["Zoë Kahn"], []],
    ["Harbours and harbour", [], []],
    ["At the Harbour.", [], ["Harbour"]],
  ])("%j", (text, chars, locations) => {
    expect(sceneSuggestions({ ...base, text })).toEqual({ chars, locations });
  });

  it("skips shown, dismissed and extra names; a located card gets no location", () => {
    const text = "Elena, Bo and Al at the Harbour";
    expect(
      sceneSuggestions({
        ...base,
        text,
        shownChars: ["Bo"],
        dismissed: new Set(["c:Al"]),
        location: "Mill",
      }),
    ).toEqual({ chars: ["Elena Vasquez"], locations: [] });
  });

  it("escapes names used as patterns", () => {
    expect(mentions("Meet Dr. K today", "Dr.")).toBe(true);
    expect(mentions("Meet Drx today", "Dr.")).toBe(false);
    expect(mentions("a b c", "(b)")).toBe(false);
    expect(mentions("a (b) c", "(b)")).toBe(true);
  });
});
