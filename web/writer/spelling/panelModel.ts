// The walk of the Spell Check panel through the misspellings of one editor, apart from its view.
import type { WordOccurrence } from "./scanner";

/** The first occurrence from `from` on whose word was not ignored, or -1 past the end. */
export function nextUnignored(
  list: readonly WordOccurrence[],
  from: number,
  ignored: ReadonlySet<string>,
): number {
  for (let i = Math.max(0, from); i < list.length; i++)
    if (!ignored.has(list[i].word.toLowerCase())) return i;
  return -1;
}

/** The first occurrence at or after a point of the document (where a change left the caret). */
export function firstAtOrAfter(
  list: readonly WordOccurrence[],
  node: Node,
  offset: number,
): number {
  const doc = node.ownerDocument ?? document;
  const point = doc.createRange();
  point.setStart(node, offset);
  for (let i = 0; i < list.length; i++) {
    const r = doc.createRange();
    r.setStart(list[i].node, list[i].offset);
    if (r.compareBoundaryPoints(Range.START_TO_START, point) >= 0) return i;
  }
  return -1;
}

/** The chosen suggestion moved by one, kept within the list. */
export const stepChoice = (chosen: number, by: number, count: number): number =>
  Math.max(0, Math.min(count - 1, chosen + by));
