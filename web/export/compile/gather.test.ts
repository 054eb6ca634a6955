import { describe, expect, it } from "vitest";
import { gapHtml } from "@/writer/format";
import {
  beatKeyOf,
  buildBoardOrder,
  buildChapters,
  compiledChapters,
  excludedTracks,
  findOpenGaps,
  totalCompiledWords,
} from "./gather";
import { smallSource } from "./testing/sources";

const keys = (c: { beats: { slotIdx: number; stackIdx: number | null }[] }) =>
  c.beats.map(beatKeyOf);

describe("gathering one small board", () => {
  it("groups by chapter in the chosen slot order; a beat tagged elsewhere is in neither", () => {
    const ch = buildChapters(smallSource());
    expect(ch.map((c) => c.name)).toEqual(["Arrival", "Departure"]);
    expect(keys(ch[0])).toEqual(["0:-1", "0:0", "1:-1"]);
    // Slot 2 has no card but its own beat still counts in chapter mode.
    expect(keys(ch[1])).toEqual(["3:-1", "2:-1"]);
    expect(ch[0].beats.map((b) => b.title)).toEqual(["The station", "Platform", "Scene 2"]);
    expect(ch[1].beats[0].title).toBe("");
    expect(ch[0].beats[2].isResearch).toBe(true);
  });

  it("takes every placed card in board order, exclusion flags ignored", () => {
    const src = smallSource({ stackChapterExclude: [[true, null], null, null, null] });
    expect(keys(buildBoardOrder(src))).toEqual(["0:-1", "0:0", "0:1", "1:-1", "3:-1"]);
    expect(keys(buildChapters(src)[0])).toEqual(["0:-1", "1:-1"]);
  });

  it("names in the chapter order that no slot carries give no chapter", () => {
    const src = smallSource({ allChapterNamesOrdered: ["Gone", "Arrival"] });
    expect(buildChapters(src).map((c) => c.name)).toEqual(["Arrival"]);
  });

  it("leaves out tracks in another style and names them with their cards", () => {
    const src = smallSource({
      chapterTitles: ["Novel", null, "Script", null],
      trackStyles: { Script: "script" },
    });
    expect(buildChapters(src).map((c) => c.name)).toEqual(["Arrival"]);
    expect(keys(buildBoardOrder(src))).toEqual(["0:-1", "0:0", "0:1", "1:-1"]);
    expect(excludedTracks(src, "book")).toEqual([{ name: "Script", style: "script", cards: 1 }]);
  });

  it("compiles only beats with words, not research and not deselected", () => {
    const ch = compiledChapters(buildChapters(smallSource()), new Set(["0:0"]));
    expect(ch.map(keys)).toEqual([["0:-1"], ["3:-1", "2:-1"]]);
    expect(totalCompiledWords(ch)).toBe(5 + 1 + 3);
    // A chapter left with only its research beat is not compiled; the next takes its number.
    const rest = compiledChapters(buildChapters(smallSource()), new Set(["0:-1", "0:0"]));
    expect(rest.map((c) => c.name)).toEqual(["Departure"]);
  });

  it("counts words and finds open gaps under the compile's gap mode", () => {
    const html = `<p>Call ${gapHtml("g1", "name")} now ${gapHtml("g2")}</p>`;
    const src = smallSource({ slotNotes: [html, null, null, null] });
    expect(buildBoardOrder(src, "label").beats[0].words).toBe(3);
    expect(buildBoardOrder(src, "omit").beats[0].words).toBe(2);
    // The default (marker) stays independent of any earlier call.
    expect(buildBoardOrder(src).beats[0].words).toBe(2);
    expect(findOpenGaps([buildBoardOrder(src)])).toEqual([
      { chapter: "Board order", scene: "The station", count: 2 },
    ]);
  });
});
