// Small compile sources and options shared by the writer tests and the consumer checks.
import { emptyCompileMeta } from "../matter";
import type { CompileChapter, CompileOptions, CompileSource } from "../types";

const ID = (n: number) => `0000000${n}-aaaa-4bbb-8ccc-${String(n).padStart(12, "0")}`;
export const withId = (n: number, html: string) =>
  `<span data-beat-id="${ID(n)}" style="display:none"></span>${html}`;

/** Four slots in two chapters plus a stacked beat tagged elsewhere and a research beat. */
export function smallSource(over: Partial<CompileSource> = {}): CompileSource {
  return {
    allChapterNamesOrdered: ["Arrival", "Departure"],
    chapterSlotOrder: { Departure: [3, 2] },
    slotChapterTags: ["Arrival", "Arrival", "Departure", "Departure"],
    stackChapterTags: [[null, "Departure"], null, null, null],
    stackChapterExclude: [null, null, null, null],
    slotTitles: ["The station", null, "The train", ""],
    stackTitles: [["Platform", "Stray"], null, null, null],
    slotNotes: [
      "<p>She stepped off the train.</p>",
      "<p>Research only.</p>",
      "<p>The whistle <b>blew</b>.</p>",
      "<p>Gone.</p>",
    ],
    stackNotes: [["<p>Rain on the platform.</p>", "<p>Lost beat.</p>"], null, null, null],
    slotHasCard: [true, true, false, true],
    stackHasCard: [[true, true], null, null, null],
    slotModes: ["writing", "research", null, "writing"],
    stackModes: [["writing", "writing"], null, null, null],
    chapterTitles: ["Novel", null, null, null],
    boardStyle: "book",
    trackStyles: {},
    ...over,
  };
}

const beat = (slotIdx: number, html: string, title = `Scene ${slotIdx + 1}`, words = 5) => ({
  slotIdx,
  stackIdx: null,
  title,
  html,
  isResearch: false,
  words,
});

export const PROSE_CHAPTERS: CompileChapter[] = [
  {
    name: "Arrival",
    beats: [
      beat(0, withId(1, "<p>She stepped off the <i>night</i> train.</p><p>Nobody waited.</p>")),
      beat(1, withId(2, "<p>The clock said & <u>midnight</u>.</p>")),
    ],
  },
  { name: "Departure", beats: [beat(2, withId(3, "<p>At dawn she left <b>alone</b>.</p>"))] },
];

export const SCREENPLAY_CHAPTERS: CompileChapter[] = [
  {
    name: "Opening",
    beats: [
      beat(
        0,
        withId(
          4,
          '<p class="s-slug">int. kitchen - day</p><p class="s-action">Rain hammers the window.</p>' +
            '<p class="s-char">Mara</p><p class="s-paren">beat</p><p class="s-dial">We leave tonight.</p>' +
            '<p class="s-action">She packs.</p><p class="s-dial">All of it.</p><p class="s-trans">cut to:</p>',
        ),
      ),
    ],
  },
];

export function options(over: Partial<CompileOptions> = {}): CompileOptions {
  return {
    title: "Night Train",
    meta: {
      ...emptyCompileMeta(),
      author: "Ann Other Writer",
      contact: "Ann Writer\nann@example.org",
    },
    writingStyle: "book",
    chapters: PROSE_CHAPTERS,
    watermark: null,
    ...over,
  };
}
