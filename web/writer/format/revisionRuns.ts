// Paragraphs of tracked runs as HTML: insertions and deletions marked, shared by the Word review
// dialog and the beat writer's Changes view.
import { escapeHtml } from "./escape";

export interface RevisionRun {
  kind: "same" | "ins" | "del";
  text: string;
  b?: boolean;
  i?: boolean;
  u?: boolean;
  author?: string;
  date?: string;
}

const MARK = "border-radius:2px;padding:0 1px";
const INS = `background:#d1fae5;text-decoration:none;${MARK}`;
const DEL = `background:#fee2e2;text-decoration:line-through;${MARK}`;
const EMPTY = "<p>&nbsp;</p>";

function runHtml(r: RevisionRun, showAuthor: boolean): string {
  let h = escapeHtml(r.text);
  if (r.b) h = `<strong>${h}</strong>`;
  if (r.i) h = `<em>${h}</em>`;
  if (r.u) h = `<span style="text-decoration:underline">${h}</span>`;
  if (r.kind === "same") return h;
  const title = showAuthor && r.author ? ` title="${escapeHtml(r.author)}"` : "";
  return r.kind === "ins"
    ? `<ins style="${INS}"${title}>${h}</ins>`
    : `<del style="${DEL}"${title}>${h}</del>`;
}

/** One p per paragraph; an empty list or paragraph gives a p holding a non-breaking space. */
export function renderRevisionRuns(
  paragraphs: readonly (readonly RevisionRun[])[],
  opts: { showAuthor?: boolean } = {},
): string {
  if (!paragraphs.length) return EMPTY;
  return paragraphs
    .map((p) =>
      p.length ? `<p>${p.map((r) => runHtml(r, !!opts.showAuthor)).join("")}</p>` : EMPTY,
    )
    .join("");
}
