import { describe, expect, it } from "vitest";
import { buildUsageIndex } from "./cardUsage";

const boards = (planners: unknown) => JSON.stringify({ planners, activeId: "b1" });

describe("card usage index", () => {
  it("lists scene cards of all slots before stacked cards, board by board", () => {
    const index = buildUsageIndex(
      boards([
        {
          id: "b1",
          name: "Draft",
          slotIds: [null, 7, null, 42],
          titles: ["", "Opening", null, "Turn"],
          slotStacks: [null, null, null, [42, null, 7]],
        },
        { id: "b2", name: "Alt", slotIds: [42], titles: [] },
      ]),
    );
    expect(index.get(42)).toEqual([
      { plannerId: "b1", plannerName: "Draft", slotIndex: 3, slotTitle: "Turn" },
      { plannerId: "b1", plannerName: "Draft", slotIndex: 3, slotTitle: "Turn" },
      { plannerId: "b2", plannerName: "Alt", slotIndex: 0, slotTitle: null },
    ]);
    expect(index.get(7)?.map((u) => u.slotIndex)).toEqual([1, 3]);
    expect(index.get(99)).toBeUndefined();
  });

  it.each([[null], ["not json"], [JSON.stringify({ planners: "x" })], [JSON.stringify(null)]])(
    "%s gives an empty index",
    (raw) => {
      expect(buildUsageIndex(raw).size).toBe(0);
    },
  );
});
