// The one-beat exports: file names, the Markdown text and the self-contained web pages.
import { escapeHtml } from "@/writer/format/escape";
import { flattenGapsForExport } from "@/writer/format/gaps";
import { parseFragment } from "@/writer/format/dom";
import { isHtmlNote, stripZeroWidth } from "@/writer/format/noteText";
import { stripBeatIdMarker } from "@/writer/format/beatId";
import { isScriptLike, type WritingStyle } from "@/writer/format/writingStyles";
import type { CompileMeta, CompileOptions } from "@/export/compile/types";

/** The beat title in lower case, runs of anything but a–z and 0–9 as "-", at most 40 characters. */
export function exportBaseName(title: string | null | undefined): string {
  const t = (title ?? "").trim();
  if (!t) return "beat";
  return t
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .slice(0, 40);
}

export interface BeatDetails {
  act?: string | null;
  chapter?: string | null;
  technique?: string | null;
  chars?: string[] | null;
  location?: string | null;
}

export interface StackEntry extends BeatDetails {
  title?: string | null;
  note: string | null;
}

// Inline text of an element: bold and italic runs marked, every other tag dropped.
function inlineMd(node: Node): string {
  if (node.nodeType === 3) return (node as Text).data.replace(/\u00a0/g, " ");
  if (node.nodeType !== 1) return "";
  const el = node as Element;
  if (el.tagName === "BR") return " ";
  const inner = [...el.childNodes].map(inlineMd).join("");
  if (!inner.trim()) return inner;
  if (el.tagName === "B" || el.tagName === "STRONG") return `**${inner}**`;
  if (el.tagName === "I" || el.tagName === "EM") return `*${inner}*`;
  return inner;
}

const HEADINGS: Record<string, string> = { H1: "# ", H2: "## ", H3: "### ", BLOCKQUOTE: "> " };

/** The beat as Markdown: open gaps read "[…]"; lists keep their items, numbered lists their numbers. */
export function beatMarkdown(title: string | null | undefined, html: string): string {
  const lines: string[] = [];
  if (title?.trim()) lines.push(`# ${title.trim()}`, "");
  const source = isHtmlNote(html) ? html : plainToHtml(html);
  const frag = parseFragment(flattenGapsForExport(stripBeatIdMarker(source), "marker"));
  let loose = "";
  const flushLoose = () => {
    if (loose.trim()) lines.push(loose.trim(), "");
    loose = "";
  };
  for (const node of [...frag.childNodes]) {
    const el = node.nodeType === 1 ? (node as Element) : null;
    if (
      !el ||
      ["B", "STRONG", "I", "EM", "SPAN", "A", "U", "S", "SUP", "SUB", "BR"].includes(el.tagName)
    ) {
      // Text outside any block is kept as a paragraph of its own.
      loose += inlineMd(node);
      continue;
    }
    flushLoose();
    if (el.tagName === "UL" || el.tagName === "OL") {
      const items = [...el.children].filter((c) => c.tagName === "LI");
      items.forEach((li, i) =>
        lines.push(`${el.tagName === "OL" ? `${i + 1}.` : "-"} ${inlineMd(li).trim()}`),
      );
      lines.push("");
      continue;
    }
    const text = inlineMd(el).trim();
    if (!text) lines.push("");
    else lines.push(`${HEADINGS[el.tagName] ?? ""}${text}`, "");
  }
  flushLoose();
  return lines.join("\n");
}

/** A plain-text note as HTML: one paragraph per non-empty line, a line break per empty one. */
export function plainToHtml(text: string): string {
  return stripZeroWidth(text)
    .replace(/\r\n?/g, "\n")
    .split("\n")
    .map((l) => (l.trim() ? `<p>${escapeHtml(l)}</p>` : "<br>"))
    .join("");
}

// The details heading is an h2 styled small: a lower level would skip heading levels.
const PAGE_CSS = `body{font-family:Georgia,"Times New Roman",serif;max-width:760px;margin:0 auto;padding:60px 32px;color:#1e293b;line-height:1.8;background:#fff}
h1{font-size:26px;font-weight:700;color:#0f172a;margin:0 0 6px}
h2{font-size:20px;font-weight:700;margin:1.4em 0 .5em}
h3{font-size:16px;font-weight:600}
p,ul,ol{margin:0 0 1em}
ul,ol{padding-left:1.6em}
li{margin-bottom:.3em}
hr{border:none;border-top:1px solid #e2e8f0;margin:40px 0}
.byline{font-family:system-ui,sans-serif;font-size:11px;color:#94a3b8}
.meta{font-family:Inter,system-ui,sans-serif;font-size:12px;color:#64748b;margin-top:48px;padding-top:16px;border-top:1px solid #e2e8f0}
.meta h2{font-size:10px;font-weight:700;text-transform:uppercase;letter-spacing:.1em;color:#94a3b8;margin:0 0 8px}
.meta-row{display:flex;gap:8px;margin-bottom:4px}
.meta-key{font-weight:600;color:#475569;min-width:90px}
.badge{font-size:10px;background:#f1f5f9;border-radius:4px;padding:1px 6px;margin-right:4px}
article{margin-bottom:48px;padding-bottom:48px;border-bottom:1px solid #e2e8f0}`;

function page(docTitle: string, body: string): string {
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>${escapeHtml(docTitle)}</title>
<style>${PAGE_CSS}</style>
</head>
<body>
${body}
</body>
</html>
`;
}

const noteHtml = (note: string | null) => {
  const n = stripBeatIdMarker(note ?? "");
  return isHtmlNote(n) ? n : plainToHtml(n);
};

const badges = (names: string[]) =>
  names.map((c) => `<span class="badge">${escapeHtml(c)}</span>`).join("");

function detailRows(d: BeatDetails, names = badges): [string, string][] {
  const rows: [string, string][] = [];
  if (d.act) rows.push(["Act", escapeHtml(d.act)]);
  if (d.chapter) rows.push(["Chapter", escapeHtml(d.chapter)]);
  if (d.technique) rows.push(["Technique", escapeHtml(d.technique)]);
  if (d.chars?.length) rows.push(["Characters", names(d.chars)]);
  if (d.location) rows.push(["Location", escapeHtml(d.location)]);
  return rows;
}

/** The web page of one beat; `details` adds its metadata block. */
export function beatPage(
  title: string | null | undefined,
  html: string,
  details?: BeatDetails,
): string {
  const t = title?.trim() ?? "";
  const meta = details
    ? `<div class="meta"><h2>Beat Metadata</h2>${detailRows(details)
        .map(
          ([k, v]) =>
            `<div class="meta-row"><span class="meta-key">${k}</span><span>${v}</span></div>`,
        )
        .join("")}</div>`
    : "";
  return page(
    t || "Beat",
    `<div class="byline">Talewright · Beat Export</div>
<h1>${escapeHtml(t || "Untitled")}</h1>
<div class="content">${noteHtml(html)}</div>
${meta}`,
  );
}

/** The web page of a whole stack, one article per entry, from the notes as stored. */
export function stackPage(
  title: string | null | undefined,
  entries: StackEntry[],
  details: boolean,
): string {
  const heading = `Stack — ${title?.trim() || "Untitled"}`;
  const articles = entries.map((e, i) => {
    const meta = details
      ? detailRows(e, (n) => n.map(escapeHtml).join(", ")).map(([k, v]) => `${k}: ${v}`)
      : [];
    return `<article><h2>${escapeHtml(e.title?.trim() || `Beat ${i + 1}`)}</h2>${noteHtml(e.note)}${
      meta.length ? `<p class="byline">${meta.join(" · ")}</p>` : ""
    }</article>`;
  });
  return page(
    heading,
    `<div class="byline">Talewright · Stack Export</div>
<h1>${escapeHtml(heading)}</h1>
<hr>
${articles.join("\n")}`,
  );
}

export const exportMime = (fileName: string): string =>
  fileName.endsWith(".html")
    ? "text/html;charset=utf-8"
    : fileName.endsWith(".md")
      ? "text/markdown;charset=utf-8"
      : fileName.endsWith(".txt")
        ? "text/plain;charset=utf-8"
        : "application/octet-stream";

/** The compile options of a one-beat Word document. */
export function beatDocxOptions(o: {
  title: string | null | undefined;
  html: string;
  style: WritingStyle | null | undefined;
  words: number;
  slotIdx?: number | null;
  stackIdx?: number | null;
  meta: CompileMeta;
}): CompileOptions {
  return {
    title: o.title?.trim() || "Untitled beat",
    meta: o.meta,
    writingStyle: isScriptLike(o.style) ? o.style : null,
    chapters: [
      {
        name: null,
        beats: [
          {
            slotIdx: o.slotIdx ?? 0,
            stackIdx: o.stackIdx ?? null,
            title: o.title ?? "",
            html: o.html,
            isResearch: false,
            words: o.words,
          },
        ],
      },
    ],
    watermark: null,
  };
}
