import { psychAreaSummary } from "./psychQueries";
import { groupCategoriesByLens } from "./techniqueQueries";
import { text } from "./text";
import type { CardCatalogue } from "./types";

/** `/api/archive/meta`: the index summary of both decks. */
export function archiveMeta(catalogue: CardCatalogue) {
  const perCategory = new Map<string, number>();
  for (const t of catalogue.techniques) {
    const key = text(t.categoryId);
    perCategory.set(key, (perCategory.get(key) ?? 0) + 1);
  }
  return {
    lensGroups: groupCategoriesByLens(catalogue, catalogue.taxonomy.categories, (c) => ({
      id: c.id,
      name: c.name,
      count: perCategory.get(text(c.id)) ?? 0,
    })),
    totalCount: catalogue.techniques.length,
    psychAreas: psychAreaSummary(catalogue),
    psychCardCount: catalogue.psych.length,
  };
}
