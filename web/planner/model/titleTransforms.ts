// Bulk rewrites of the board's titles (and chapter names): numbering stripped, case changed,
// names capitalised, straight quotes curled.
import type { PlannerState } from "./boardTypes";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { escapeRegExp } from "@/writer/format";

type Transform = (text: string) => string;

const NUMBER_WORD = String.raw`(?:(?:chapter|chap|ch|part|pt|scene|sc)\.?\s*)?`;
const NUMBERING = [
  new RegExp(String.raw`^\s*${NUMBER_WORD}[(\[]\s*\d+\s*[)\]][-–—:.\s]*`, "i"),
  new RegExp(String.raw`^\s*${NUMBER_WORD}\d+[-–—:.)\s]+`, "i"),
  new RegExp(String.raw`^\s*(?:chapter|chap|ch|part|pt|scene|sc)\.?\s+\d+\s*`, "i"),
];

export const stripChapterNumbering: Transform = (text) => {
  for (const re of NUMBERING) {
    if (!re.test(text)) continue;
    const rest = text.replace(re, "").trim();
    return rest || text.trim();
  }
  return text.trim();
};

export const sentenceCase: Transform = (text) =>
  text
    .toLowerCase()
    .replace(/^(\s*)(\p{L})/u, (_, sp: string, c: string) => sp + c.toUpperCase())
    .replace(/([.!?]\s+)(\p{L})/gu, (_, p: string, c: string) => p + c.toUpperCase())
    .replace(/(?<![\p{L}\p{N}])i(?![\p{L}\p{N}])/gu, "I");

const SMALL_WORDS = new Set(
  "a an and as at but by for if in nor of on or per the to via vs with from into onto over".split(
    " ",
  ),
);

export const titleCase: Transform = (text) => {
  const parts = text.toLowerCase().split(/(\s+)/);
  const words = parts.map((w, k) => ({ w, k })).filter(({ w }) => w && !/^\s+$/.test(w));
  const first = words[0]?.k;
  const last = words[words.length - 1]?.k;
  return parts
    .map((w, k) => {
      if (!w || /^\s+$/.test(w)) return w;
      if (k !== first && k !== last && SMALL_WORDS.has(w)) return w;
      return w.charAt(0).toUpperCase() + w.slice(1);
    })
    .join("");
};

export const upperCase: Transform = (text) => text.toUpperCase();

/** Sentence case, with every character and location name (and a character's first name) in capitals. */
export function sentenceCaseWithNames(names: readonly string[]): Transform {
  const list = new Set<string>();
  for (const raw of names) {
    const n = raw.trim();
    if (n.length >= 2) list.add(n);
  }
  const ordered = [...list].sort((a, b) => b.length - a.length);
  const re = ordered.length
    ? new RegExp(
        String.raw`(?<![\p{L}\p{N}_])(?:${ordered.map(escapeRegExp).join("|")})(?![\p{L}\p{N}_])`,
        "giu",
      )
    : null;
  return (text) => {
    const s = sentenceCase(text);
    return re ? s.replace(re, (m) => m.toUpperCase()) : s;
  };
}

const OPENERS = /[\s([{‘“]/u;

export const convertSmartQuotes: Transform = (text) => {
  let out = "";
  for (let k = 0; k < text.length; k++) {
    const c = text[k];
    const prev = k > 0 ? text[k - 1] : "";
    const opens = k === 0 || OPENERS.test(prev);
    if (c === '"') out += opens ? "“" : "”";
    else if (c === "'") out += /[\p{L}\p{N}]/u.test(prev) ? "’" : opens ? "‘" : "’";
    else out += c;
  }
  return out;
};

const mapTitles = (list: (string | null)[], f: Transform) => list.map((t) => (t ? f(t) : t));
const mapNested = (
  list: (string[] | null)[] | (readonly (string | null)[] | null)[],
  f: Transform,
) => list.map((l) => (l ? l.map((t) => (t ? f(t) : t)) : l));

/** Slot and stacked-card titles, and when asked every synopsis, through f. */
export const transformTitles = boardOp((s: PlannerState, f: Transform, synopses = false) => {
  const next = pushUndo(s);
  const b = next.board;
  return {
    ...next,
    board: {
      ...b,
      slotTitles: mapTitles(b.slotTitles, f),
      stackTitles: mapNested(b.stackTitles, f) as typeof b.stackTitles,
      slotSynopses: synopses ? mapTitles(b.slotSynopses, f) : b.slotSynopses,
    },
  };
});

/**
 * Titles and every chapter name through f. Names that become equal merge: the first keeps its
 * place, colour and act, and the slot and beat lists join.
 */
export const transformTitlesAndChapters = boardOp((s: PlannerState, f: Transform) => {
  const next = pushUndo(s);
  const b = next.board;
  const rename = (c: string | null) => (c ? f(c) : c);
  const chapterOrder: string[] = [];
  for (const c of b.chapterOrder) {
    const n = f(c);
    if (!chapterOrder.includes(n)) chapterOrder.push(n);
  }
  const chapterColorMap: Record<string, string> = {};
  for (const [c, col] of Object.entries(b.chapterColorMap)) {
    const n = f(c);
    if (!(n in chapterColorMap)) chapterColorMap[n] = col;
  }
  const chapterSlotOrder: typeof b.chapterSlotOrder = {};
  for (const [c, list] of Object.entries(b.chapterSlotOrder)) {
    const n = f(c);
    chapterSlotOrder[n] = [...(chapterSlotOrder[n] ?? []), ...list];
  }
  const chapterBeatOrder: typeof b.chapterBeatOrder = {};
  for (const [c, list] of Object.entries(b.chapterBeatOrder)) {
    const n = f(c);
    chapterBeatOrder[n] = [...(chapterBeatOrder[n] ?? []), ...list];
  }
  // The act map follows the renamed chapters too, so a renamed chapter stays in its act.
  const chapterActMap: Record<string, string> = {};
  const actMap = next.chapterActMap;
  for (const c of [...b.chapterOrder, ...Object.keys(actMap)]) {
    const n = f(c);
    if (c in actMap && !(n in chapterActMap)) chapterActMap[n] = actMap[c];
  }
  return {
    ...next,
    chapterActMap,
    board: {
      ...b,
      slotTitles: mapTitles(b.slotTitles, f),
      stackTitles: mapNested(b.stackTitles, f) as typeof b.stackTitles,
      slotChapterTags: b.slotChapterTags.map(rename),
      stackChapterTags: mapNested(b.stackChapterTags, f) as typeof b.stackChapterTags,
      chapterOrder,
      chapterColorMap,
      chapterSlotOrder,
      chapterBeatOrder,
    },
  };
});

export type TitleTransform =
  | "stripChapterNumbering"
  | "sentenceCase"
  | "titleCase"
  | "upperCase"
  | "sentenceCaseWithNames"
  | "convertSmartQuotes";

const CHAPTER_TRANSFORMS: Record<string, Transform> = {
  stripChapterNumbering,
  sentenceCase,
  titleCase,
  upperCase,
};

/** One of the Edit menu's title transforms; `names` feeds sentence case with names. */
export function applyTitleTransform(
  s: PlannerState,
  kind: TitleTransform,
  names: readonly string[] = [],
): PlannerState {
  if (kind === "sentenceCaseWithNames")
    return transformTitles(s, sentenceCaseWithNames(names), true);
  if (kind === "convertSmartQuotes") return transformTitles(s, convertSmartQuotes, true);
  return transformTitlesAndChapters(s, CHAPTER_TRANSFORMS[kind]);
}
