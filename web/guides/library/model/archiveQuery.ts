/** The Index's requests and summary line for its filter, search, page, level and power filters. */
import { apiPath } from "@/frame/apiPath";
import { LEVEL_NAMES, plural } from "./atlasTables";

export const PAGE_SIZE = 20;

export type ArchiveFilter =
  | { kind: "all" }
  | { kind: "category"; id: number | string; name: string }
  | { kind: "psych" }
  | { kind: "area"; slug: string; label: string; color: string }
  | { kind: "lens"; name: string; color: string };

export const isTechniqueFilter = (f: ArchiveFilter) => f.kind === "all" || f.kind === "category";

export interface PowerFilters {
  minSuspense: number | null;
  minEmpathy: number | null;
  minLogic: number | null;
  pacingDelta: string | null;
  cognitiveLoad: string | null;
}
export const NO_POWER: PowerFilters = {
  minSuspense: null,
  minEmpathy: null,
  minLogic: null,
  pacingDelta: null,
  cognitiveLoad: null,
};
export const anyPower = (p: PowerFilters) => Object.values(p).some((v) => v !== null);

export interface ArchiveState {
  filter: ArchiveFilter;
  search: string;
  page: number;
  level: string;
  power: PowerFilters;
}

/** The technique and psychology requests of a state (either may be absent). */
export function archiveRequests(s: ArchiveState): { techniques?: string; psych?: string } {
  const paging = { page: s.page, limit: PAGE_SIZE };
  const q = s.search.trim();
  if (q)
    return {
      techniques: apiPath(["techniques"], { search: q, ...paging }),
      psych: apiPath(["psych-cards", "search"], { search: q, ...paging }),
    };
  const f = s.filter;
  if (!isTechniqueFilter(f))
    return {
      psych: apiPath(["psych-cards", "search"], {
        area: f.kind === "area" ? f.slug : null,
        lens: f.kind === "lens" ? f.name : null,
        level: s.level === "All" ? null : s.level,
        ...paging,
      }),
    };
  return {
    techniques: apiPath(["techniques"], {
      categoryId: f.kind === "category" ? f.id : null,
      ...paging,
      ...s.power,
    }),
  };
}

export function archiveSummary(
  s: ArchiveState,
  shown: { techniques: number; psych: number },
  total: number,
): string {
  const q = s.search.trim();
  if (q)
    return `${plural(shown.techniques, "technique")} · ${plural(shown.psych, "psychology card")} matching "${q}"`;
  if (!isTechniqueFilter(s.filter))
    return (
      plural(total, "card") + (s.level === "All" ? "" : ` · ${LEVEL_NAMES[s.level] ?? s.level}`)
    );
  return plural(total, "technique") + (s.filter.kind === "category" ? ` in ${s.filter.name}` : "");
}

export const pageCount = (total: number) => Math.ceil(total / PAGE_SIZE);
