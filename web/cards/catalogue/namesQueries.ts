import { byText, containsText, text, textList } from "./text";
import type { NameRecord, NamesCatalogue } from "./types";

type Gender = "male" | "female";

/** Any value but "female" means male. */
function genderOf(query: URLSearchParams): Gender {
  return query.get("gender") === "female" ? "female" : "male";
}

function initial(name: unknown): string {
  return text(name).charAt(0).toUpperCase();
}

function brief(n: NameRecord) {
  return { id: n.id, name: n.name, origin: n.origin, meaning: n.meaning };
}

/** Per-catalogue lookups, built once: the names are many and asked for at every keystroke. */
interface NamesIndex {
  sorted: NameRecord[];
  themeCount: Map<string, number>;
  themeName: Map<string, string>;
}
const indexes = new WeakMap<NamesCatalogue, NamesIndex>();

function indexOf(catalogue: NamesCatalogue): NamesIndex {
  let index = indexes.get(catalogue);
  if (!index) {
    const themeCount = new Map<string, number>();
    for (const n of catalogue.names) {
      for (const slug of new Set(textList(n.themeSlugs)))
        themeCount.set(slug, (themeCount.get(slug) ?? 0) + 1);
    }
    index = {
      sorted: [...catalogue.names].sort((a, b) => byText(a.name, b.name)),
      themeCount,
      themeName: new Map(catalogue.themes.map((t) => [t.slug, t.displayName])),
    };
    indexes.set(catalogue, index);
  }
  return index;
}

export function nameLetters(catalogue: NamesCatalogue, query: URLSearchParams) {
  const gender = genderOf(query);
  const counts: Record<string, number> = {};
  for (const n of indexOf(catalogue).sorted) {
    if (n.gender !== gender) continue;
    const letter = initial(n.name);
    if (letter) counts[letter] = (counts[letter] ?? 0) + 1;
  }
  return { counts };
}

export function namesAtoZ(catalogue: NamesCatalogue, query: URLSearchParams) {
  const gender = genderOf(query);
  const letter = initial(query.get("letter") || "A");
  const names = indexOf(catalogue)
    .sorted.filter((n) => n.gender === gender && initial(n.name) === letter)
    .slice(0, 500)
    .map(brief);
  return { names };
}

export function nameThemes(catalogue: NamesCatalogue, query: URLSearchParams) {
  const gender = genderOf(query);
  const { themeCount } = indexOf(catalogue);
  const themes = catalogue.themes
    .filter((t) => t.gender === gender)
    .map((t) => ({ slug: t.slug, displayName: t.displayName, count: themeCount.get(t.slug) ?? 0 }))
    .sort((a, b) => byText(a.displayName, b.displayName));
  return { themes };
}

export function searchNames(catalogue: NamesCatalogue, query: URLSearchParams) {
  const q = (query.get("q") ?? "").trim();
  if (q.length < 2) return { names: [] };
  const g = query.get("gender");
  const gender = g === "female" || g === "male" ? g : null;
  const needle = q.toLowerCase();
  const { sorted, themeName } = indexOf(catalogue);
  const names = [];
  for (const n of sorted) {
    if (names.length === 60) break;
    if ((gender === null || n.gender === gender) && containsText(needle, n.name)) {
      const first = textList(n.themeSlugs)[0];
      const theme = first === undefined ? undefined : themeName.get(first);
      names.push({
        id: n.id,
        name: n.name,
        gender: n.gender,
        origin: n.origin,
        meaning: n.meaning,
        ...(theme === undefined ? {} : { theme }),
      });
    }
  }
  return { names };
}

export function themeView(catalogue: NamesCatalogue, slug: string) {
  const theme = catalogue.themes.find((t) => t.slug === slug);
  if (!theme) return null;
  const names = indexOf(catalogue)
    .sorted.filter((n) => textList(n.themeSlugs).includes(slug))
    .map(brief);
  return { slug: theme.slug, displayName: theme.displayName, gender: theme.gender, names };
}
