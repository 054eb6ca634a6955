import type { Card } from "./card";

function builtin(id: number, name: string, categoryName: string, lensColor: string): Card {
  return {
    id,
    name,
    techniqueNumber: "—",
    categoryName,
    lensColor,
    pacingDelta: null,
    cognitiveLoad: null,
    powerSuspense: null,
    definition: "",
  };
}

export const BLANK_SCENE_CARD: Card = builtin(-1, "Blank Scene Card", "MANUAL", "#94a3b8");

/** Built-in kinds, in the order they are registered into the cache. -2 has no record. */
export const BUILTIN_CARDS: readonly Card[] = [
  BLANK_SCENE_CARD,
  builtin(-10, "Photo Card", "STRUCTURAL", "#64748b"),
  builtin(-3, "Time Skip", "STRUCTURAL", "#06b6d4"),
  builtin(-4, "POV Shift", "STRUCTURAL", "#22c55e"),
  builtin(-5, "Flashback", "STRUCTURAL", "#f59e0b"),
  builtin(-6, "Monologue", "STRUCTURAL", "#f97316"),
  builtin(-7, "Dialogue", "STRUCTURAL", "#06b6d4"),
  builtin(-8, "Time Craft", "STRUCTURAL", "#64748b"),
  builtin(-9, "Note/List", "STRUCTURAL", "#64748b"),
];

const byId = (id: number) => BUILTIN_CARDS.find((c) => c.id === id)!;

/** The kinds a writer creates directly, in the starter bar's order. */
export const STARTER_CARDS: readonly Card[] = [byId(-1), byId(-8), byId(-10), byId(-9)];

export function builtinCard(id: number): Card | null {
  return BUILTIN_CARDS.find((c) => c.id === id) ?? null;
}
