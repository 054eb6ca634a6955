import { hasDom, parseFragment } from "./dom";
import { stripBeatIdMarker } from "./beatId";

const ZERO_WIDTH = /[\u200B\u200C\u200D\uFEFF]/g;

/** The text without U+200B, U+200C, U+200D and U+FEFF; null gives "". */
export function stripZeroWidth(text: string | null | undefined): string {
  return text ? String(text).replace(ZERO_WIDTH, "") : "";
}

/** True when the beat text is the HTML form (trimmed start "<", or contains "</" or "<br"). */
export function isHtmlNote(text: string | null | undefined): boolean {
  if (!text) return false;
  return text.trim().startsWith("<") || text.includes("</") || text.includes("<br");
}

/** Paragraphs of a plain-text beat: blank lines separate paragraphs, else every line is one. */
export function plainTextParagraphs(text: string | null | undefined): string[] {
  if (!text) return [];
  const t = String(text).replace(/\r\n?/g, "\n");
  const paras = /\n[ \t]*\n/.test(t)
    ? t.split(/\n(?:[ \t]*\n)+/).map((block) =>
        block
          .split("\n")
          .map((l) => l.trim())
          .filter(Boolean)
          .join(" "),
      )
    : t.split("\n");
  return paras.map((p) => p.trim()).filter(Boolean);
}

/** What a view renders from a beat: its HTML, or the paragraphs of a plain note. */
export function noteParagraphSource(note: string | null | undefined): {
  html: string | null;
  text: string[];
} {
  const n = stripBeatIdMarker(note ?? "");
  if (!n.trim()) return { html: null, text: [] };
  if (isHtmlNote(n)) return { html: n, text: [] };
  return { html: null, text: plainTextParagraphs(stripZeroWidth(n)) };
}

/** True when the note, without its marker, tags and &nbsp; entities, has a visible character. */
export function noteHasText(note: string | null | undefined): boolean {
  if (!note) return false;
  const t = stripBeatIdMarker(note)
    .replace(/<[^>]*>/g, "")
    .replace(/&nbsp;|&#160;|&#xa0;/gi, " ");
  return stripZeroWidth(t).trim().length > 0;
}

// Elements that end a line of text: their text is set apart by line feeds so words in
// neighbouring paragraphs never run together.
const BLOCK_TAGS = new Set([
  "P",
  "DIV",
  "H1",
  "H2",
  "H3",
  "H4",
  "H5",
  "H6",
  "BLOCKQUOTE",
  "UL",
  "OL",
  "LI",
  "HR",
  "TR",
  "TD",
  "TH",
  "TABLE",
  "PRE",
  "SECTION",
  "ARTICLE",
  "HEADER",
  "FOOTER",
]);
// Block edges are marked first, then each run of edges becomes one line feed (none at the ends).
const BLOCK_EDGE = "\u0000";
const joinBlocks = (t: string) => t.replace(/^\u0000+|\u0000+$/g, "").replace(/\u0000+/g, "\n");
const SKIP_TAGS = new Set(["SCRIPT", "STYLE", "TEMPLATE", "NOSCRIPT"]);

function domText(html: string): string {
  html = html.replace(/\u0000/g, "");
  const out: string[] = [];
  const walk = (node: Node) => {
    for (let c = node.firstChild; c; c = c.nextSibling) {
      if (c.nodeType === 3) out.push((c as Text).data);
      else if (c.nodeType === 1) {
        const tag = (c as Element).tagName.toUpperCase();
        if (SKIP_TAGS.has(tag)) continue;
        if (tag === "BR") out.push("\n");
        else if (BLOCK_TAGS.has(tag)) {
          out.push(BLOCK_EDGE);
          walk(c);
          out.push(BLOCK_EDGE);
        } else walk(c);
      }
    }
  };
  walk(parseFragment(html));
  return joinBlocks(out.join(""));
}

const NAMED: Record<string, string> = {
  amp: "&",
  lt: "<",
  gt: ">",
  quot: '"',
  apos: "'",
  hellip: "…",
  mdash: "—",
  ndash: "–",
  lsquo: "‘",
  rsquo: "’",
  ldquo: "“",
  rdquo: "”",
  sbquo: "‚",
  bdquo: "„",
  bull: "•",
  euro: "€",
  trade: "™",
  oelig: "œ",
  OElig: "Œ",
  scaron: "š",
  Scaron: "Š",
  thinsp: "\u2009",
  ensp: "\u2002",
  emsp: "\u2003",
  zwnj: "\u200c",
  zwj: "\u200d",
};
// The Latin-1 names, U+00A0 to U+00FF in order.
const LATIN1 =
  "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn " +
  "sup2 sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave " +
  "Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml " +
  "ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN " +
  "szlig agrave aacute acirc atilde auml aring aelig ccedil egrave eacute ecirc euml igrave " +
  "iacute icirc iuml eth ntilde ograve oacute ocirc otilde ouml divide oslash ugrave uacute " +
  "ucirc uuml yacute thorn yuml";
LATIN1.split(" ").forEach((name, i) => (NAMED[name] = String.fromCharCode(0xa0 + i)));

/** Decodes numeric and common named entities (used where no document exists). */
export function decodeEntities(text: string): string {
  return text.replace(/&(#x[0-9a-f]{1,6}|#\d{1,7}|[a-z][a-z0-9]{1,7});/gi, (m, body: string) => {
    if (body[0] === "#") {
      const cp =
        body[1] === "x" || body[1] === "X"
          ? parseInt(body.slice(2), 16)
          : parseInt(body.slice(1), 10);
      return cp > 0 && cp <= 0x10ffff ? String.fromCodePoint(cp) : m;
    }
    return NAMED[body] ?? NAMED[body.toLowerCase()] ?? m;
  });
}

function regexText(html: string): string {
  const blocks = [...BLOCK_TAGS].filter((t) => t !== "BR").join("|");
  return joinBlocks(
    decodeEntities(
      html
        .replace(/\u0000/g, "")
        .replace(/<(script|style|template|noscript)\b[\s\S]*?<\/\1\s*>/gi, "")
        .replace(/<br\b[^>]*>/gi, "\n")
        .replace(new RegExp(`</?(?:${blocks})\\b[^>]*>`, "gi"), BLOCK_EDGE)
        .replace(/<[^>]*>/g, ""),
    ),
  );
}

/** Plain text of HTML; entities decoded, blocks and line breaks set apart by line feeds. */
export function htmlToPlainText(html: string): string {
  return hasDom() ? domText(html) : regexText(html);
}

const PLAIN_CACHE_MAX = 4000;
const plainCache = new Map<string, string>();

/**
 * Plain text of a beat: "" when empty, a plain note unchanged, an HTML note by its text with
 * paragraphs and line breaks as line feeds.
 */
export function notePlainText(note: string | null | undefined): string {
  if (!note) return "";
  if (!isHtmlNote(note)) return note;
  const hit = plainCache.get(note);
  if (hit !== undefined) return hit;
  const text = htmlToPlainText(note);
  if (plainCache.size >= PLAIN_CACHE_MAX) plainCache.clear();
  plainCache.set(note, text);
  return text;
}

/**
 * The start of a beat's plain text, as shown in place of an empty synopsis: its paragraphs stay
 * on lines of their own rather than running together.
 */
export function notePreview(note: string | null | undefined, max = 100): string {
  return notePlainText(note).trim().slice(0, max).trim();
}
