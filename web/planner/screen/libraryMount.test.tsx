import { describe, expect, it } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { addMarkerAtEnd, markerId } from "./libraryMount";

describe("starter bar marker", () => {
  it("adds a Day 1 marker after the last slot, with an id of its time and a random suffix", () => {
    const s = fixtureState(3);
    const next = addMarkerAtEnd(s, "#ef4444", "m-1-abc");
    expect(next.board.storyMarkers.at(-1)).toEqual({
      id: "m-1-abc",
      label: "Day 1",
      color: "#ef4444",
      position: s.board.slots.length,
    });
    expect(next.board.storyMarkers.length).toBe(s.board.storyMarkers.length + 1);
    expect(markerId(1700000000000)).toMatch(/^m-1700000000000-[0-9a-z]+$/);
  });
});
