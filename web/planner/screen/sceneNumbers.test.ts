import { describe, expect, it } from "vitest";
import { fixtureState } from "@/planner/model/testing/boardFixture";
import { trackGroupsOf } from "@/planner/model/slotOps";
import { sceneNumbers } from "@/planner/model/sceneNumbers";
import { cellLabel, labelsShown, trackLetters } from "./developLayout";
import type { PlannerState } from "@/planner/model/boardTypes";

const numbersOf = (s: PlannerState) => sceneNumbers(trackGroupsOf(s), s.board.slots.length);

/** The labels the Develop view draws on each lane's cells (no beat filter). */
function boardLabels(s: PlannerState): string[] {
  const groups = trackGroupsOf(s);
  const letters = trackLetters(groups);
  const out: string[] = [];
  for (const g of groups)
    g.slotIndices.forEach((slot, laneIndex) => {
      out[slot] = cellLabel({
        slot,
        laneIndex,
        letter: g.chapterIdx != null ? letters.get(g.chapterIdx) : undefined,
        labels: labelsShown(groups),
        filterActive: false,
      })!;
    });
  return out;
}

function noTracks(): PlannerState {
  const s = fixtureState(3);
  return { ...s, board: { ...s.board, chapterTitles: [null, null, null] } };
}

describe("scene numbers", () => {
  it.each([
    ["a board without tracks", noTracks(), ["01", "02", "03"]],
    [
      "Orphan Scenes before the story's first track",
      fixtureState(5, { titles: { 0: "Orphan Scenes", 1: "Track 1", 3: "Track 2" } }),
      ["01", "01", "02", "01b", "02b"],
    ],
    [
      "Orphan Scenes after an untitled lead-in",
      fixtureState(4, { titles: { 2: "Orphan Scenes" } }),
      ["01", "02", "01", "02"],
    ],
    [
      "tracks shown in the writer's order",
      { ...fixtureState(4, { titles: { 0: "A", 2: "B" } }), trackOrder: ["B", "A"] },
      ["01b", "02b", "01", "02"],
    ],
  ])("%s: every view numbers a scene as its card does", (_, s, expected) => {
    const numbers = numbersOf(s);
    expect(numbers).toEqual(expected);
    if (labelsShown(trackGroupsOf(s))) expect(numbers).toEqual(boardLabels(s));
  });
});
