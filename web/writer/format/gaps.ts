import { fragmentHtml, hasDom, parseFragment } from "./dom";
import { escapeHtml } from "./escape";
import { htmlToPlainText, stripZeroWidth } from "./noteText";

export const GAP_CLASS = "bw-gap";
export const GAP_FILLED_CLASS = "bw-gap-filled";
export const GAP_ATTR = "data-gap-id";
export const GAP_LABEL_ATTR = "data-gap-label";
export const GAP_FILLED_ATTR = "data-gap-filled";
export const GAP_GLYPH = "[…]";
const ZWSP = "\u200B";

export type GapTrigger = "xxxx" | "tk" | "custom";
export type GapExportMode = "marker" | "label" | "omit";

export const GAP_TRIGGERS: readonly {
  id: GapTrigger;
  label: string;
  token: string | null;
  description: string;
}[] = [
  {
    id: "xxxx",
    label: "XXXX",
    token: "XXXX",
    description: "The manuscript convention. Four X's never occur in English prose.",
  },
  {
    id: "tk",
    label: "TK",
    token: "TK",
    description: "The journalism convention (“to come”). Shorter, but only fires on a whole word.",
  },
  { id: "custom", label: "Custom", token: null, description: "Your own trigger." },
];

/** The text that turns into a gap: the trimmed custom text for "custom", else the trigger's. */
export function gapToken(trigger: string | null | undefined, custom?: string | null): string {
  if (trigger === "custom") return (custom ?? "").trim();
  return GAP_TRIGGERS.find((t) => t.id === trigger)?.token ?? "XXXX";
}

/** False only for a token of one repeated character ("XXXX", "###"): those fire anywhere. */
export function gapTokenNeedsBoundary(token: string): boolean {
  const chars = [...token.toLowerCase()];
  return !(chars.length > 0 && chars.every((c) => c === chars[0]));
}

export function gapTokenWarning(token: string): string | null {
  const chars = [...token];
  if (chars.length === 0) return "Enter a trigger, or gap capture stays off.";
  if (chars.length === 1) return "A single character will misfire constantly. Use at least two.";
  if (/\s/.test(token)) return "A trigger with a space in it will rarely fire cleanly.";
  if (/^[aeiou]+$/i.test(token)) return "All vowels will misfire inside ordinary words.";
  const lower = token.toLowerCase();
  if (
    chars.length <= 3 &&
    /^\p{L}+$/u.test(token) &&
    !chars.every((c) => c.toLowerCase() === lower[0])
  )
    return "Short letter triggers can fire inside real words. It only fires on a whole word, but pick something distinctive.";
  return null;
}

/** "gap-<ms in base 36>-<5 base-36 characters>". */
export function mintGapId(): string {
  const r = Math.random().toString(36).slice(2, 7).padEnd(5, "0");
  return `gap-${Date.now().toString(36)}-${r}`;
}

/** The stored form of a new, unfilled gap, with its trailing zero-width space. */
export function gapHtml(gapId: string, label?: string | null): string {
  const l = label ? ` ${GAP_LABEL_ATTR}="${escapeHtml(label)}"` : "";
  return `<span class="${GAP_CLASS}" ${GAP_ATTR}="${escapeHtml(gapId)}"${l} contenteditable="false">${GAP_GLYPH}</span>${ZWSP}`;
}

const WORDISH = /[\p{L}\p{N}]/u;

function isGap(el: Element): boolean {
  return el.tagName === "SPAN" && el.classList.contains(GAP_CLASS);
}
const isFilled = (el: Element) => el.hasAttribute(GAP_FILLED_ATTR);

function gapsOf(root: ParentNode): Element[] {
  return [...root.querySelectorAll("span")].filter(isGap);
}

/** Turns a live gap into a filled one holding `text`, keeping its anchor. */
export function fillGapEl(span: Element, text: string): void {
  const label = span.getAttribute(GAP_LABEL_ATTR);
  span.className = `${GAP_CLASS} ${GAP_FILLED_CLASS}`;
  span.setAttribute(GAP_FILLED_ATTR, "1");
  span.removeAttribute("contenteditable");
  span.setAttribute("title", label ? `Filled gap: ${label}` : "Filled gap");
  span.textContent = text;
  const prev = span.previousSibling;
  const next = span.nextSibling;
  if (prev?.nodeType === 3) {
    const t = prev as Text;
    t.data = stripZeroWidth(t.data);
    const a = [...t.data].pop();
    const b = [...text][0];
    if (a && b && WORDISH.test(a) && WORDISH.test(b)) t.data += " ";
  }
  if (next?.nodeType === 3) {
    const t = next as Text;
    t.data = stripZeroWidth(t.data);
    const a = [...text].pop();
    const b = [...t.data][0];
    if (a && b && WORDISH.test(a) && WORDISH.test(b)) t.data = " " + t.data;
  }
}

/** Turns a filled gap back into a live one. */
export function unfillGapEl(span: Element): void {
  span.className = GAP_CLASS;
  span.removeAttribute(GAP_FILLED_ATTR);
  span.removeAttribute("title");
  span.setAttribute("contenteditable", "false");
  span.textContent = GAP_GLYPH;
  const next = span.nextSibling;
  if (!(next?.nodeType === 3 && (next as Text).data.startsWith(ZWSP)))
    span.parentNode?.insertBefore(span.ownerDocument.createTextNode(ZWSP), next);
}

function edit<T>(html: string, fn: (frag: DocumentFragment) => T): { html: string; result: T } {
  const frag = parseFragment(html ?? "");
  const result = fn(frag);
  return { html: fragmentHtml(frag), result };
}

/** Fills every open gap with the id (or, with a label, every open gap with that label). */
export function resolveGapInHtml(
  html: string,
  gapId: string,
  text: string,
  label?: string | null,
): { html: string; count: number } {
  let count = 0;
  const out = edit(html, (f) => {
    for (const g of gapsOf(f)) {
      if (isFilled(g)) continue;
      const hit =
        g.getAttribute(GAP_ATTR) === gapId || (!!label && g.getAttribute(GAP_LABEL_ATTR) === label);
      if (!hit) continue;
      fillGapEl(g, text);
      count++;
    }
  });
  return { html: count ? out.html : html, count };
}

export function unfillGapInHtml(html: string, gapId: string): { html: string; count: number } {
  let count = 0;
  const out = edit(html, (f) => {
    for (const g of gapsOf(f))
      if (isFilled(g) && g.getAttribute(GAP_ATTR) === gapId) {
        unfillGapEl(g);
        count++;
      }
  });
  return { html: count ? out.html : html, count };
}

/** Sets the label of the first gap with the id; an empty label removes it. */
export function setGapLabelInHtml(
  html: string,
  gapId: string,
  label: string | null | undefined,
): { html: string; count: number } {
  const out = edit(html, (f) => {
    const g = gapsOf(f).find((el) => el.getAttribute(GAP_ATTR) === gapId);
    if (!g) return 0;
    const l = (label ?? "").trim();
    if (l) g.setAttribute(GAP_LABEL_ATTR, l);
    else g.removeAttribute(GAP_LABEL_ATTR);
    if (isFilled(g)) g.setAttribute("title", l ? `Filled gap: ${l}` : "Filled gap");
    return 1;
  });
  return { html: out.result ? out.html : html, count: out.result };
}

/** A filled gap becomes plain text; an open one disappears with its zero-width space. */
export function removeGapFromHtml(html: string, gapId: string): { html: string; removed: boolean } {
  const out = edit(html, (f) => {
    let removed = false;
    for (const g of gapsOf(f)) {
      if (g.getAttribute(GAP_ATTR) !== gapId) continue;
      if (isFilled(g)) g.replaceWith(g.ownerDocument.createTextNode(g.textContent ?? ""));
      else {
        const next = g.nextSibling;
        if (next?.nodeType === 3 && (next as Text).data.startsWith(ZWSP))
          (next as Text).data = (next as Text).data.slice(1);
        g.remove();
      }
      removed = true;
    }
    f.normalize();
    return removed;
  });
  return { html: out.result ? out.html : html, removed: out.result };
}

export function gapFilledTextFromHtml(html: string, gapId: string): string | null {
  if (!html) return null;
  const g = gapsOf(parseFragment(html)).find(
    (el) => isFilled(el) && el.getAttribute(GAP_ATTR) === gapId,
  );
  return g ? (g.textContent ?? "") : null;
}

const GAP_OPEN_RE = /<span\b[^>]*>/gi;
const attrOf = (tag: string, name: string) =>
  new RegExp(`\\s${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)'|([^\\s>]+))`, "i").exec(tag);
const isGapTag = (tag: string) => {
  const c = attrOf(tag, "class");
  return !!c && (c[1] ?? c[2] ?? c[3] ?? "").split(/\s+/).includes(GAP_CLASS);
};

/** Number of open gaps (no fill mark) that carry an id. */
export function countOpenGapsInHtml(html: string | null | undefined): number {
  if (!html) return 0;
  if (hasDom())
    return gapsOf(parseFragment(html)).filter((g) => !isFilled(g) && !!g.getAttribute(GAP_ATTR))
      .length;
  let n = 0;
  for (const m of html.matchAll(GAP_OPEN_RE)) {
    const tag = m[0];
    const id = attrOf(tag, GAP_ATTR);
    if (isGapTag(tag) && id && (id[1] ?? id[2] ?? id[3]) && !attrOf(tag, GAP_FILLED_ATTR)) n++;
  }
  return n;
}

/** The words either side of a gap, for showing it in context; null when the gap is not found. */
export function gapContextFromHtml(
  html: string,
  gapId: string,
  n = 8,
): { before: string; after: string } | null {
  if (!html) return null;
  const frag = parseFragment(html);
  const gap = gapsOf(frag).find((g) => g.getAttribute(GAP_ATTR) === gapId);
  if (!gap) return null;
  // Ranges and holders live in the fragment's own inert document, never the live one.
  const doc = frag.ownerDocument;
  const holder = doc.createElement("div");
  holder.appendChild(frag);
  const beforeRange = doc.createRange();
  beforeRange.setStart(holder, 0);
  beforeRange.setEndBefore(gap);
  const afterRange = doc.createRange();
  afterRange.setStartAfter(gap);
  afterRange.setEnd(holder, holder.childNodes.length);
  const tidy = (r: Range) => {
    const f = r.cloneContents();
    return htmlToPlainText(fragmentHtml(f))
      .replace(/\u200B/g, "")
      .replace(/[ \t\n\r]+/g, " ");
  };
  const before = tidy(beforeRange).split(" ");
  const after = tidy(afterRange).split(" ");
  return {
    before: before.slice(Math.max(0, before.length - n)).join(" "),
    after: after.slice(0, n + 1).join(" "),
  };
}

function gapReplacement(
  g: { filled: boolean; text: string; label: string | null },
  mode: GapExportMode,
) {
  if (g.filled) return g.text;
  if (mode === "omit") return "";
  if (mode === "label" && g.label) return `[${g.label}]`;
  return GAP_GLYPH;
}

/**
 * HTML without gap spans, as exports and word counts read it: a filled gap becomes its text, an
 * open one "[…]", "[<label>]" or nothing; zero-width characters are removed.
 */
export function flattenGapsForExport(
  html: string | null | undefined,
  mode: GapExportMode = "marker",
): string {
  if (!html) return "";
  if (!hasDom()) return stripZeroWidth(flattenByRegex(html, mode));
  const frag = parseFragment(html);
  for (const g of gapsOf(frag)) {
    if (!frag.contains(g)) continue; // inside a gap already replaced
    const text = gapReplacement(
      { filled: isFilled(g), text: g.textContent ?? "", label: g.getAttribute(GAP_LABEL_ATTR) },
      mode,
    );
    g.replaceWith(g.ownerDocument.createTextNode(text));
  }
  frag.normalize();
  return stripZeroWidth(fragmentHtml(frag));
}

// Where no document exists: gap spans hold text only, so the span's own closing tag ends it.
function flattenByRegex(html: string, mode: GapExportMode): string {
  return html.replace(/<span\b[^>]*>([^<]*)<\/span\s*>/gi, (whole, inner: string) => {
    const tag = whole.slice(0, whole.indexOf(">") + 1);
    if (!isGapTag(tag)) return whole;
    const l = attrOf(tag, GAP_LABEL_ATTR);
    const label = l ? (l[1] ?? l[2] ?? l[3] ?? null) : null;
    const r = gapReplacement({ filled: !!attrOf(tag, GAP_FILLED_ATTR), text: inner, label }, mode);
    return r === inner ? inner : escapeHtml(r);
  });
}

/** What an export writes for `el` when it is a gap span (as `flattenGapsForExport`), else null. */
export function gapExportText(el: Element, mode: GapExportMode = "marker"): string | null {
  if (!isGap(el)) return null;
  return gapReplacement(
    { filled: isFilled(el), text: el.textContent ?? "", label: el.getAttribute(GAP_LABEL_ATTR) },
    mode,
  ).replace(/[\u200B\u200C\u200D\uFEFF]/g, "");
}
