import { flattenGapsForExport, type GapExportMode } from "./gaps";
import { stripBeatIdMarker } from "./beatId";
import { htmlToPlainText, isHtmlNote, stripZeroWidth } from "./noteText";

/** A letter, combining mark or digit of any script ("é", "ß", "я" are letters). */
export const WORD_CHAR = /[\p{L}\p{M}\p{N}]/u;

/** Words: runs of letters, marks and digits, joined by inner apostrophes or hyphens. */
export const WORD_RE = /[\p{L}\p{M}\p{N}]+(?:['’\-‐][\p{L}\p{M}\p{N}]+)*/gu;

export function isWordChar(ch: string | null | undefined): boolean {
  return !!ch && WORD_CHAR.test(ch);
}

/** The words of a text, in order (for spelling, mentions and word lists). */
export function wordsOf(text: string | null | undefined): string[] {
  return text ? (stripZeroWidth(text).match(WORD_RE) ?? []) : [];
}

/**
 * Words of a plain text: pieces between white space (no-break space included) that hold at least
 * one letter or digit, so a lone dash or ellipsis is not a word.
 */
export function countWords(text: string | null | undefined): number {
  if (!text) return 0;
  let n = 0;
  for (const piece of stripZeroWidth(text).split(/\s+/)) if (piece && WORD_CHAR.test(piece)) n++;
  return n;
}

const CACHE_MAX = 8000;
const cache = new Map<string, number>();

/**
 * The program's one word count of a beat text. HTML is read as the export reads it: beat-id
 * marker removed, gaps flattened (open gaps left out unless `gapMode` says otherwise), tags
 * dropped with paragraph and line breaks as word boundaries, entities decoded.
 */
export function countNoteWords(
  note: string | null | undefined,
  gapMode: GapExportMode = "omit",
): number {
  if (!note) return 0;
  const key = gapMode + "\u0000" + note;
  const hit = cache.get(key);
  if (hit !== undefined) return hit;
  const n = isHtmlNote(note)
    ? countWords(htmlToPlainText(flattenGapsForExport(stripBeatIdMarker(note), gapMode)))
    : countWords(note);
  if (cache.size >= CACHE_MAX) cache.clear();
  cache.set(key, n);
  return n;
}
