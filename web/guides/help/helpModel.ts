// The help articles' shapes as the service sends them, read defensively: anything that is not
// a section or an article is left out, and an answer that is neither gives null.

export interface HelpArticle {
  id: string;
  label: string;
  html?: string;
}

export interface HelpSection {
  id: string;
  label: string;
  articles: HelpArticle[];
}

type Rec = Record<string, unknown>;
const isRec = (v: unknown): v is Rec => typeof v === "object" && v !== null && !Array.isArray(v);
const text = (v: unknown) => (typeof v === "string" ? v : null);

/** The body itself, or its `data` when the service wraps it. */
const unwrap = (body: unknown) => (isRec(body) && "data" in body ? body.data : body);

function readArticle(v: unknown): HelpArticle | null {
  if (!isRec(v)) return null;
  const id = text(v.id);
  const label = text(v.label);
  if (!id || label === null) return null;
  const html = text(v.html);
  return html === null ? { id, label } : { id, label, html };
}

export function readHelpSections(body: unknown): HelpSection[] | null {
  const list = unwrap(body);
  if (!Array.isArray(list)) return null;
  return list.flatMap((s) => {
    if (!isRec(s) || !text(s.id) || text(s.label) === null || !Array.isArray(s.articles)) return [];
    const articles = s.articles.map(readArticle).filter((a): a is HelpArticle => !!a);
    return [{ id: s.id as string, label: s.label as string, articles }];
  });
}

/** An article's HTML ("" when the answer has none), or null when the answer is not an article. */
export function readHelpArticleHtml(body: unknown): string | null {
  const a = unwrap(body);
  if (!isRec(a)) return null;
  return text(a.html) ?? "";
}

export const firstArticle = (sections: readonly HelpSection[]): HelpArticle | null =>
  sections.find((s) => s.articles.length)?.articles[0] ?? null;

export const HELP_OFFLINE =
  "Help articles could not be loaded. They come from the Talewright service, which this copy cannot reach.";
