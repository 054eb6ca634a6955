import { describe, expect, it } from "vitest";
import type { TrackGroup } from "@/planner/model/boardState";
import { boardWidth, cellLabel, labelsShown, trackLetters } from "./developLayout";

const g = (chapterIdx: number | null, title: string | null, slots: number[]): TrackGroup => ({
  chapterIdx,
  title,
  slotIndices: slots,
  isCollapsed: false,
});

describe("Develop view labels", () => {
  it("shows no labels on a board whose only track is untitled", () => {
    expect(labelsShown([g(null, null, [0, 1, 2])])).toBe(false);
    expect(labelsShown([g(0, "Main", [0, 1, 2])])).toBe(true);
  });

  it("gives titled tracks letters; the ninth gets its number", () => {
    const groups = [
      g(0, "Orphan Scenes", [0]),
      ...Array.from({ length: 9 }, (_, k) => g(k + 1, `T${k}`, [k + 1])),
    ];
    const letters = trackLetters(groups);
    expect([letters.get(1), letters.get(2), letters.get(8), letters.get(9)]).toEqual([
      "",
      "b",
      "h",
      "9",
    ]);
    expect(
      cellLabel({
        slot: 9,
        laneIndex: 0,
        letter: letters.get(9),
        labels: true,
        filterActive: false,
      }),
    ).toBe("019");
    expect(
      cellLabel({ slot: 6, laneIndex: 2, letter: "b", labels: true, filterActive: true }),
    ).toBe("07");
    expect(
      cellLabel({ slot: 6, laneIndex: 2, letter: "b", labels: false, filterActive: false }),
    ).toBe(null);
  });

  it("widens the board by markers and fanned stacks", () => {
    const groups = [g(0, "A", [0, 1, 2]), g(3, "B", [3, 4])];
    const markers = [{ id: "m", label: "", color: "", position: 1 }];
    expect(boardWidth({ groups, slotCount: 5, markers, fanned: [0], stackLength: () => 2 })).toBe(
      600 + 28 + 16 + 8 + 400,
    );
  });
});
