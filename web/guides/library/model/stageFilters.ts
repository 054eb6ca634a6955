/** Filters and count line of a Story Atlas stage page. */
import { plural, TIERS } from "./atlasTables";
import type { LensGoal } from "./goals";

export interface StageTechnique {
  id: number;
  name: string;
  techniqueNumber: string;
  definition: string;
  categoryName: string;
  lensName: string;
  lensColor?: string | null;
  pacingDelta?: string | null;
  cognitiveLoad?: string | null;
  powerSuspense?: number | null;
  difficultyTier?: string | null;
}

export interface StageFilter {
  category?: string | null;
  tier: string; // "All" or a tier
  goals: LensGoal[];
  search: string;
}

/** Lenses admitted by the chosen goals: the union of theirs. */
export const goalLenses = (goals: LensGoal[]) => new Set(goals.flatMap((g) => g.lenses));

export function filterStage(list: StageTechnique[], f: StageFilter): StageTechnique[] {
  const lenses = goalLenses(f.goals);
  const q = f.search.trim().toLowerCase();
  return list.filter(
    (t) =>
      (!f.category || t.categoryName === f.category) &&
      (f.tier === "All" || t.difficultyTier === f.tier) &&
      (!lenses.size || lenses.has(t.lensName)) &&
      (!q || [t.name, t.definition, t.categoryName].some((s) => s?.toLowerCase().includes(q))),
  );
}

export function stageCountLine(n: number, f: StageFilter): string {
  let line = plural(n, "technique");
  if (f.category) line += ` in ${f.category}`;
  if (f.tier !== "All") line += ` · ${f.tier}`;
  if (f.goals.length) line += " · Solutions";
  if (f.search.trim()) line += ` · “${f.search.trim()}”`;
  return line;
}

/** Tier tab counts: the view's totals, else counted here. */
export function tierCounts(list: StageTechnique[], totals?: Record<string, number> | null) {
  const counts: Record<string, number> = { All: totals?.All ?? list.length };
  for (const tier of TIERS)
    counts[tier] = totals?.[tier] ?? list.filter((t) => t.difficultyTier === tier).length;
  return counts;
}

/** The first other tier with techniques in the stage, offered when the chosen tier has none. */
export function tierFallback(selected: string, counts: Record<string, number>) {
  if (selected === "All") return null;
  const tier = TIERS.find((t) => t !== selected && (counts[t] ?? 0) > 0);
  return tier ? { tier, count: counts[tier], label: `Try ${tier} (${counts[tier]}) →` } : null;
}
