import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { BLANK_SCENE_CARD } from "@/cards/model/builtinCards";
import type { KnowledgeItem, PlantPayoff } from "@/story/model/records";
import { storyQuestion } from "@/story/model/testing/storyFixtures";
import { linkedRows } from "./linkedRows";
import { StackCard } from "./StackCard";

afterEach(cleanup);

const plant = (p: Partial<PlantPayoff>): PlantPayoff => ({
  id: "pp",
  name: "P",
  type: "object",
  status: "open",
  plantedAt: null,
  appearances: [],
  payoffAt: null,
  ...p,
});
const item = (p: Partial<KnowledgeItem>): KnowledgeItem => ({
  id: "kn",
  name: "K",
  type: "reveal",
  status: "open",
  raisedAt: null,
  stages: [],
  resolvedAt: null,
  ...p,
});

describe("linked story elements of a stacked card", () => {
  it("keeps only elements anchored to the card's uid, sorted by type, with their roles", () => {
    const rows = linkedRows("u1", {
      storyQuestions: [
        storyQuestion({ id: "a", type: "character", cardUid: "u1" }),
        storyQuestion({
          id: "b",
          type: "central",
          stageCardUids: [null, "u1"],
          status: "answered",
        }),
        storyQuestion({ id: "c", type: "central", cardUid: "other" }),
      ],
      plantPayoffs: [
        plant({ id: "p1", type: "location", endCardUid: "u1", status: "paid-off" }),
        plant({ id: "p2", type: "object", cardUid: "u1" }),
        plant({ id: "p3", type: "phrase", stageCardUids: ["u1"], status: "dropped" }),
      ],
      knowledgeItems: [
        item({ id: "k2", type: "reveal", stageCardUids: ["u1"] }),
        item({ id: "k1", type: "confession", endCardUid: "u1", status: "resolved" }),
      ],
    });
    expect(rows.sq.map((r) => [r.id, r.caption, r.done])).toEqual([
      ["b", "Central", true],
      ["a", "Character", false],
    ]);
    expect(rows.pp.map((r) => [r.id, r.caption, r.done, r.dropped])).toEqual([
      ["p2", "Object · Planted", false, false],
      ["p3", "Phrase · Appears", false, true],
      ["p1", "Location · Paid Off", true, false],
    ]);
    expect(rows.pp[0].tooltip).toBe("P — Planted");
    // Knowledge items keep their list order.
    expect(rows.kn.map((r) => [r.id, r.caption, r.done])).toEqual([
      ["k2", "Reveal · Active", false],
      ["k1", "Confession · Resolved", true],
    ]);
    expect(linkedRows(null, { storyQuestions: [storyQuestion({ cardUid: null })] }).sq).toEqual([]);
    const untyped = { ...plant({ cardUid: "u1" }), type: undefined } as unknown as PlantPayoff;
    expect(linkedRows("u1", { plantPayoffs: [untyped] }).pp[0].caption).toBe("Planted");
  });

  it("shows the rows on the card at full height, not at compact height, and opens paths", () => {
    const onOpen = vi.fn();
    const q = storyQuestion({ id: "q", text: "Who rang the bell?", cardUid: "u1" });
    const props = {
      tech: { ...BLANK_SCENE_CARD, uid: "u1" },
      slotIndex: 0,
      stackIndex: 0,
      storyQuestions: [q],
      plantPayoffs: [plant({ name: "The key", stageCardUids: ["u1"] })],
      onOpenSqPath: onOpen,
    };
    const { rerender } = render(<StackCard {...props} />);
    fireEvent.click(screen.getByText("Who rang the bell?"));
    expect(onOpen).toHaveBeenCalledWith(q);
    expect(screen.getByTitle("The key — Appears")).toBeTruthy();
    rerender(<StackCard {...props} compact />);
    expect(screen.queryByText("Who rang the bell?")).toBeNull();
    rerender(<StackCard {...props} compact miniView />);
    expect(screen.getByText("Who rang the bell?")).toBeTruthy();
  });
});
