// Find and replace in the live editor: matches are numbered marks that the writer's cleaning step
// removes before any save. Unfilled gaps are never searched or replaced; filled ones are text.
import { GAP_CLASS, GAP_FILLED_ATTR } from "@/writer/format/gaps";

export const FIND_CLASS = "find-hi";
export const FIND_CURRENT = "find-hi-current";

const escapeRe = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

function insideOpenGap(n: Node, root: Element): boolean {
  for (let el = n.parentElement; el && el !== root; el = el.parentElement)
    if (el.classList.contains(GAP_CLASS) && !el.hasAttribute(GAP_FILLED_ATTR)) return true;
  return false;
}

function textNodes(root: Element, skip: (n: Node) => boolean): Text[] {
  const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const out: Text[] = [];
  for (let n = walker.nextNode(); n; n = walker.nextNode()) if (!skip(n)) out.push(n as Text);
  return out;
}

const inMark = (n: Node, root: Element) => {
  for (let el = n.parentElement; el && el !== root; el = el.parentElement)
    if (el.tagName === "MARK") return true;
  return false;
};

export const findMarks = (root: Element): HTMLElement[] =>
  [...root.querySelectorAll<HTMLElement>(`mark.${FIND_CLASS}, mark.${FIND_CURRENT}`)].sort(
    (a, b) => Number(a.dataset.findIdx) - Number(b.dataset.findIdx),
  );

/** Unwraps every find mark, joining the text back together. */
export function clearFind(root: Element): void {
  for (const m of findMarks(root))
    m.replaceWith(root.ownerDocument.createTextNode(m.textContent ?? ""));
  root.normalize();
}

/** Marks every literal, case-insensitive match of the query; returns the count. */
export function markMatches(root: Element, query: string): number {
  clearFind(root);
  if (!query.trim()) return 0;
  const re = new RegExp(escapeRe(query), "gi");
  let idx = 0;
  const nodes = textNodes(root, (n) => inMark(n, root) || insideOpenGap(n, root));
  const doc = root.ownerDocument;
  for (const node of nodes) {
    const text = node.data;
    const hits = [...text.matchAll(re)];
    if (!hits.length) continue;
    const frag = doc.createDocumentFragment();
    let at = 0;
    for (const h of hits) {
      const start = h.index!;
      if (start > at) frag.appendChild(doc.createTextNode(text.slice(at, start)));
      const mark = doc.createElement("mark");
      mark.className = FIND_CLASS;
      mark.dataset.findIdx = String(idx++);
      mark.textContent = h[0];
      frag.appendChild(mark);
      at = start + h[0].length;
    }
    if (at < text.length) frag.appendChild(doc.createTextNode(text.slice(at)));
    node.replaceWith(frag);
  }
  return idx;
}

/** Makes match `idx` the current one and returns its mark. */
export function setCurrentMatch(root: Element, idx: number): HTMLElement | null {
  let cur: HTMLElement | null = null;
  for (const m of findMarks(root)) {
    const on = Number(m.dataset.findIdx) === idx;
    m.className = on ? FIND_CURRENT : FIND_CLASS;
    if (on) cur = m;
  }
  return cur;
}

export const stepMatch = (current: number, count: number, dir: 1 | -1): number =>
  count ? (current + dir + count) % count : -1;

/**
 * Selects the current match's text in the editor so a replacement can go through the editor's
 * own insert command (and so through its input pipeline). Returns false without a match.
 */
export function selectMatch(root: Element, idx: number): boolean {
  const m = findMarks(root).find((x) => Number(x.dataset.findIdx) === idx);
  if (!m) return false;
  const doc = root.ownerDocument;
  const text = doc.createTextNode(m.textContent ?? "");
  m.replaceWith(text);
  const sel = doc.getSelection();
  if (!sel) return false;
  const r = doc.createRange();
  r.selectNodeContents(text);
  sel.removeAllRanges();
  sel.addRange(r);
  return true;
}

/**
 * Replaces every occurrence outside unfilled gaps by `replacement`, in place; returns the count.
 * The caller runs the input pipeline afterwards, so the result is saved like an edit.
 */
export function replaceAllMatches(root: Element, query: string, replacement: string): number {
  clearFind(root);
  if (!query.trim()) return 0;
  const re = new RegExp(escapeRe(query), "gi");
  let n = 0;
  for (const node of textNodes(root, (x) => insideOpenGap(x, root))) {
    const next = node.data.replace(re, () => {
      n++;
      return replacement;
    });
    if (next !== node.data) node.data = next;
  }
  return n;
}
