// The annotated working copy: one row per paragraph, the prose in the middle and the writer's
// own notes beside the paragraph they belong to, as a page that prints itself.
import {
  BEAT_MARKER_CSS,
  escapeHtml,
  isScriptLike,
  markerInkCss,
  MARKER_REVEAL_ALL,
  sanitizeEditorHtml,
} from "@/writer/format";
import { parseFragment } from "@/writer/format/dom";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import {
  BeatPlaces,
  sceneMarginNotes,
  taggedMarginNote,
  type MarginNote,
  type ThreadSet,
} from "./annotatedNotes";
import { scriptClassRules } from "./scriptCss";
import type { CompileChapter } from "./types";

export interface AnnotatedManuscriptInput {
  title: string;
  author: string;
  chapters: CompileChapter[];
  orientation: "portrait" | "landscape";
  includeDone: boolean;
  boardId: string;
  writingStyle: string | null | undefined;
  notes: StickyNote[];
  questions: StoryQuestion[];
  plants: PlantPayoff[];
  knowledge: KnowledgeItem[];
  pageCountCaveat: string | null;
}

function css(o: AnnotatedManuscriptInput): string {
  const side = o.orientation === "landscape" ? "2in" : "1.5in";
  const rules = [
    "html, body { -webkit-print-color-adjust: exact; print-color-adjust: exact; }",
    `@page { size: Letter ${o.orientation}; margin: 0.5in; }`,
    'body { margin: 0; font-family: Georgia, "Times New Roman", serif; color: #14161c; }',
    ".title { text-align: center; padding: 2in 0 0; page-break-after: always; }",
    ".title h1 { font-size: 26pt; margin: 0 0 10pt; }",
    ".title .by { font-size: 13pt; color: #444; }",
    ".title .cav { margin-top: 28pt; font: italic 10pt/1.5 Georgia, serif; color: #7a2e2e; }",
    ".chap { font-size: 15pt; margin: 22pt 0 10pt; page-break-after: avoid; text-align: center; }",
    `.row { display: grid; grid-template-columns: ${side} 1fr ${side}; column-gap: 14px; align-items: start; break-inside: avoid; page-break-inside: avoid; margin-bottom: 2pt; }`,
    ".prose { font-size: 11.5pt; line-height: 1.55; text-align: left; }",
    ".prose p { margin: 0 0 6pt; }",
    'aside { font-family: "Helvetica Neue", Arial, sans-serif; }',
    ".mnote { border-left: 3px solid var(--ink); padding: 2pt 0 2pt 6px; margin-bottom: 7pt; break-inside: avoid; page-break-inside: avoid; }",
    ".mnote-h { display: flex; align-items: baseline; gap: 4px; }",
    ".mnum { font-size: 6.5pt; font-weight: 700; color: #fff; background: var(--ink); border-radius: 999px; padding: 0 4px; line-height: 1.5; }",
    ".mdot { width: 5px; height: 5px; border-radius: 999px; background: var(--ink); display: inline-block; }",
    ".mkind { font-size: 6.5pt; font-weight: 800; letter-spacing: .09em; color: var(--ink); }",
    ".mmeta { font-size: 7pt; color: #6b7280; margin-top: 1pt; }",
    ".mtitle { font-size: 8.5pt; line-height: 1.35; margin-top: 2pt; }",
    ".marc { font-size: 8pt; line-height: 1.35; margin-top: 3pt; padding-left: 5px; border-left: 2px solid #cbd5e1; color: #374151; font-style: italic; }",
    ".mwhere { font-size: 7.5pt; color: #6b7280; margin-top: 3pt; }",
    '.mref { font-family: "Helvetica Neue", Arial, sans-serif; font-size: 6.5pt; font-weight: 700; vertical-align: super; margin-left: 1px; color: #6b7280; }',
  ];
  if (isScriptLike(o.writingStyle))
    rules.push(
      ...scriptClassRules(o.writingStyle!, {
        selector: (cls) => `.prose.${cls}`,
        emPerLine: 0.55,
        none: "0 0 2pt",
        colon: ": ",
      }),
    );
  rules.push(BEAT_MARKER_CSS);
  return rules.join("\n");
}

function noteHtml(n: MarginNote, num: number | null): string {
  const head =
    `<div class="mnote-h">${num !== null ? `<span class="mnum">${num}</span>` : '<span class="mdot"></span>'}` +
    `<span class="mkind">${escapeHtml(n.kind)}</span></div>`;
  const arcStyle = n.arcColor ? ` style="border-left-color:${escapeHtml(n.arcColor)}"` : "";
  return (
    `<div class="mnote" style="--ink:${markerInkCss(n.type)}">${head}` +
    (n.meta ? `<div class="mmeta">${escapeHtml(n.meta)}</div>` : "") +
    `<div class="mtitle">${escapeHtml(n.title)}</div>` +
    (n.arc ? `<div class="marc"${arcStyle}>${escapeHtml(n.arc)}</div>` : "") +
    (n.where ? `<div class="mwhere">${escapeHtml(n.where)}</div>` : "") +
    "</div>"
  );
}

// The paragraphs of a beat as elements; a text without elements is one paragraph.
function paragraphsOf(html: string): Element[] {
  const frag = parseFragment(sanitizeEditorHtml(html));
  const els = [...frag.children];
  if (els.length) return els;
  const p = document.createElement("p");
  p.textContent = frag.textContent ?? "";
  return [p];
}

/** The self-printing page of the annotated copy. */
export function buildAnnotatedManuscriptHtml(o: AnnotatedManuscriptInput): string {
  const places = new BeatPlaces(o.chapters);
  const set: ThreadSet = {
    notes: o.notes,
    questions: o.questions,
    plants: o.plants,
    knowledge: o.knowledge,
  };
  const rows: string[] = [];
  for (const c of o.chapters) {
    if (c.name !== null) rows.push(`<h2 class="chap">${escapeHtml(c.name)}</h2>`);
    for (const b of c.beats) {
      const paras = paragraphsOf(b.html);
      const tagged = new Set(
        paras.flatMap((p) =>
          [...p.querySelectorAll("span.beat-marker")].map(
            (m) => m.getAttribute("data-bm-id") ?? "",
          ),
        ),
      );
      let scene = sceneMarginNotes(
        { slot: b.slotIdx, stack: b.stackIdx },
        tagged,
        set,
        places,
        o.boardId,
        o.includeDone,
      );
      for (const p of paras) {
        const numbered: MarginNote[] = [];
        for (const m of [...p.querySelectorAll("span.beat-marker")]) {
          const note = taggedMarginNote(
            {
              type: m.getAttribute("data-bm-type") ?? "",
              id: m.getAttribute("data-bm-id") ?? "",
              label: m.getAttribute("data-bm-label") ?? "",
            },
            b.slotIdx,
            set,
            places,
          );
          if (!note || (note.done && !o.includeDone)) continue;
          numbered.push(note);
          const sup = p.ownerDocument.createElement("sup");
          sup.className = "mref";
          sup.textContent = String(numbered.length);
          m.after(sup);
        }
        const inner = p.outerHTML;
        if (!p.innerHTML.trim()) continue;
        const items = [
          ...numbered.map((n, i) => ({ n, num: (i + 1) as number | null })),
          ...scene.map((n) => ({ n, num: null })),
        ];
        scene = [];
        const cls = [...p.classList].find((x) => x.startsWith("s-"));
        const side = (s: "left" | "right") =>
          items
            .filter((x) => x.n.side === s)
            .map((x) => noteHtml(x.n, x.num))
            .join("");
        rows.push(
          `<div class="row"><aside class="mleft">${side("left")}</aside>` +
            `<div class="prose${cls ? ` ${escapeHtml(cls)}` : ""}">${inner}</div>` +
            `<aside class="mright">${side("right")}</aside></div>`,
        );
      }
    }
  }
  const caveat = o.pageCountCaveat ? `<br>${escapeHtml(o.pageCountCaveat)}` : "";
  return [
    "<!DOCTYPE html>",
    `<html><head><meta charset="utf-8"><title>${escapeHtml(o.title)}</title><style>${css(o)}</style></head>`,
    `<body class="${MARKER_REVEAL_ALL}">`,
    `<div class="title"><h1>${escapeHtml(o.title)}</h1><div class="by">${escapeHtml(o.author)}</div>` +
      `<div class="cav">Annotated working copy — not for submission.${caveat}</div></div>`,
    ...rows,
    "<script>window.addEventListener('load',function(){window.print();});</script>",
    "</body></html>",
  ].join("\n");
}
