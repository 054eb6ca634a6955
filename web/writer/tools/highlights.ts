// Working highlights in the live editor: sense words and character names. Both are wrappers
// only; the writer's cleaning step removes them before any save.
import { isSenseWord, SENSE_COLORS, type Sense } from "@/writer/format/senses";

export const SENSE_HI = "sense-hi";
export const CHAR_HI = "char-hi";

function textNodes(root: Element, skip: (el: Element) => boolean): Text[] {
  const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const out: Text[] = [];
  outer: for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    for (let el = n.parentElement; el && el !== root; el = el.parentElement)
      if (skip(el)) continue outer;
    out.push(n as Text);
  }
  return out;
}

/** Replaces every wrapper of the class by its content. */
export function unwrapAll(root: Element, cls: string): void {
  const list = [...root.querySelectorAll(`span.${cls}`)];
  for (const el of list) el.replaceWith(...el.childNodes);
  if (list.length) root.normalize();
}

function wrap(node: Text, start: number, end: number, cls: string): HTMLSpanElement {
  const doc = node.ownerDocument;
  const tail = node.splitText(start);
  tail.splitText(end - start);
  const span = doc.createElement("span");
  span.className = cls;
  tail.replaceWith(span);
  span.appendChild(tail);
  return span;
}

/** Wraps every word of the sense; returns the wrappers in document order. */
export function highlightSense(root: Element, sense: Sense): HTMLSpanElement[] {
  unwrapAll(root, SENSE_HI);
  const out: HTMLSpanElement[] = [];
  const nodes = textNodes(root, (el) => el.classList.contains(SENSE_HI));
  for (const node of nodes.reverse()) {
    const hits = [...node.data.matchAll(/[\p{L}']+/gu)].filter((m) =>
      isSenseWord(m[0].toLowerCase(), sense),
    );
    for (const m of hits.reverse()) {
      const span = wrap(node, m.index!, m.index! + m[0].length, SENSE_HI);
      span.style.background = SENSE_COLORS[sense].bg;
      span.style.borderRadius = "2px";
      span.style.padding = "0 1px";
      out.unshift(span);
    }
  }
  return out;
}

/** Marks the current sense word: stronger background and an outline; the others plain again. */
export function paintSenseCurrent(list: HTMLElement[], idx: number, sense: Sense): void {
  const c = SENSE_COLORS[sense];
  list.forEach((el, i) => {
    el.style.background = i === idx ? c.bgActive : c.bg;
    el.style.outline = i === idx ? `1px solid ${c.outline}` : "";
  });
}

const escapeRe = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** Wraps every whole-word, case-insensitive mention of the names; returns the count. */
export function highlightNames(root: Element, names: readonly string[]): number {
  unwrapAll(root, CHAR_HI);
  const list = names.map((n) => n.trim()).filter(Boolean);
  if (!list.length) return 0;
  const re = new RegExp(
    `(?<![\\p{L}\\p{N}_])(?:${list.map(escapeRe).join("|")})(?![\\p{L}\\p{N}_])`,
    "giu",
  );
  let n = 0;
  for (const node of textNodes(
    root,
    (el) => el.classList.contains(CHAR_HI) || el.tagName === "MARK",
  )) {
    const hits = [...node.data.matchAll(re)];
    for (const m of hits.reverse()) {
      wrap(node, m.index!, m.index! + m[0].length, CHAR_HI);
      n++;
    }
  }
  return n;
}
