/** Filters and count line of a Story Atlas area page. */
import { LEVEL_NAMES, plural } from "./atlasTables";
import { goalLenses } from "./stageFilters";
import type { LensGoal } from "./goals";

export interface AreaCard {
  id: number;
  cardNum: string;
  title: string;
  subtitle: string;
  definition: string;
  lensName: string;
  lensColor?: string | null;
  thinker?: string | null;
  level: string;
  intensity: string;
  powerSuspense?: number | null;
  powerEmpathy?: number | null;
  powerLogic?: number | null;
}

export interface AreaFilter {
  lens?: string | null;
  level: string; // "All" or a level
  questions: LensGoal[];
  search: string;
}

export function filterArea(list: AreaCard[], f: AreaFilter): AreaCard[] {
  const lenses = goalLenses(f.questions);
  const q = f.search.trim().toLowerCase();
  return list.filter(
    (c) =>
      (!f.lens || c.lensName === f.lens) &&
      (f.level === "All" || c.level === f.level) &&
      (!lenses.size || lenses.has(c.lensName)) &&
      (!q ||
        [c.title, c.subtitle, c.definition, c.lensName, c.thinker].some((s) =>
          s?.toLowerCase().includes(q),
        )),
  );
}

export function areaCountLine(n: number, f: AreaFilter): string {
  let line = plural(n, "card");
  if (f.level !== "All") line += ` · ${LEVEL_NAMES[f.level] ?? f.level}`;
  if (f.questions.length) line += " · filtered";
  if (f.search.trim()) line += ` · “${f.search.trim()}”`;
  return line;
}
