import { pageOf, param, readPaging } from "./paging";
import { areaOfLens, findArea, PSYCH_AREAS } from "./tables";
import { byText, containsText, orNull, textList } from "./text";
import type { CardCatalogue, PsychCardRecord } from "./types";

function lensOrder(catalogue: CardCatalogue): (lens: string) => number {
  const order = new Map(
    catalogue.taxonomy.psychLenses.map((l) => [l.name, Number(l.displayOrder) || 0]),
  );
  return (lens) => order.get(lens) ?? 0;
}

function sortCards(catalogue: CardCatalogue, cards: PsychCardRecord[]): PsychCardRecord[] {
  const order = lensOrder(catalogue);
  return cards.sort(
    (a, b) => order(a.lensName) - order(b.lensName) || byText(a.cardNum, b.cardNum),
  );
}

function listFields(c: PsychCardRecord) {
  return {
    id: c.id,
    cardNum: c.cardNum,
    title: c.title,
    subtitle: c.subtitle,
    thinker: c.thinker,
    aliases: textList(c.aliases),
    definition: c.definition,
    lensName: c.lensName,
    lensColor: c.lensColor,
    level: c.level,
    intensity: c.intensity,
    powerSuspense: orNull(c.powerSuspense),
    powerEmpathy: orNull(c.powerEmpathy),
    powerLogic: orNull(c.powerLogic),
  };
}

/** `/api/psych-cards/search`: a given lens wins over an area; then level and search text. */
export function searchPsych(catalogue: CardCatalogue, query: URLSearchParams) {
  const search = (query.get("search") ?? "").trim().toLowerCase();
  const { page, limit } = readPaging(query);
  const lens = param(query, "lens");
  const area = param(query, "area");
  const level = param(query, "level");
  const lenses = lens !== null ? [lens] : area !== null ? (findArea(area)?.lenses ?? null) : null;
  const lensSet = lenses ? new Set(lenses) : null;

  const kept = catalogue.psych.filter(
    (c) =>
      (lensSet === null || lensSet.has(c.lensName)) &&
      (level === null || c.level === level) &&
      (search === "" ||
        containsText(search, c.title, c.subtitle, c.definition, textList(c.aliases))),
  );
  sortCards(catalogue, kept);
  const total = kept.length;
  const data = pageOf(kept, page, limit).map((c) => ({
    ...listFields(c),
    area: areaOfLens(c.lensName) ?? "current",
  }));
  return { data, meta: { total, page, limit, pages: Math.ceil(total / limit) } };
}

/** `/api/psych-cards/<area>`: the cards of one area with per-lens and per-level counts. */
export function areaView(catalogue: CardCatalogue, slug: string) {
  const area = findArea(slug.toLowerCase());
  if (!area) return null;
  const order = lensOrder(catalogue);
  const lenses = [...area.lenses].sort((a, b) => order(a) - order(b));
  const cards = sortCards(
    catalogue,
    catalogue.psych.filter((c) => area.lenses.includes(c.lensName)),
  );
  const levelTotals: Record<string, number> = { All: cards.length };
  for (const c of cards) levelTotals[c.level] = (levelTotals[c.level] ?? 0) + 1;
  return {
    lensGroups: lenses.map((lensName) => {
      const levels: Record<string, number> = {};
      for (const c of cards)
        if (c.lensName === lensName) levels[c.level] = (levels[c.level] ?? 0) + 1;
      return { lensName, levels };
    }),
    levelTotals,
    cards: cards.map((c) => ({
      id: c.id,
      cardNum: c.cardNum,
      lensName: c.lensName,
      lensColor: c.lensColor,
      level: c.level,
      title: c.title,
      subtitle: c.subtitle,
      thinker: c.thinker,
      intensity: c.intensity,
      definition: c.definition,
      powerSuspense: orNull(c.powerSuspense),
      powerEmpathy: orNull(c.powerEmpathy),
      powerLogic: orNull(c.powerLogic),
    })),
    totalCount: cards.length,
  };
}

/** Psychology-card count per lens, for the index summary. */
export function psychAreaSummary(catalogue: CardCatalogue) {
  const perLens = new Map<string, number>();
  for (const c of catalogue.psych) perLens.set(c.lensName, (perLens.get(c.lensName) ?? 0) + 1);
  return PSYCH_AREAS.map((area) => {
    const lenses = catalogue.taxonomy.psychLenses
      .filter((l) => areaOfLens(l.name) === area.slug)
      .map((l) => ({ lensName: l.name, color: l.color ?? null, count: perLens.get(l.name) ?? 0 }));
    return {
      slug: area.slug,
      label: area.label,
      color: area.color,
      totalCount: lenses.reduce((sum, l) => sum + l.count, 0),
      lenses,
    };
  });
}
