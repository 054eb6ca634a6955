// A small board for the manuscript view's tests: two chapters, a scene with stacked beats, one
// beat tagged with the other chapter and one left out.
import type { ManuscriptSource } from "./beatList";

export function sampleSource(over: Partial<ManuscriptSource> = {}): ManuscriptSource {
  return {
    allChapterNamesOrdered: ["Arrival", "Storm"],
    chapterSlotOrder: { Arrival: [2, 0] },
    slotNotes: [
      "<p>The ship came in.</p>",
      "plain line one\nline two",
      "<p>Fog &amp; salt.</p>",
      null,
    ],
    slotTitles: ["Harbour", null, "Fog", null],
    slotChapterTags: ["Arrival", "Storm", "Arrival", null],
    stackNotes: [["<p>She waited.</p>", "<p>Bells.</p>", "<p>Out.</p>"], null, null, null],
    stackTitles: [["Waiting", null, "Cut"], null, null, null],
    stackChapterTags: [[null, "Storm", null], null, null, null],
    stackChapterExclude: [[null, null, true], null, null, null],
    stackHasCard: [[true, true, true], null, null, null],
    slotPovChars: ["Mara", null, null, null],
    stackPovChars: [["Ilse", null, null], null, null, null],
    slotSynopses: [null, "The storm breaks.", null, null],
    ...over,
  };
}
