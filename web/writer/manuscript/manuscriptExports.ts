// The manuscript view's own exports: an OPML outline of its chapters and beats, and the view as
// one Markdown file.
import { opmlAttr } from "@/export/board/opml";
import { exportNoteText } from "@/export/board/shared";
import { stripXmlForbidden, XML_DECL } from "@/export/compile/xmlText";
import {
  decodeEntities,
  escapeHtml,
  isHtmlNote,
  stripBeatIdMarker,
  stripZeroWidth,
} from "@/writer/format";
import type { ManuscriptBeat } from "./beatList";

export interface ExportText {
  name: string;
  text: string;
  type: string;
  extension: string;
}

/** A file name from the board's name: path and control characters replaced, "document" when
 * nothing is left. */
export function exportName(board: string | null | undefined, extension: string): string {
  const stem = (board ?? "").replace(/[/\\:*?"<>|\u0000-\u001f]/g, "_").trim();
  return `${stem || "document"}.${extension}`;
}

const pad = (n: number) => "  ".repeat(n);

function chaptersOf(beats: readonly ManuscriptBeat[]): { name: string; beats: ManuscriptBeat[] }[] {
  const out: { name: string; beats: ManuscriptBeat[] }[] = [];
  for (const b of beats) {
    const last = out[out.length - 1];
    if (last && last.name === b.chapter) last.beats.push(b);
    else out.push({ name: b.chapter, beats: [b] });
  }
  return out;
}

export function manuscriptOpml(board: string, beats: readonly ManuscriptBeat[]): ExportText {
  const lines = [
    XML_DECL,
    '<opml version="2.0">',
    `${pad(1)}<head>`,
    `${pad(2)}<title>${escapeHtml(stripXmlForbidden(board))}</title>`,
    `${pad(1)}</head>`,
    `${pad(1)}<body>`,
  ];
  for (const c of chaptersOf(beats)) {
    lines.push(`${pad(2)}<outline text="${opmlAttr(c.name)}">`);
    for (const b of c.beats) {
      const note = exportNoteText(b.text);
      const attr = note ? ` _note="${opmlAttr(note)}"` : "";
      lines.push(`${pad(3)}<outline text="${opmlAttr(b.title)}"${attr}/>`);
    }
    lines.push(`${pad(2)}</outline>`);
  }
  lines.push(`${pad(1)}</body>`, "</opml>");
  return {
    name: exportName(board, "opml"),
    text: lines.join("\n"),
    type: "text/x-opml",
    extension: "opml",
  };
}

/** A beat's text as Markdown: headings, bold, italics, line and paragraph breaks; every other
 * tag dropped and every entity decoded. */
export function beatMarkdown(note: string | null | undefined): string {
  const n = stripZeroWidth(stripBeatIdMarker(note ?? ""));
  if (!isHtmlNote(n)) return n.replace(/\r\n?/g, "\n").trim();
  const md = n
    .replace(/<(script|style|template)\b[\s\S]*?<\/\1\s*>/gi, "")
    .replace(/<h[1-6]\b[^>]*>([\s\S]*?)<\/h[1-6]\s*>/gi, (_, t: string) => `\n\n## ${t.trim()}\n\n`)
    .replace(/<\/?(?:b|strong)\b[^>]*>/gi, "**")
    .replace(/<\/?(?:i|em)\b[^>]*>/gi, "*")
    .replace(/<br\b[^>]*>/gi, "\n")
    .replace(/<\/(?:p|div|blockquote|li)\s*>/gi, "\n\n")
    .replace(/<[^>]*>/g, "");
  return decodeEntities(md)
    .replace(/\u00a0/g, " ")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}

export function manuscriptMarkdown(
  board: string,
  beats: readonly ManuscriptBeat[],
  titles: boolean,
): ExportText {
  const parts = [`# ${board}`];
  let chapter: string | null = null;
  for (const b of beats) {
    if (b.chapter !== chapter) parts.push(`## ${b.chapter}`);
    chapter = b.chapter;
    if (titles) parts.push(`### ${b.title}`);
    const body = beatMarkdown(b.text);
    if (body) parts.push(body);
    parts.push("---");
  }
  return {
    name: exportName(board, "md"),
    text: parts.join("\n\n") + "\n",
    type: "text/markdown",
    extension: "md",
  };
}
