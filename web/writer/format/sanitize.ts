import DOMPurify from "dompurify";
import { safeCssColor, hexToRgb } from "@/cards/model/cssColor";
import { fragmentHtml } from "./dom";
import { escapeHtml } from "./escape";
import { htmlToPlainText, isHtmlNote, plainTextParagraphs, stripZeroWidth } from "./noteText";

/** Elements an editor keeps; every other element is replaced by its children. */
export const EDITOR_TAGS: readonly string[] = [
  "p",
  "br",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "strong",
  "b",
  "em",
  "i",
  "u",
  "s",
  "mark",
  "span",
  "a",
  "ul",
  "ol",
  "li",
  "blockquote",
  "hr",
  "div",
];

const BAD_URL = /^\s*(?:javascript|data|vbscript):/i;
const URL_ATTRS = ["href", "src", "xlink:href", "action", "formaction", "poster", "background"];

// Where no sanitiser can run (no document), markup is never passed on: only its text, escaped.
function textOnly(html: string): string {
  return plainTextParagraphs(htmlToPlainText(html))
    .map((p) => `<p>${escapeHtml(p)}</p>`)
    .join("");
}

function stripBadUrls(root: ParentNode): void {
  for (const el of root.querySelectorAll("*"))
    for (const a of URL_ATTRS) if (BAD_URL.test(el.getAttribute(a) ?? "")) el.removeAttribute(a);
}

/**
 * Beat HTML as an editor may hold it: only the format's elements (others unwrapped, scripts and
 * styles dropped with their content), no event attributes, no script or data links. Classes,
 * data attributes and inline styles stay, so markers, gaps and script classes survive.
 */
export function sanitizeEditorHtml(html: string | null | undefined): string {
  if (!html) return "";
  if (!DOMPurify.isSupported) return textOnly(html);
  const frag = DOMPurify.sanitize(html, {
    ALLOWED_TAGS: [...EDITOR_TAGS],
    ADD_ATTR: ["contenteditable", "target"],
    KEEP_CONTENT: true,
    RETURN_DOM_FRAGMENT: true,
  });
  if (!frag) return "";
  stripBadUrls(frag);
  return fragmentHtml(frag);
}

/** The HTML an editor is filled with: sanitised HTML, or one escaped paragraph per paragraph. */
export function noteToEditorHtml(note: string | null | undefined): string {
  if (!note) return "";
  if (isHtmlNote(note)) return sanitizeEditorHtml(note);
  return plainTextParagraphs(stripZeroWidth(note))
    .map((p) => `<p>${escapeHtml(p)}</p>`)
    .join("");
}

const NEAR_WHITE_REPLACEMENT = "#1e293b";

function rgbOf(color: string): [number, number, number] | null {
  const hex = hexToRgb(color);
  if (hex) return hex;
  const m = /^rgba?\(\s*(\d+(?:\.\d+)?)[\s,]+(\d+(?:\.\d+)?)[\s,]+(\d+(?:\.\d+)?)/i.exec(color);
  if (m) return [Number(m[1]), Number(m[2]), Number(m[3])];
  return /^white$/i.test(color) ? [255, 255, 255] : null;
}

/** The kept part of a pasted inline style: bold, italic, underline, alignment and a colour. */
export function cleanPastedStyle(style: string | null | undefined): string {
  if (!style) return "";
  const out: string[] = [];
  for (const decl of style.split(";")) {
    const i = decl.indexOf(":");
    if (i < 0) continue;
    const prop = decl.slice(0, i).trim().toLowerCase();
    const value = decl
      .slice(i + 1)
      .replace(/!important/i, "")
      .trim()
      .toLowerCase();
    if (prop === "font-weight") {
      const n = Number(value);
      if (value === "bold" || value === "bolder" || (Number.isFinite(n) && n >= 600))
        out.push("font-weight: bold");
    } else if (prop === "font-style") {
      if (value === "italic" || value.startsWith("oblique")) out.push("font-style: italic");
    } else if (prop === "text-decoration" || prop === "text-decoration-line") {
      if (/\bunderline\b/.test(value)) out.push("text-decoration: underline");
    } else if (prop === "text-align") {
      if (value === "center" || value === "right" || value === "justify")
        out.push(`text-align: ${value}`);
    } else if (prop === "color") {
      const c = safeCssColor(value) ?? (/^[a-z]{3,20}$/.test(value) ? value : null);
      if (!c) continue;
      const rgb = rgbOf(c);
      out.push(`color: ${rgb && rgb.every((x) => x > 200) ? NEAR_WHITE_REPLACEMENT : c}`);
    }
  }
  return [...new Set(out)].join("; ");
}

/**
 * Rich text pasted into the editor: active and embedding elements dropped with their content;
 * event attributes, script/data links and classes removed; inline styles cut to basic formatting.
 */
export function cleanPastedHtml(html: string | null | undefined): string {
  if (!html) return "";
  if (!DOMPurify.isSupported) return textOnly(html);
  const dropped = ["script", "iframe", "object", "embed", "link", "style", "meta", "base"];
  const frag = DOMPurify.sanitize(html, {
    FORBID_TAGS: dropped,
    ADD_FORBID_CONTENTS: dropped,
    RETURN_DOM_FRAGMENT: true,
  });
  if (!frag) return "";
  stripBadUrls(frag);
  for (const el of frag.querySelectorAll("*")) {
    el.removeAttribute("class");
    const style = el.getAttribute("style");
    if (style === null) continue;
    const kept = cleanPastedStyle(style);
    if (kept) el.setAttribute("style", kept);
    else el.removeAttribute("style");
  }
  return fragmentHtml(frag);
}
