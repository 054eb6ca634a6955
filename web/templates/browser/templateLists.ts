// What the templates browser lists: the rows of a tab under its genre filters, the genre and
// sub-genre chips with their counts, search results over every list, and category groups.
import type { StoryTemplate, TemplateKind } from "@/templates/library/storyTemplates";

export type BrowserTab = TemplateKind | "custom";

/** A custom template as the browser shows it (the project's own, kept by the planner). */
export interface CustomTemplateView {
  id: string;
  name: string;
  description?: string;
  createdAt?: number;
  slots: number;
  beats: string[];
  beatDescriptions?: string[];
  actMarkers?: number[];
  actLabels?: string[] | null;
  includesCards?: boolean;
  plannerData?: string;
}

export const GENRE_COLORS: Readonly<Record<string, string>> = {
  Drama: "#8b5cf6",
  Romance: "#ec4899",
  Thriller: "#ef4444",
  Mystery: "#f59e0b",
  Horror: "#3b82f6",
  Action: "#f97316",
  Comedy: "#22c55e",
  "Sci-Fi": "#06b6d4",
  Fantasy: "#a78bfa",
};

export const genreColor = (g: string): string =>
  Object.hasOwn(GENRE_COLORS, g) ? GENRE_COLORS[g] : "#888";

export const ofKind = (sheets: readonly StoryTemplate[], kind: TemplateKind) =>
  sheets.filter((t) => t.category === kind);

export interface Chip {
  label: string;
  count: number;
}

/** "All" and each genre of the stack templates, alphabetically, with how many carry it. */
export function genreChips(scenes: readonly StoryTemplate[]): Chip[] {
  const counts = new Map<string, number>();
  for (const t of scenes) for (const g of t.genres ?? []) counts.set(g, (counts.get(g) ?? 0) + 1);
  const genres = [...counts.keys()].sort((a, b) => a.localeCompare(b));
  return [
    { label: "All", count: scenes.length },
    ...genres.map((g) => ({ label: g, count: counts.get(g)! })),
  ];
}

/**
 * The sub-genres met among the templates of a genre, in order of appearance, each counted over
 * all stack templates. None for "All".
 */
export function subgenreChips(scenes: readonly StoryTemplate[], genre: string): Chip[] {
  if (genre === "All") return [];
  const seen: string[] = [];
  for (const t of scenes)
    if (t.genres?.includes(genre))
      for (const s of t.subgenres ?? []) if (!seen.includes(s)) seen.push(s);
  return seen.map((s) => ({
    label: s,
    count: scenes.filter((t) => t.subgenres?.includes(s)).length,
  }));
}

/** The rows a tab shows without a search: stack templates by sub-genre, else by genre. */
export function tabRows(
  sheets: readonly StoryTemplate[],
  tab: TemplateKind,
  genre: string,
  subgenre: string | null,
): StoryTemplate[] {
  const rows = ofKind(sheets, tab);
  if (tab !== "scene") return rows;
  if (subgenre) return rows.filter((t) => t.subgenres?.includes(subgenre));
  if (genre !== "All") return rows.filter((t) => t.genres?.includes(genre));
  return rows;
}

export interface SearchResults {
  structure: StoryTemplate[];
  scene: StoryTemplate[];
  trope: StoryTemplate[];
  custom: CustomTemplateView[];
}

// Lower-cased text a library row matches on (name, description, genres, beats), kept per row
// so a keystroke only scans.
const texts = new WeakMap<StoryTemplate, string>();
function rowText(t: StoryTemplate): string {
  let s = texts.get(t);
  if (s === undefined) {
    s = [t.name, t.description ?? "", ...(t.genres ?? []), ...t.beats].join("\n").toLowerCase();
    texts.set(t, s);
  }
  return s;
}

/** Results over all four lists; null when the trimmed query is empty. */
export function searchTemplates(
  sheets: readonly StoryTemplate[],
  custom: readonly CustomTemplateView[],
  query: string,
): SearchResults | null {
  const q = query.trim().toLowerCase();
  if (!q) return null;
  const hit = sheets.filter((t) => rowText(t).includes(q));
  return {
    structure: hit.filter((t) => t.category === "structure"),
    scene: hit.filter((t) => t.category === "scene"),
    trope: hit.filter((t) => t.category === "trope"),
    custom: custom.filter((c) => `${c.name}\n${c.description ?? ""}`.toLowerCase().includes(q)),
  };
}

export interface CategoryGroup<T> {
  label: string;
  items: T[];
}

/** Rows grouped by scene category in order of appearance; "Other" for rows without one. */
export function groupByCategory(rows: readonly StoryTemplate[]): CategoryGroup<StoryTemplate>[] {
  const groups = new Map<string, StoryTemplate[]>();
  for (const t of rows) {
    const key = t.sceneCategory || "Other";
    const g = groups.get(key);
    if (g) g.push(t);
    else groups.set(key, [t]);
  }
  return [...groups].map(([label, items]) => ({ label, items }));
}

/** "<n> acts" count of a template: one more than its markers. */
export const actCount = (t: { actMarkers?: number[] | null }) => (t.actMarkers?.length ?? 0) + 1;
