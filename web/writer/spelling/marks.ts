// Inline spelling marks: one range per misspelt word near the visible part of the page, drawn
// through the CSS highlight interface under the name "qx-spell". Without that interface there
// are no marks at all.
import { occurrenceRange, scanWords, type WordOccurrence } from "./scanner";
import type { Checker } from "./dictionaryStore";

export const SPELL_HIGHLIGHT = "qx-spell";

export const SPELL_MARK_CSS = `::highlight(qx-spell){text-decoration:underline wavy #e5484d 1px;text-decoration-skip-ink:none;background-color:rgba(229,72,77,0.08)}
::highlight(qx-selection){background-color:rgba(148,163,184,0.55)}`;

interface HighlightRegistry {
  set(name: string, h: unknown): void;
  delete(name: string): void;
}

function registry(): { reg: HighlightRegistry; make: (...r: Range[]) => unknown } | null {
  const css = (globalThis as { CSS?: { highlights?: HighlightRegistry } }).CSS;
  const H = (globalThis as { Highlight?: new (...r: Range[]) => unknown }).Highlight;
  return css?.highlights && H ? { reg: css.highlights, make: (...r) => new H(...r) } : null;
}

export const canMarkSpelling = (): boolean => registry() !== null;

/** The misspelt words under the roots, in document order. */
export function misspellings(roots: readonly Node[], checker: Checker): WordOccurrence[] {
  return roots.flatMap((r) => scanWords(r).filter((o) => !checker.correct(o.word)));
}

/**
 * The words whose element lies on the window or within `margin` pixels of it. Only these are
 * drawn: the engine lays out every drawn mark again after each edit anywhere in the page, so a
 * long beat with many marks would slow every keystroke.
 */
export function wordsNearView(
  words: readonly WordOccurrence[],
  margin = window.innerHeight,
): WordOccurrence[] {
  const top = -margin;
  const bottom = window.innerHeight + margin;
  const near = new Map<Element, boolean>();
  return words.filter((o) => {
    const el = o.node.parentElement;
    if (!el) return false;
    let v = near.get(el);
    if (v === undefined) {
      const r = el.getBoundingClientRect();
      v = r.bottom >= top && r.top <= bottom;
      near.set(el, v);
    }
    return v;
  });
}

/** Draws the marks of these words, replacing the previous set. */
export function setSpellMarks(words: readonly WordOccurrence[]): void {
  const h = registry();
  if (!h) return;
  h.reg.set(SPELL_HIGHLIGHT, h.make(...words.map(occurrenceRange)));
}

export function clearSpellMarks(): void {
  registry()?.reg.delete(SPELL_HIGHLIGHT);
}

/** The misspelt word under a point, if any. */
export function misspellingAt(
  words: readonly WordOccurrence[],
  x: number,
  y: number,
): WordOccurrence | null {
  for (const o of words) {
    if (!o.node.isConnected) continue;
    for (const rect of occurrenceRange(o).getClientRects())
      if (x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom) return o;
  }
  return null;
}

/** Replaces the word through the editor's insert-text command, so it is an ordinary edit; a
 * refused command edits the text node itself. */
export function replaceOccurrence(o: WordOccurrence, replacement: string): void {
  const range = occurrenceRange(o);
  const sel = window.getSelection();
  sel?.removeAllRanges();
  sel?.addRange(range);
  let done = false;
  try {
    done = document.execCommand("insertText", false, replacement);
  } catch {
    done = false;
  }
  if (!done) o.node.replaceData(o.offset, o.word.length, replacement);
}
