// Cleans beat text and other rich text that arrives from a file before it reaches the page.
// The allow-list keeps the beat text format whole: its block and inline formatting, classes
// (script elements, markers, gaps), inline styles, links, data- attributes (beat ids, marker
// and gap attributes) and the gap's contenteditable flag.
import DOMPurify from "dompurify";
import { EDITOR_TAGS } from "@/writer/format/sanitize";

const ALLOWED_ATTR = ["class", "style", "href", "target", "rel", "title", "contenteditable"];

// Only text that can hold a tag is parsed; plain text such as "a < b" stays exactly as written.
const MAY_HOLD_MARKUP = /<[A-Za-z!/?]/;

// Paragraphs of bare text and line breaks, the most common beat text, come back from parsing
// and serialising exactly as they went in, so they skip the purifier: no attribute, entity or
// other tag, and none of the characters the parser or the serialiser would change (`<`, `>`,
// `&`, no-break space, carriage return, NUL).
const PLAIN_PARAGRAPHS = /^(?:<p>[^<>&\u00a0\r\0]*(?:<br>[^<>&\u00a0\r\0]*)*<\/p>)+$/;

// A purifier of our own, configured once: a project opens thousands of notes, and a config
// passed with every call is parsed again with every call.
let purifier: ReturnType<typeof DOMPurify> | null = null;
function getPurifier(): ReturnType<typeof DOMPurify> | null {
  if (purifier) return purifier;
  if (typeof window === "undefined") return null;
  const made = DOMPurify(window);
  if (!made.isSupported) return null;
  made.setConfig({
    ALLOWED_TAGS: [...EDITOR_TAGS],
    ALLOWED_ATTR,
    ALLOW_DATA_ATTR: true,
    ALLOW_ARIA_ATTR: false,
  });
  purifier = made;
  return made;
}

/** One rich text cleaned; non-strings and text without markup pass unchanged. */
export function sanitizeRichText<T>(value: T): T {
  if (typeof value !== "string" || value === "" || !MAY_HOLD_MARKUP.test(value)) return value;
  if (getPurifier() && PLAIN_PARAGRAPHS.test(value)) return value;
  return purifiedRichText(value) as T;
}

/** `sanitizeRichText` always through the purifier, without the plain-paragraph shortcut. */
export function purifiedRichText(value: string): string {
  const p = getPurifier();
  // Without a document (static pre-rendering) no markup is trusted at all.
  return p ? p.sanitize(value) : value.replace(/<[^>]*>?/g, "");
}

/** A per-slot list of notes with each entry cleaned. */
export function sanitizeNoteList<T>(list: T): T {
  return Array.isArray(list) ? (list.map(sanitizeRichText) as T) : list;
}

/** A per-stack list of notes: every inner list cleaned. */
export function sanitizeStackNoteList<T>(list: T): T {
  return Array.isArray(list) ? (list.map((inner) => sanitizeNoteList(inner)) as T) : list;
}

/** The `html` field of every object in a list of stored versions cleaned. */
export function sanitizeVersionList(list: unknown): unknown {
  if (!Array.isArray(list)) return list;
  return list.map((v) =>
    v &&
    typeof v === "object" &&
    !Array.isArray(v) &&
    typeof (v as { html?: unknown }).html === "string"
      ? { ...v, html: sanitizeRichText((v as { html: string }).html) }
      : v,
  );
}

/** Every string under a key named `html`, at any depth (compile front and back matter). */
export function sanitizeHtmlFieldsDeep(value: unknown, depth = 0): unknown {
  if (depth > 8 || value === null || typeof value !== "object") return value;
  if (Array.isArray(value)) return value.map((v) => sanitizeHtmlFieldsDeep(v, depth + 1));
  const out: Record<string, unknown> = {};
  for (const [k, v] of Object.entries(value)) {
    out[k] = k === "html" ? sanitizeRichText(v) : sanitizeHtmlFieldsDeep(v, depth + 1);
  }
  return out;
}
