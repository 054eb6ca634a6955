// Final Draft, Fountain and plain text: the script formats and the plain-text manuscript.
import { cols, FDX_TYPE, geomFor, isScriptLike, SCRIPT_GEOM, TEXT_WIDTH_IN } from "@/writer/format";
import { chapterHeadingLines, draftNoticeText, pagesOf } from "./matter";
import { noteToParas, paraText } from "./paragraphs";
import type { CompileOptions, CompileParagraph } from "./types";
import { xmlText } from "./xmlText";

/** Every paragraph of every non-research beat, with no chapter boundaries. */
export function scriptParagraphs(o: CompileOptions): CompileParagraph[] {
  return o.chapters.flatMap((c) =>
    c.beats.filter((b) => !b.isResearch).flatMap((b) => noteToParas(b.html, o.gapMode)),
  );
}

// Upper case follows the screenplay table, plays included.
const isUpper = (el: CompileParagraph["el"]) => !!el && SCRIPT_GEOM[el].upper;
const nonBlankLines = (text: string) => (text ?? "").split(/\r?\n/).filter((l) => l.trim());

export function compileFdx(o: CompileOptions): string {
  const body = scriptParagraphs(o)
    .map((p) => {
      const upper = isUpper(p.el);
      const texts = p.runs
        .map((r) => {
          const style = [r.b && "Bold", r.i && "Italic", r.u && "Underline"].filter(Boolean);
          const attr = style.length ? ` Style="${style.join("+")}"` : "";
          return `<Text${attr}>${xmlText(upper ? r.text.toUpperCase() : r.text)}</Text>`;
        })
        .join("");
      return `<Paragraph Type="${p.el ? FDX_TYPE[p.el] : "Action"}">${texts}</Paragraph>`;
    })
    .join("");
  const line = (align: string, text: string) =>
    `<Paragraph Alignment="${align}"><Text>${xmlText(text)}</Text></Paragraph>`;
  const title = [
    line("Center", o.title.toUpperCase()),
    line("Center", ""),
    line("Center", "written by"),
  ];
  if (o.meta.author.trim()) title.push(line("Center", ""), line("Center", o.meta.author));
  for (const l of nonBlankLines(o.meta.contact)) title.push(line("Left", l));
  if (o.watermark) title.push(line("Left", ""), line("Left", draftNoticeText(o.watermark)));
  return (
    '<?xml version="1.0" encoding="UTF-8" standalone="no"?>' +
    '<FinalDraft DocumentType="Script" Template="No" Version="5">' +
    `<Content>${body}</Content><TitlePage><Content>${title.join("")}</Content></TitlePage>` +
    "</FinalDraft>"
  );
}

const SLUG_START = /^(INT|EXT|EST|I\/E|INT\.\/EXT)[.\s]/i;

export function compileFountain(o: CompileOptions): string {
  const lines = [`Title: ${o.title}`];
  if (o.meta.author.trim()) lines.push("Credit: written by", `Author: ${o.meta.author}`);
  const contact = nonBlankLines(o.meta.contact);
  if (contact.length) lines.push("Contact:", ...contact.map((l) => `\t${l}`));
  if (o.watermark) lines.push("Notes:", `\t${draftNoticeText(o.watermark)}`);
  lines.push("");
  const paras = scriptParagraphs(o)
    .map((p) => {
      let t = p.runs
        .map((r) => {
          let x = r.text;
          if (r.b) x = `**${x}**`;
          if (r.i) x = `*${x}*`;
          if (r.u) x = `_${x}_`;
          return x;
        })
        .join("")
        .trim();
      if (isUpper(p.el)) t = t.toUpperCase();
      return { el: p.el, t };
    })
    .filter((p) => p.t);
  let cue: string | null = null;
  paras.forEach((p, i) => {
    const prev = paras[i - 1];
    const next = paras[i + 1];
    switch (p.el) {
      case "s-slug":
        lines.push(SLUG_START.test(p.t) ? p.t : `.${p.t}`, "");
        cue = null;
        break;
      case "s-char":
        cue = p.t.toUpperCase();
        lines.push(cue);
        break;
      case "s-paren":
        lines.push(p.t.startsWith("(") ? p.t : `(${p.t})`);
        break;
      case "s-dial":
        if (prev && !["s-char", "s-paren", "s-dial"].includes(prev.el ?? "") && cue)
          lines.push(`${cue} (CONT'D)`);
        lines.push(p.t);
        if (!(next && (next.el === "s-dial" || next.el === "s-paren"))) lines.push("");
        break;
      case "s-trans":
        lines.push(/ TO:$/i.test(p.t) ? p.t : `> ${p.t}`, "");
        break;
      default:
        lines.push(p.t, "");
    }
  });
  // One line feed at the end, also after a closing empty line.
  return (
    lines
      .join("\n")
      .replace(/\n{3,}/g, "\n\n")
      .replace(/\n+$/, "") + "\n"
  );
}

const WIDTH = cols(TEXT_WIDTH_IN);

/** The script as fixed-width text: a 60-column page with each element at its indent. */
export function scriptTxtLines(o: CompileOptions): string[] {
  const out: string[] = [];
  if (o.watermark) out.push(draftNoticeText(o.watermark).toUpperCase(), "");
  out.push(o.title.toUpperCase(), "", "written by", "");
  if (o.meta.author.trim()) out.push(o.meta.author, "");
  out.push(...nonBlankLines(o.meta.contact), "", "");
  const geom = geomFor(o.writingStyle);
  for (const p of scriptParagraphs(o)) {
    const g = geom[p.el ?? "s-action"];
    let text = paraText(p).trim();
    if (!text) continue;
    if (g.upper) text = text.toUpperCase();
    const indent = cols(g.fromMarginIn);
    const width = Math.max(10, WIDTH - indent - cols(g.rightFromMarginIn));
    for (let k = 0; k < g.blankBefore; k++) out.push("");
    const wrapped: string[] = [];
    let line = "";
    for (const word of text.split(/\s+/)) {
      if (!line) line = word;
      else if (line.length + 1 + word.length <= width) line += " " + word;
      else {
        wrapped.push(line);
        line = word;
      }
    }
    if (line) wrapped.push(line);
    for (const l of wrapped) {
      const pad = g.center
        ? Math.max(0, Math.floor((WIDTH - l.length) / 2))
        : g.rightAlign
          ? Math.max(0, WIDTH - l.length)
          : indent;
      out.push(" ".repeat(pad) + l);
    }
  }
  return out;
}

function proseTxt(o: CompileOptions): string {
  const meta = o.meta;
  const out: string[] = [];
  if (o.watermark) out.push(draftNoticeText(o.watermark).toUpperCase(), "");
  out.push(o.title.toUpperCase());
  if (meta.author.trim()) out.push(`by ${meta.author}`);
  out.push("");
  const pageLines = (html: string) => noteToParas(html).map(paraText);
  for (const p of pagesOf(meta, "front")) out.push(...pageLines(p.html), "");
  o.chapters.forEach((c, ci) => {
    const heading = chapterHeadingLines(c.name, ci + 1, meta.headingStyle);
    if (heading.length) out.push("", ...heading, "");
    c.beats.forEach((b, bi) => {
      if (bi > 0) out.push("", meta.separator === "hash" ? "#" : "", "");
      out.push(...noteToParas(b.html, o.gapMode).map(paraText));
    });
  });
  out.push("", "THE END");
  for (const p of pagesOf(meta, "back")) out.push("", ...pageLines(p.html));
  return out.join("\n");
}

/** Plain text: the prose form, or the script form for screenplays and plays. */
export function compileTxt(o: CompileOptions): string {
  return isScriptLike(o.writingStyle) ? scriptTxtLines(o).join("\n") + "\n" : proseTxt(o);
}
