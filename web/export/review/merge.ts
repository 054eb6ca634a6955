// Writes a returned beat's tracked changes into a live note. The note is walked the way the
// export made paragraphs of it, each character remembered where it sits in the live HTML, so
// line breaks, empty paragraphs, list items and headings never shift later changes.
import {
  escapeHtml,
  GAP_FILLED_ATTR,
  gapExportText,
  isHtmlNote,
  stripBeatIdMarker,
  type GapExportMode,
} from "@/writer/format";
import { fragmentHtml, parseFragment } from "@/writer/format/dom";
import type { ReviewRun } from "./types";

// As the export reads a note: these start and end paragraphs, a line break ends one.
const BLOCKS = new Set(["P", "DIV", "H1", "H2", "H3", "H4", "LI", "BLOCKQUOTE"]);
const SKIPPED = new Set(["SCRIPT", "STYLE", "TEMPLATE", "NOSCRIPT"]);
const ZERO_WIDTH = /^[\u200B\u200C\u200D\uFEFF]$/;

/** One exported code point in the live note, or an open gap exported as `cp` code points. */
type Atom = { node: Text; start: number; len: number } | { gap: Element; cp: number };
type LivePara = Atom[];

function liveParas(root: Node, mode: GapExportMode): LivePara[] {
  const out: LivePara[] = [];
  let cur: Atom[] = [];
  let text = "";
  const end = () => {
    if (/\S/.test(text)) out.push(cur);
    cur = [];
    text = "";
  };
  const walk = (node: Node) => {
    for (let c = node.firstChild; c; c = c.nextSibling) {
      if (c.nodeType === 3) {
        const data = (c as Text).data;
        for (let k = 0; k < data.length;) {
          const ch = String.fromCodePoint(data.codePointAt(k)!);
          if (!ZERO_WIDTH.test(ch)) {
            cur.push({ node: c as Text, start: k, len: ch.length });
            text += ch;
          }
          k += ch.length;
        }
        continue;
      }
      if (c.nodeType !== 1) continue;
      const e = c as Element;
      const tag = e.tagName.toUpperCase();
      if (SKIPPED.has(tag)) continue;
      if (tag === "BR") {
        end();
        continue;
      }
      const gap = gapExportText(e, mode);
      if (gap !== null && !e.hasAttribute(GAP_FILLED_ATTR)) {
        cur.push({ gap: e, cp: [...gap].length });
        text += gap;
        continue;
      }
      if (BLOCKS.has(tag)) {
        end();
        walk(e);
        end();
      } else walk(e);
    }
  };
  walk(root);
  end();
  return out;
}

const width = (a: Atom) => ("gap" in a ? a.cp : 1);
const visible = (runs: readonly ReviewRun[]) =>
  runs
    .filter((r) => r.kind !== "del")
    .map((r) => r.text)
    .join("");

/** Edits gathered first and written at the end, so positions stay those of the live note. */
class Edits {
  private dropped = new Map<Text, Set<number>>();
  private before = new Map<Text, Map<number, string>>();
  private goneGaps = new Set<Element>();
  private afterGap = new Map<Element, string>();

  drop(a: Atom) {
    if ("gap" in a) {
      if (a.cp > 0) this.goneGaps.add(a.gap);
      return;
    }
    const set = this.dropped.get(a.node) ?? new Set<number>();
    for (let k = a.start; k < a.start + a.len; k++) set.add(k);
    this.dropped.set(a.node, set);
  }
  insert(text: string, after: Atom | null, next: Atom | null) {
    const at = after ?? next;
    if (!at || !text) return;
    if ("gap" in at) {
      if (after) this.afterGap.set(at.gap, (this.afterGap.get(at.gap) ?? "") + text);
      else at.gap.before(at.gap.ownerDocument.createTextNode(text));
      return;
    }
    const k = after ? at.start + at.len : at.start;
    const map = this.before.get(at.node) ?? new Map<number, string>();
    map.set(k, (map.get(k) ?? "") + text);
    this.before.set(at.node, map);
  }
  write() {
    for (const node of new Set([...this.dropped.keys(), ...this.before.keys()])) {
      const drop = this.dropped.get(node);
      const ins = this.before.get(node);
      let s = "";
      for (let k = 0; k <= node.data.length; k++) {
        s += ins?.get(k) ?? "";
        if (k < node.data.length && !drop?.has(k)) s += node.data[k];
      }
      node.data = s;
    }
    for (const [g, text] of this.afterGap) g.after(g.ownerDocument.createTextNode(text));
    for (const g of this.goneGaps) g.remove();
  }
}

function applyRuns(atoms: LivePara, runs: readonly ReviewRun[], edits: Edits) {
  let k = 0;
  let last: Atom | null = null;
  for (const r of runs) {
    if (r.kind === "ins") {
      edits.insert(r.text, last, atoms[k] ?? (last ? null : (atoms[atoms.length - 1] ?? null)));
      continue;
    }
    // Both sides count code points.
    let left = [...r.text].length;
    while (left > 0 && k < atoms.length) {
      const a = atoms[k++];
      if (r.kind === "del") edits.drop(a);
      else last = a;
      left -= width(a);
    }
  }
}

const blockOf = (n: Node): Element | null => {
  for (let p = n.parentElement; p; p = p.parentElement)
    if (BLOCKS.has(p.tagName.toUpperCase())) return p;
  return null;
};
const nodeOf = (a: Atom): Node => ("gap" in a ? a.gap : a.node);

/** The live note with the returned paragraphs' tracked changes applied. */
export function mergeReturnedText(
  liveHtml: string,
  paragraphs: readonly (readonly ReviewRun[])[],
  gapMode: GapExportMode = "marker",
): string {
  const stripped = stripBeatIdMarker(liveHtml ?? "");
  if (!isHtmlNote(stripped))
    return paragraphs
      .map(visible)
      .filter((t) => /\S/.test(t))
      .join("\n");
  const frag = parseFragment(liveHtml);
  const live = liveParas(frag, gapMode);
  const edits = new Edits();
  const emptied: LivePara[] = [];
  const added: { before: LivePara | null; text: string }[] = [];
  let cursor = 0;
  for (const runs of paragraphs) {
    if (runs.every((r) => r.kind === "ins")) {
      added.push({ before: live[cursor] ?? null, text: visible(runs) });
      continue;
    }
    const para = live[cursor];
    if (!para) {
      added.push({ before: null, text: visible(runs) });
      continue;
    }
    cursor++;
    if (runs.every((r) => r.kind === "del")) {
      // Only its own text goes; the block goes too once nothing else is left in it.
      para.forEach((a) => edits.drop(a));
      emptied.push(para);
    } else applyRuns(para, runs, edits);
  }
  edits.write();
  for (const para of emptied) {
    const block = para.length ? blockOf(nodeOf(para[0])) : null;
    if (block && !/\S/.test(block.textContent ?? "") && !block.querySelector("img")) block.remove();
  }
  for (const { before, text } of added) {
    if (!/\S/.test(text)) continue;
    const anchor = before?.length ? nodeOf(before[0]) : null;
    const block = anchor ? blockOf(anchor) : null;
    const p = frag.ownerDocument.createElement(block?.tagName === "LI" ? "li" : "p");
    p.innerHTML = escapeHtml(text);
    if (block) block.before(p);
    else if (anchor) anchor.parentNode!.insertBefore(p, anchor);
    else frag.appendChild(p);
  }
  return fragmentHtml(frag);
}
