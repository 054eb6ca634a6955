// Range work in the live editor shared by tagging and Micro-Revision: whether a range stays in
// one paragraph, wrapping it in a marker, and finding a sentence's own occurrence.
import { mintMarkerIid } from "@/writer/format/markers";
import type { MarkerType } from "@/writer/format/markers";
import { topBlockOf } from "@/writer/editor/editorDom";

export interface MarkerItem {
  id: string;
  label: string;
  color?: string | null;
  subtype?: string | null;
}

/** True when the range lies inside one paragraph of the editor (or one loose run of text). */
export function rangeInOneBlock(root: HTMLElement, r: Range): boolean {
  if (!root.contains(r.startContainer) || !root.contains(r.endContainer)) return false;
  if (r.startContainer === root || r.endContainer === root) return false;
  const a = topBlockOf(root, r.startContainer);
  return a ? a === topBlockOf(root, r.endContainer) : r.startContainer === r.endContainer;
}

/**
 * Wraps the range in a tagged-text marker. Within one paragraph it wraps even across bold or
 * italic runs (the formatting moves inside the marker); across paragraphs it refuses (null).
 */
export function wrapInMarker(
  root: HTMLElement,
  r: Range,
  type: MarkerType,
  item: MarkerItem,
): HTMLSpanElement | null {
  if (r.collapsed || !rangeInOneBlock(root, r)) return null;
  const doc = root.ownerDocument;
  const span = doc.createElement("span");
  span.className = `beat-marker bm-${type}`;
  span.setAttribute("data-bm-type", type);
  span.setAttribute("data-bm-id", item.id);
  span.setAttribute("data-bm-label", item.label);
  if (item.color) span.setAttribute("data-bm-color", item.color);
  span.setAttribute("data-bm-iid", mintMarkerIid());
  span.appendChild(r.extractContents());
  r.insertNode(span);
  // Empty text or elements left at the cut edges are tidied away.
  for (const side of [span.previousSibling, span.nextSibling])
    if (side && !side.textContent && side.nodeType === 1 && !(side as Element).matches("br,img"))
      side.parentNode?.removeChild(side);
  return span;
}

/** Replaces the marker with that instance id by its content; true when one was found. */
export function unwrapMarker(root: Element, iid: string): boolean {
  const m = [...root.querySelectorAll("span.beat-marker")].find(
    (el) => el.getAttribute("data-bm-iid") === iid,
  );
  if (!m) return false;
  m.replaceWith(...m.childNodes);
  root.normalize();
  return true;
}

function textNodes(root: Element): Text[] {
  const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const out: Text[] = [];
  for (let n = walker.nextNode(); n; n = walker.nextNode()) out.push(n as Text);
  return out;
}

/**
 * The range of the k-th occurrence (from 0) of a sentence, when that occurrence lies inside one
 * text node; null when it spans formatting, a marker or a gap, or is gone. `total` occurrences
 * of the sentence in the rendered text must all be found in single text nodes, or the count
 * would point at the wrong one.
 */
export function sentenceRange(
  root: Element,
  sentence: string,
  k: number,
  total: number,
): Range | null {
  if (!sentence) return null;
  const hits: { node: Text; at: number }[] = [];
  for (const node of textNodes(root))
    for (let at = node.data.indexOf(sentence); at >= 0; at = node.data.indexOf(sentence, at + 1))
      hits.push({ node, at });
  if (hits.length !== total || !hits[k]) return null;
  const r = root.ownerDocument.createRange();
  r.setStart(hits[k].node, hits[k].at);
  r.setEnd(hits[k].node, hits[k].at + sentence.length);
  return r;
}

/** How many times the sentence occurs in the text, and which of those sentence `i` is. */
export function occurrenceOf(
  sentences: readonly string[],
  i: number,
): { k: number; total: number } {
  const s = sentences[i];
  let k = 0;
  let total = 0;
  sentences.forEach((x, j) => {
    if (x !== s) return;
    if (j < i) k++;
    total++;
  });
  return { k, total };
}
