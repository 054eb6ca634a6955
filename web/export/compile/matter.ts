// Chapter headings, front and back matter pages, the draft notice and the meta defaults.
import { escapeHtml } from "@/writer/format";
import type { CompileMeta, HeadingStyle, MatterPage, Watermark } from "./types";

const UNITS = [
  "",
  "One",
  "Two",
  "Three",
  "Four",
  "Five",
  "Six",
  "Seven",
  "Eight",
  "Nine",
  "Ten",
  "Eleven",
  "Twelve",
  "Thirteen",
  "Fourteen",
  "Fifteen",
  "Sixteen",
  "Seventeen",
  "Eighteen",
  "Nineteen",
];
const TENS = ["", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"];

/** 1 to 99 in words ("Twenty-One"); 100 and above in digits. */
export function chapterNumberText(n: number): string {
  if (n < 1 || n >= 100 || !Number.isInteger(n)) return String(n);
  if (n < 20) return UNITS[n];
  const u = n % 10;
  return TENS[Math.floor(n / 10)] + (u ? `-${UNITS[u]}` : "");
}

/** The heading lines of chapter `n` (from 1): none for board order, else by the heading style. */
export function chapterHeadingLines(name: string | null, n: number, style: HeadingStyle): string[] {
  if (name === null) return [];
  const number = `Chapter ${chapterNumberText(n)}`;
  if (style === "name") return [name];
  if (style === "both") return [number, name];
  return [number];
}

export const emptyCompileMeta = (): CompileMeta => ({
  author: "",
  contact: "",
  pages: [],
  headingStyle: "number",
  separator: "hash",
  font: "times",
  includeToc: false,
});

/** "mp-<ms>-<base 36>". */
export function mintPageId(): string {
  return `mp-${Date.now()}-${Math.random().toString(36).slice(2, 8)}`;
}

const linesHtml = (text: string) =>
  text
    .split(/\r?\n/)
    .filter((l) => l.trim())
    .map((l) => `<p>${escapeHtml(l)}</p>`)
    .join("");

function page(
  kind: MatterPage["kind"],
  title: string,
  html: string,
  align: MatterPage["align"],
  vertical: MatterPage["vertical"],
  size: MatterPage["size"] = "normal",
): MatterPage {
  return { id: mintPageId(), kind, title, html, align, vertical, size };
}

/** The meta's pages; records from before matter pages get them made from their older fields. */
export function migrateMatterPages(meta: CompileMeta): MatterPage[] {
  if (Array.isArray(meta.pages)) return meta.pages;
  const out: MatterPage[] = [];
  const has = (t: string | undefined): t is string => !!t && !!t.trim();
  const titled = (title: string, text: string) =>
    `<p><b>${escapeHtml(title)}</b></p>${linesHtml(text)}`;
  if (has(meta.copyrightPage))
    out.push(
      page("front", "Copyright", linesHtml(meta.copyrightPage), "center", "middle", "small"),
    );
  if (has(meta.dedication))
    out.push(page("front", "Dedication", linesHtml(meta.dedication), "center", "middle"));
  if (has(meta.epigraph))
    out.push(page("front", "Epigraph", linesHtml(meta.epigraph), "center", "middle"));
  for (const [title, text] of [
    ["Acknowledgements", meta.acknowledgements],
    ["About the Author", meta.aboutAuthor],
  ] as const)
    if (has(text)) out.push(page("back", title, titled(title, text), "left", "top"));
  if (has(meta.alsoBy)) {
    const title = meta.author?.trim() ? `Also by ${meta.author.trim()}` : "Also by";
    out.push(page("back", title, titled(title, meta.alsoBy), "center", "top"));
  }
  return out;
}

/** "Draft copy for <reader>. Not for distribution." and its other forms. */
export function draftNoticeText(w: Watermark): string {
  const name = (w.name ?? "").trim();
  const email = (w.email ?? "").trim();
  const reader = name && email ? `${name} (${email})` : name || email;
  return `${w.draft ? "Draft copy" : "Copy prepared"}${reader ? ` for ${reader}` : ""}. Not for distribution.`;
}

/** The surname: the last word of the trimmed author. */
export const surnameOf = (author: string): string => author.trim().split(/\s+/).pop() ?? "";

/** The meta's pages of one kind, in order. */
export const pagesOf = (meta: CompileMeta, kind: MatterPage["kind"]): MatterPage[] =>
  migrateMatterPages(meta).filter((p) => p.kind === kind);

const oneOf = <T extends string>(v: unknown, allowed: readonly T[], d: T): T =>
  typeof v === "string" && (allowed as readonly string[]).includes(v) ? (v as T) : d;
const textOr = (v: unknown) => (typeof v === "string" ? v : "");

function pageOf(v: unknown): MatterPage | null {
  if (!v || typeof v !== "object") return null;
  const p = v as Record<string, unknown>;
  return {
    id: typeof p.id === "string" && p.id ? p.id : mintPageId(),
    kind: oneOf(p.kind, ["front", "back"], "front"),
    title: textOr(p.title),
    html: textOr(p.html),
    align: oneOf(p.align, ["center", "left"], "center"),
    vertical: oneOf(p.vertical, ["middle", "top"], "middle"),
    size: oneOf(p.size, ["small", "normal", "large"], "normal"),
  };
}

/** A stored `compileMeta` as the dialog reads it: missing or damaged fields take their defaults. */
export function readCompileMeta(raw: unknown): CompileMeta | null {
  if (!raw || typeof raw !== "object" || Array.isArray(raw)) return null;
  const r = raw as Record<string, unknown>;
  const d = emptyCompileMeta();
  const meta: CompileMeta = {
    author: textOr(r.author),
    contact: textOr(r.contact),
    headingStyle: oneOf(r.headingStyle, ["number", "name", "both"], d.headingStyle),
    separator: oneOf(r.separator, ["hash", "blank"], d.separator),
    font: oneOf(r.font, ["times", "courier"], d.font),
    includeToc: r.includeToc === true,
  };
  if (Array.isArray(r.pages))
    meta.pages = r.pages.map(pageOf).filter((p): p is MatterPage => p !== null);
  for (const k of [
    "dedication",
    "epigraph",
    "copyrightPage",
    "acknowledgements",
    "aboutAuthor",
    "alsoBy",
  ] as const)
    if (typeof r[k] === "string") meta[k] = r[k] as string;
  return meta;
}
