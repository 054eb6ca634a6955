// OPML outlines of a board: acts as folders, scenes as documents, stacked cards as children.
import { stripXmlForbidden, XML_DECL } from "@/export/compile/xmlText";
import { escapeHtml } from "@/writer/format";
import {
  actPartLabels,
  exportFileStem,
  exportNoteText,
  isNoteListCard,
  noteListText,
  stackLabel,
  twoDigit,
} from "./shared";
import type { ExportBoard, ExportFile, ExportScene, ExportStack } from "./types";

/** An attribute value: escaped, line breaks as &#10; and tabs as &#9;. */
export function opmlAttr(text: string | null | undefined): string {
  return escapeHtml(stripXmlForbidden(text))
    .replace(/\r\n|\r|\n/g, "&#10;")
    .replace(/\t/g, "&#9;");
}

const pad = (level: number) => "  ".repeat(level);

function outlineNote(card: ExportStack["slot"], note: string | null): string {
  const list = isNoteListCard(card) ? noteListText(note) : null;
  if (list)
    return [`[${list.label}]`, ...list.items, ...(list.progress ? [list.progress] : [])].join(
      "\n\n",
    );
  return exportNoteText(note);
}

const noteAttr = (note: string) => (note ? ` _note="${opmlAttr(note)}"` : "");

function sceneOutline(s: ExportScene, level: number): string[] {
  const text = `${twoDigit(s.index)} — ${s.title || s.slot?.name || "(empty)"}`;
  const head = `${pad(level)}<outline text="${opmlAttr(text)}"${noteAttr(outlineNote(s.slot, s.note))}`;
  if (!s.stacks.length) return [`${head}/>`];
  return [
    `${head}>`,
    ...s.stacks.map(
      (st, i) =>
        `${pad(level + 1)}<outline text="${opmlAttr(stackLabel(st, i + 1))}"${noteAttr(outlineNote(st.slot, st.note))}/>`,
    ),
    `${pad(level)}</outline>`,
  ];
}

/** The board's scenes cut at its act markers, one outline per act that holds a scene. */
export function opmlActOutlines(b: ExportBoard, level: number): string[] {
  const labels = actPartLabels(b.actLabels, b.actMarkers.length + 1);
  const cuts = [0, ...b.actMarkers, Infinity];
  const out: string[] = [];
  for (let a = 0; a < cuts.length - 1; a++) {
    const run = b.scenes.filter((_, pos) => pos >= cuts[a] && pos < cuts[a + 1]);
    if (!run.length) continue;
    out.push(`${pad(level)}<outline text="${opmlAttr(labels[a] ?? `Part ${a + 1}`)}">`);
    for (const s of run) out.push(...sceneOutline(s, level + 1));
    out.push(`${pad(level)}</outline>`);
  }
  return out;
}

const document = (title: string, body: string[]) =>
  [
    XML_DECL,
    '<opml version="2.0">',
    `${pad(1)}<head>`,
    `${pad(2)}<title>${escapeHtml(stripXmlForbidden(title))}</title>`,
    `${pad(1)}</head>`,
    `${pad(1)}<body>`,
    ...body,
    `${pad(1)}</body>`,
    "</opml>",
  ].join("\n");

/** "<stem>.opml": the active board. */
export function exportOpml(b: ExportBoard): ExportFile {
  const body: string[] = [];
  if (b.notes.trim()) body.push(`${pad(2)}<outline text="Story Notes"${noteAttr(b.notes)}/>`);
  body.push(...opmlActOutlines(b, 2));
  return { fileName: `${exportFileStem(b.name)}.opml`, text: document(b.name, body) };
}

/** "<stem>_all_threads.opml": one outline per board, holding its acts. */
export function exportOpmlAll(boards: ExportBoard[], projectName: string): ExportFile {
  const body = boards.flatMap((b) => [
    `${pad(2)}<outline text="${opmlAttr(b.name)}"${noteAttr(b.notes.trim())}>`,
    ...opmlActOutlines(b, 3),
    `${pad(2)}</outline>`,
  ]);
  return {
    fileName: `${exportFileStem(projectName)}_all_threads.opml`,
    text: document(projectName, body),
  };
}
