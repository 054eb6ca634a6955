import { numericParam, pageOf, param, readPaging } from "./paging";
import { STAGE_SLUGS, STAGES } from "./tables";
import { byText, containsText, orNull, text, textList } from "./text";
import type { CardCatalogue, TechniqueRecord } from "./types";

/** Ids of a batch request: comma-separated, trimmed, integers above 0. */
export function parseBatchIds(raw: string | null): number[] {
  if (!raw) return [];
  const ids: number[] = [];
  for (const part of raw.split(",")) {
    const trimmed = part.trim();
    if (!/^[+-]?\d+/.test(trimmed)) continue;
    const n = Number.parseInt(trimmed, 10);
    if (n > 0) ids.push(n);
  }
  return ids;
}

function byNumber(a: TechniqueRecord, b: TechniqueRecord): number {
  return byText(a.techniqueNumber, b.techniqueNumber);
}

/** `/api/techniques`: filtered, sorted and paged technique list. */
export function listTechniques(catalogue: CardCatalogue, query: URLSearchParams) {
  const search = (query.get("search") ?? "").trim().toLowerCase();
  const { page, limit } = readPaging(query);
  const stage = param(query, "stage");
  const categoryId = param(query, "categoryId");
  const minSuspense = numericParam(query, "minSuspense");
  const minEmpathy = numericParam(query, "minEmpathy");
  const minLogic = numericParam(query, "minLogic");
  const cognitiveLoad = param(query, "cognitiveLoad");
  const pacingDelta = param(query, "pacingDelta");

  const kept = catalogue.techniques.filter(
    (t) =>
      (stage === null || t.storyStage === stage) &&
      (categoryId === null || text(t.categoryId) === categoryId) &&
      (search === "" || containsText(search, t.name, t.definition, textList(t.aliases))) &&
      (minSuspense === null || (t.powerSuspense ?? 0) >= minSuspense) &&
      (minEmpathy === null || (t.powerEmpathy ?? 0) >= minEmpathy) &&
      (minLogic === null || (t.powerLogic ?? 0) >= minLogic) &&
      (cognitiveLoad === null || t.cognitiveLoad === cognitiveLoad) &&
      (pacingDelta === null || t.pacingDelta === pacingDelta),
  );
  kept.sort(byNumber);
  const total = kept.length;
  const data = pageOf(kept, page, limit).map((t) => ({
    id: t.id,
    name: t.name,
    techniqueNumber: t.techniqueNumber,
    definition: t.definition,
    categoryName: t.categoryName,
    storyStage: t.storyStage,
    lensColor: t.lensColor,
    pacingDelta: orNull(t.pacingDelta),
    cognitiveLoad: orNull(t.cognitiveLoad),
    powerSuspense: orNull(t.powerSuspense),
    aliases: textList(t.aliases),
  }));
  return { data, meta: { total, page, limit, totalPages: Math.ceil(total / limit) } };
}

interface LensGroup<C> {
  lensName: string;
  displayOrder: number;
  color: string | null;
  categories: C[];
}

/** Categories grouped by craft lens, groups in first-named order, then sorted by display order. */
export function groupCategoriesByLens<C>(
  catalogue: CardCatalogue,
  categories: CardCatalogue["taxonomy"]["categories"],
  entry: (category: CardCatalogue["taxonomy"]["categories"][number]) => C,
): LensGroup<C>[] {
  const groups = new Map<string, LensGroup<C>>();
  for (const category of categories) {
    const lensName = text(category.craftLensName);
    let group = groups.get(lensName);
    if (!group) {
      group = {
        lensName,
        displayOrder: Number(category.craftLensDisplayOrder) || 0,
        color: catalogue.lensColors[lensName] ?? null,
        categories: [],
      };
      groups.set(lensName, group);
    }
    group.categories.push(entry(category));
  }
  return [...groups.values()].sort((a, b) => a.displayOrder - b.displayOrder);
}

/** `/api/talewright`: technique count per stage. */
export function stageCounts(catalogue: CardCatalogue) {
  return STAGES.map((stage) => ({
    stage,
    count: catalogue.techniques.filter((t) => t.storyStage === stage).length,
  }));
}

/** `/api/talewright/<slug>`: one stage's techniques with tier totals and lens groups. */
export function stageView(catalogue: CardCatalogue, slug: string) {
  const stage = STAGE_SLUGS[slug];
  if (!stage || !Object.hasOwn(STAGE_SLUGS, slug)) return null;
  const techniques = catalogue.techniques.filter((t) => t.storyStage === stage);
  const tierTotals: Record<string, number> = { All: techniques.length };
  for (const t of techniques) {
    if (t.difficultyTier) tierTotals[t.difficultyTier] = (tierTotals[t.difficultyTier] ?? 0) + 1;
  }
  const categories = catalogue.taxonomy.categories.filter((c) => c.storyStage === stage);
  return {
    tierTotals,
    lensGroups: groupCategoriesByLens(catalogue, categories, (c) => ({ id: c.id, name: c.name })),
    techniques: techniques.map((t) => ({
      id: t.id,
      name: t.name,
      techniqueNumber: t.techniqueNumber,
      definition: t.definition,
      categoryName: t.categoryName,
      lensName: t.craftLens,
      lensColor: t.lensColor,
      pacingDelta: orNull(t.pacingDelta),
      cognitiveLoad: orNull(t.cognitiveLoad),
      powerSuspense: orNull(t.powerSuspense),
      difficultyTier: orNull(t.difficultyTier),
    })),
    stageTechniquesTotal: techniques.length,
  };
}

/** `/api/techniques/ids`: every technique id with its stage. */
export function techniqueIds(catalogue: CardCatalogue) {
  return { techniques: catalogue.techniques.map((t) => ({ id: t.id, storyStage: t.storyStage })) };
}

/** Techniques in the given categories, then the extra ids not yet present, sorted by number. */
export function techniquesOfCategories(
  catalogue: CardCatalogue,
  categoryIds: unknown[],
  extraIds: unknown[] = [],
): TechniqueRecord[] {
  const wanted = new Set(categoryIds.map(text));
  const chosen = catalogue.techniques.filter((t) => wanted.has(text(t.categoryId)));
  const present = new Set(chosen.map((t) => t.id));
  const byId = new Map(catalogue.techniques.map((t) => [t.id, t]));
  for (const id of extraIds) {
    const t = byId.get(Number(id));
    if (t && !present.has(t.id)) {
      chosen.push(t);
      present.add(t.id);
    }
  }
  return chosen.sort(byNumber);
}
