// Beat text into paragraphs of formatted runs: the reading every writer shares.
import {
  flattenGapsForExport,
  GAP_ATTR,
  GAP_CLASS,
  isHtmlNote,
  plainTextParagraphs,
  scriptElOf,
  stripBeatIdMarker,
  stripZeroWidth,
  type GapExportMode,
} from "@/writer/format";
import { parseFragment } from "@/writer/format/dom";
import type { CompileParagraph, TextRun } from "./types";

const BLOCKS = new Set(["P", "DIV", "H1", "H2", "H3", "H4", "LI", "BLOCKQUOTE"]);
const SKIPPED = new Set(["SCRIPT", "STYLE", "TEMPLATE", "NOSCRIPT"]);
const GAP_HINT = new RegExp(`${GAP_ATTR}|${GAP_CLASS}`, "i");

type Flags = { b: boolean; i: boolean; u: boolean };

function htmlParas(html: string, mode: GapExportMode): CompileParagraph[] {
  const out: CompileParagraph[] = [];
  let runs: TextRun[] = [];
  let el: CompileParagraph["el"] = null;
  const end = () => {
    if (runs.some((r) => /\S/.test(r.text))) out.push({ el, runs });
    runs = [];
  };
  const walk = (node: Node, f: Flags) => {
    for (let c = node.firstChild; c; c = c.nextSibling) {
      if (c.nodeType === 3) {
        const text = (c as Text).data;
        if (text) runs.push({ text, ...f });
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
      const inner: Flags = {
        b: f.b || tag === "B" || tag === "STRONG",
        i: f.i || tag === "I" || tag === "EM",
        u: f.u || tag === "U",
      };
      if (BLOCKS.has(tag)) {
        end();
        el = scriptElOf(e);
        walk(e, inner);
        end();
        el = null;
      } else walk(e, inner);
    }
  };
  // Flattening parses the text once more; most beats hold no gap at all.
  const flat = GAP_HINT.test(html) ? flattenGapsForExport(html, mode) : stripZeroWidth(html);
  walk(parseFragment(flat), { b: false, i: false, u: false });
  end();
  return out;
}

/**
 * The paragraphs of a beat text: HTML walked for bold, italic, underline, line breaks and script
 * classes with unfilled gaps written by `gapMode`; plain text split by its blank-line rule.
 * Paragraphs without a visible character are dropped.
 */
export function noteToParas(
  note: string | null | undefined,
  gapMode: GapExportMode = "marker",
): CompileParagraph[] {
  const text = stripBeatIdMarker(note ?? "");
  if (!text) return [];
  if (isHtmlNote(text)) return htmlParas(text, gapMode);
  return plainTextParagraphs(stripZeroWidth(text)).map((p) => ({
    el: null,
    runs: [{ text: p, b: false, i: false, u: false }],
  }));
}

/** A paragraph's text: its runs joined. */
export const paraText = (p: CompileParagraph): string => p.runs.map((r) => r.text).join("");

/** The beat's paragraphs as text, one line feed between them. */
export function beatPlainText(
  note: string | null | undefined,
  gapMode: GapExportMode = "marker",
): string {
  return noteToParas(note, gapMode).map(paraText).join("\n");
}
