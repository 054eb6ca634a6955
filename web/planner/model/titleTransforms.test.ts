import { describe, expect, it } from "vitest";
import { fixtureState } from "./testing/boardFixture";
import {
  applyTitleTransform,
  convertSmartQuotes,
  sentenceCase,
  sentenceCaseWithNames,
  stripChapterNumbering,
  titleCase,
} from "./titleTransforms";
import { undo } from "./undo";

describe("title transforms", () => {
  it.each([
    ["Chapter 3: The Storm", "The Storm"],
    ["(12) Night", "Night"],
    ["12", "12"],
    ["ch. 4 - Dawn", "Dawn"],
    ["Part [2] — Arrival", "Arrival"],
    ["Scene 7 The Road", "The Road"],
    ["  1. Opening  ", "Opening"],
    ["Chapterhouse", "Chapterhouse"],
  ])("strip numbering: %s → %s", (from, to) => {
    expect(stripChapterNumbering(from)).toBe(to);
  });

  it.each([
    [sentenceCase, "THE STORM. then i ran! away", "The storm. Then I ran! Away"],
    [titleCase, "the return of the king", "The Return of the King"],
    [titleCase, "a  tale  of", "A  Tale  Of"],
    [convertSmartQuotes, `"Hi," she said. 'Don't'`, "“Hi,” she said. ‘Don’t’"],
    [convertSmartQuotes, `("x") ['y']`, "(“x”) [‘y’]"],
  ])("%o: %s", (f, from, to) => {
    expect(f(from)).toBe(to);
  });

  it("capitalises names as whole words, longest first, with their characters escaped", () => {
    const f = sentenceCaseWithNames(["Ann Lee", "Ann", "K.", "St. Ives (old)", "x"]);
    expect(f("ANN LEE meets anne at st. ives (old) by k.")).toBe(
      "ANN LEE meets anne at ST. IVES (OLD) by K.",
    );
  });
});

describe("board title transforms", () => {
  const board = () => {
    const s = fixtureState(4, { stacks: [1, 0, 0, 0] });
    const b = s.board;
    b.slotTitles = ["Chapter 1: Rain", null, "ch 2 - Sun", "plain"];
    b.stackTitles = [["Scene 3: Wind"], null, null, null];
    b.slotSynopses = ['"hi"', null, null, null];
    b.slotChapterTags = ["1. Arrival", "Arrival", null, null];
    b.stackChapterTags = [["1. Arrival"], null, null, null];
    b.chapterOrder = ["1. Arrival", "Arrival"];
    b.chapterColorMap = { "1. Arrival": "#f00", Arrival: "#0f0" };
    b.chapterSlotOrder = { "1. Arrival": [0], Arrival: [1] };
    b.chapterBeatOrder = { "1. Arrival": [{ slotIdx: 0, stackIdx: 0 }] };
    return { ...s, chapterActMap: { "1. Arrival": "Act 2", Arrival: "Act 1" } };
  };

  it("renames titles and chapters, merging equal names into the first", () => {
    const a = applyTitleTransform(board(), "stripChapterNumbering");
    expect(a.board.slotTitles).toEqual(["Rain", null, "Sun", "plain"]);
    expect(a.board.stackTitles[0]).toEqual(["Wind"]);
    expect(a.board.slotChapterTags.slice(0, 2)).toEqual(["Arrival", "Arrival"]);
    expect(a.board.chapterOrder).toEqual(["Arrival"]);
    expect(a.board.chapterColorMap).toEqual({ Arrival: "#f00" });
    expect(a.board.chapterSlotOrder).toEqual({ Arrival: [0, 1] });
    expect(a.chapterActMap).toEqual({ Arrival: "Act 2" });
    expect(a.board.chapterTitles[0]).toBe("Track 1");
    expect(undo(a).state.board.slotTitles[0]).toBe("Chapter 1: Rain");
  });

  it("smart quotes reach the synopses but not the chapters", () => {
    const a = applyTitleTransform(board(), "convertSmartQuotes");
    expect(a.board.slotSynopses[0]).toBe("“hi”");
    expect(a.board.chapterOrder).toEqual(["1. Arrival", "Arrival"]);
  });
});
