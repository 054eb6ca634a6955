import { describe, expect, it } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import type { PlannerState } from "@/planner/model/boardTypes";
import { emptyStoryRecords } from "@/story/model/records";
import { glanceGroups, glanceLabel, markersAt, markersBeyond } from "./glanceGroups";

/** Slots: Main (0 card, 1 empty), Side (2 card, 3 card), Orphan Scenes (4 card). */
function board(cards: boolean[], chapterTitles: (string | null)[], tags: (string | null)[] = []) {
  const p = createPlannerState(
    [{ id: "b", name: "B", slotIds: cards.map((c) => (c ? -1 : null)), chapterTitles }],
    "b",
    emptyStoryRecords(),
  );
  const slotChapterTags = cards.map((_, i) => tags[i] ?? null);
  return { ...p, board: { ...p.board, slotChapterTags } } as PlannerState;
}

describe("Glance groups", () => {
  it("one row per track with its filled slots, empty rows dropped", () => {
    const p = board(
      [true, false, false, false, true],
      ["Main", null, "Side", null, "Orphan Scenes"],
    );
    expect(glanceGroups(p, false).map((g) => [g.label, g.slots])).toEqual([
      ["Orphan Scenes", [4]],
      ["Main", [0]],
    ]);
  });

  it("only Orphan Scenes cards: one row labelled Orphan Scenes; no cards: no rows", () => {
    const orphan = board([false, true], ["Main", "Orphan Scenes"]);
    expect(glanceGroups(orphan, false).map((g) => g.label)).toEqual(["Orphan Scenes"]);
    expect(glanceGroups(board([false, false], ["Main", null]), false)).toEqual([]);
  });

  it("by chapter in chapter order; slots without a chapter are left out", () => {
    const p = board(
      [true, true, true, true],
      ["Main", null, null, null],
      ["Two", "One", null, "Two"],
    );
    const withOrder = { ...p, board: { ...p.board, chapterOrder: ["One", "Two"] } };
    expect(glanceGroups(withOrder, true).map((g) => [g.label, g.slots, g.trackIndex])).toEqual([
      ["One", [1], null],
      ["Two", [0, 3], null],
    ]);
  });

  it("leaves out what the filter hides", () => {
    const p = board([true, true, true], ["Main", null, null]);
    expect(glanceGroups(p, false, (i) => i !== 1)[0].slots).toEqual([0, 2]);
  });

  it("places markers at their slot and after the last one", () => {
    const m = [
      { id: "a", label: "Midpoint", color: "#f00", position: 1 },
      { id: "b", label: "", color: "#0f0", position: 5 },
    ];
    expect(markersAt(m, 1).map((x) => x.id)).toEqual(["a"]);
    expect(markersBeyond(m, 5).map((x) => x.id)).toEqual(["b"]);
    expect(glanceLabel(0)).toBe("01");
    expect(glanceLabel(11)).toBe("12");
  });
});
