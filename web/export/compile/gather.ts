// Which beats of a board go into the manuscript, in which order and under which chapter.
import { countNoteWords, countOpenGapsInHtml, type GapExportMode } from "@/writer/format";
import type { WritingStyle } from "@/writer/format";
import type { CompileBeat, CompileChapter, CompileSource } from "./types";

/** The style of every slot: its track's style, else the board's. */
function slotStyles(src: CompileSource): WritingStyle[] {
  let style = src.boardStyle;
  return src.slotNotes.map((_, i) => {
    const title = src.chapterTitles[i];
    if (title != null) style = src.trackStyles[title] ?? src.boardStyle;
    return style;
  });
}

const inStyle = (src: CompileSource) => {
  const styles = slotStyles(src);
  return (slot: number) => styles[slot] === src.boardStyle;
};

function beatOf(
  src: CompileSource,
  slot: number,
  stack: number | null,
  gapMode: GapExportMode,
): CompileBeat {
  const title = stack === null ? src.slotTitles[slot] : src.stackTitles[slot]?.[stack];
  const html = (stack === null ? src.slotNotes[slot] : src.stackNotes[slot]?.[stack]) ?? "";
  const mode = stack === null ? src.slotModes[slot] : src.stackModes[slot]?.[stack];
  return {
    slotIdx: slot,
    stackIdx: stack,
    title: title ?? (stack === null ? `Scene ${slot + 1}` : `Beat ${stack + 1}`),
    html,
    isResearch: mode === "research",
    words: countNoteWords(html, gapMode),
  };
}

const stackPositions = (src: CompileSource, slot: number) =>
  (src.stackHasCard[slot] ?? []).flatMap((has, k) => (has ? [k] : []));

/**
 * The slots tagged with a chapter, in the chapter's own order: the slots of `chapterSlotOrder`
 * that still carry the tag first, then the other tagged slots in slot order.
 */
export function chapterSlots(
  src: {
    slotChapterTags: readonly (string | null)[];
    chapterSlotOrder: Readonly<Record<string, readonly number[]>>;
  },
  name: string,
): number[] {
  const slots = src.slotChapterTags.flatMap((t, i) => (t === name ? [i] : []));
  const chosen = (src.chapterSlotOrder[name] ?? []).filter(
    (s, at, all) => slots.includes(s) && all.indexOf(s) === at,
  );
  return [...chosen, ...slots.filter((s) => !chosen.includes(s))];
}

/** The chapters in manuscript order; a chapter without beats is left out. */
export function buildChapters(
  src: CompileSource,
  gapMode: GapExportMode = "marker",
): CompileChapter[] {
  const keep = inStyle(src);
  const out: CompileChapter[] = [];
  for (const name of src.allChapterNamesOrdered) {
    const beats: CompileBeat[] = [];
    for (const slot of chapterSlots(src, name).filter(keep)) {
      beats.push(beatOf(src, slot, null, gapMode));
      for (const k of stackPositions(src, slot)) {
        const tag = src.stackChapterTags[slot]?.[k];
        if ((tag && tag !== name) || src.stackChapterExclude[slot]?.[k] === true) continue;
        beats.push(beatOf(src, slot, k, gapMode));
      }
    }
    if (beats.length) out.push({ name, beats });
  }
  return out;
}

/** One group without a name holding every placed card's beat in board order. */
export function buildBoardOrder(
  src: CompileSource,
  gapMode: GapExportMode = "marker",
): CompileChapter {
  const keep = inStyle(src);
  const beats: CompileBeat[] = [];
  src.slotNotes.forEach((_, slot) => {
    if (!keep(slot)) return;
    if (src.slotHasCard[slot]) beats.push(beatOf(src, slot, null, gapMode));
    for (const k of stackPositions(src, slot)) beats.push(beatOf(src, slot, k, gapMode));
  });
  return { name: null, beats };
}

export interface ExcludedTrack {
  name: string;
  style: WritingStyle;
  cards: number;
}

/** The tracks whose style differs from `style`, in board order, with their placed cards. */
export function excludedTracks(src: CompileSource, style: WritingStyle): ExcludedTrack[] {
  const out: ExcludedTrack[] = [];
  let current: ExcludedTrack | null = null;
  src.chapterTitles.forEach((title, i) => {
    if (title != null) {
      const s = src.trackStyles[title] ?? src.boardStyle;
      current = s !== style ? { name: title, style: s, cards: 0 } : null;
      if (current) out.push(current);
    }
    if (current && src.slotHasCard[i]) current.cards++;
  });
  return out;
}

/** The deselection key of a beat: "<slot>:<stack>", −1 for a scene beat. */
export const beatKeyOf = (b: { slotIdx: number; stackIdx: number | null }): string =>
  `${b.slotIdx}:${b.stackIdx ?? -1}`;

/** What is compiled: beats not research, not deselected and with words; empty chapters dropped. */
export function compiledChapters(
  chapters: CompileChapter[],
  deselected: ReadonlySet<string> = new Set(),
): CompileChapter[] {
  return chapters
    .map((c) => ({
      ...c,
      beats: c.beats.filter((b) => !b.isResearch && b.words > 0 && !deselected.has(beatKeyOf(b))),
    }))
    .filter((c) => c.beats.length > 0);
}

export const totalCompiledWords = (chapters: CompileChapter[]): number =>
  chapters.reduce((n, c) => n + c.beats.reduce((m, b) => m + b.words, 0), 0);

export interface OpenGap {
  chapter: string;
  scene: string;
  count: number;
}

export function findOpenGaps(chapters: CompileChapter[]): OpenGap[] {
  const out: OpenGap[] = [];
  for (const c of chapters)
    for (const b of c.beats) {
      if (b.isResearch) continue;
      const count = countOpenGapsInHtml(b.html);
      if (count > 0)
        out.push({ chapter: c.name ?? "Board order", scene: b.title || "Untitled scene", count });
    }
  return out;
}
