// Find and replace across the manuscript's beats: literal, ignoring case, in every text node but
// those inside an unfilled gap.
import { GAP_CLASS, GAP_FILLED_ATTR } from "@/writer/format/gaps";
import { escapeRegExp } from "@/writer/format/escape";

export interface FindHit {
  /** Which root (beat block) holds it. */
  beat: number;
  node: Text;
  offset: number;
  length: number;
}

function inOpenGap(node: Node, root: Node): boolean {
  for (let el = node.parentElement; el && el !== root; el = el.parentElement)
    if (el.classList.contains(GAP_CLASS) && !el.hasAttribute(GAP_FILLED_ATTR)) return true;
  return false;
}

function textNodes(root: HTMLElement): Text[] {
  const out: Text[] = [];
  const w = root.ownerDocument.createTreeWalker(root, 4);
  for (let n = w.nextNode(); n; n = w.nextNode()) if (!inOpenGap(n, root)) out.push(n as Text);
  return out;
}

export function findHits(roots: readonly (HTMLElement | null)[], needle: string): FindHit[] {
  if (!needle) return [];
  const lower = needle.toLowerCase();
  const hits: FindHit[] = [];
  roots.forEach((root, beat) => {
    if (!root) return;
    for (const node of textNodes(root)) {
      const hay = node.data.toLowerCase();
      for (let at = hay.indexOf(lower); at >= 0; at = hay.indexOf(lower, at + lower.length))
        hits.push({ beat, node, offset: at, length: needle.length });
    }
  });
  return hits;
}

/** Replaces every occurrence under `root`; the number replaced. */
export function replaceAllIn(root: HTMLElement, needle: string, replacement: string): number {
  if (!needle) return 0;
  const re = new RegExp(escapeRegExp(needle), "gi");
  let n = 0;
  for (const node of textNodes(root)) {
    const next = node.data.replace(re, () => (n++, replacement));
    if (next !== node.data) node.data = next;
  }
  return n;
}

export function hitRange(h: FindHit): Range {
  const r = h.node.ownerDocument.createRange();
  r.setStart(h.node, h.offset);
  r.setEnd(h.node, Math.min(h.node.length, h.offset + h.length));
  return r;
}
