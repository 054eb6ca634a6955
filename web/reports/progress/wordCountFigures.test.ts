import { describe, expect, it } from "vitest";
import {
  byTrack,
  projectProgress,
  selectionTotal,
  targetTotal,
  writtenTotal,
} from "./wordCountFigures";

const inputs = {
  slotModes: [null, "research", null],
  slotWordCounts: [500, 900, null],
  stackWordCounts: [[100, null], null, [200]],
  slotActualWordCounts: [300, 700, null],
  stackActualWordCounts: [[50, null], null, [25]],
};

describe("word count figures", () => {
  it("leaves research slots out of the total, the target and their track", () => {
    expect([writtenTotal(inputs), targetTotal(inputs)]).toEqual([375, 800]);
    const tracks = [
      { chapterIdx: null, title: null, slotIndices: [0] },
      { chapterIdx: 1, title: "", slotIndices: [1, 2] },
    ];
    expect(byTrack(inputs, tracks)).toEqual([{ title: "Untitled", actual: 25, target: 200 }]);
    expect(selectionTotal(inputs, [0, 1])).toBe(1050);
  });

  it.each([
    [0, 1000, null],
    [500, null, null],
    [250, 1000, { p: 25, done: false, toGo: 750 }],
    [1200, 1000, { p: 100, done: true, toGo: -200 }],
  ])("progress of %i against %s", (w, t, out) => expect(projectProgress(w, t)).toEqual(out));
});
