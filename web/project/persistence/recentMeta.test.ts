import { describe, expect, it } from "vitest";
import { noteWords, recentMetaInSlices, recentMetaOf } from "./recentFiles";
import type { Slicer } from "./workSlices";

const board = {
  slotIds: [-2, 7, null, 8, -2],
  slotStacks: [[], [9, 10], "damaged", []],
  notes: ["<p>Three <b>short</b> words</p>", null, "&nbsp;", "one&amp;two"],
  stackNotes: [["<p>a b</p>"], "damaged", [42, "<i>c</i>"]],
};

const cases: [string, unknown, unknown][] = [
  [
    "a document",
    { planners: [board, "not a board", { notes: ["x y"] }] },
    { tracks: 3, chapters: 2, scenes: 4, words: 10 },
  ],
  [
    "its text",
    JSON.stringify({ planners: [board] }),
    { tracks: 1, chapters: 2, scenes: 4, words: 8 },
  ],
  ["a damaged text", "{ planners: [", undefined],
  ["no boards", { planners: [] }, undefined],
  ["no list of boards", { planners: "b1" }, undefined],
];

/** A slicer whose every slice is over at once, counting the turns it gives. */
const everyStep = () => {
  const s = { turns: 0 } as Slicer & { turns: number };
  s.due = () => true;
  s.turn = async () => {
    s.turns++;
  };
  return s;
};

describe("the recent-file summary", () => {
  it.each(cases)("of %s is the same counted at once or in slices", async (_, doc, expected) => {
    expect(recentMetaOf(doc)).toEqual(expected);
    const slicer = everyStep();
    expect(await recentMetaInSlices(doc, slicer)).toEqual(expected);
    // One turn before each note read, and one before the end is found.
    if (expected) expect(slicer.turns).toBeGreaterThan(4);
  });
});

describe("the summary after the text changes", () => {
  it("counts the notes as they are now", () => {
    const doc = (notes: string[]) => ({ planners: [{ slotIds: [1, 2], notes }] });
    expect(recentMetaOf(doc(["one two", "three"]))?.words).toBe(3);
    expect(recentMetaOf(doc(["one two four", "three"]))?.words).toBe(4);
    expect(recentMetaOf(doc(["one two"]))?.words).toBe(2);
    expect(recentMetaOf(doc(["one two four", "three"]))?.words).toBe(4);
  });
});

describe("a note's words in the summary", () => {
  it.each([
    ["<p>Three <b>short</b> words</p>", 3],
    ["  spaced\u00a0out\u3000words\n", 3],
    ["one&amp;two &nbsp; three", 3],
    ["an <unclosed tag stays text", 5],
    ["<p></p>&nbsp;", 0],
    ["", 0],
  ])("%j has %i", (html, n) => {
    expect(noteWords(html)).toBe(n);
  });
});
