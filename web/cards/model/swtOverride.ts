import type { Card, CognitiveLoad, PacingDelta } from "./card";
import { DEMAND_VALUES, SPEED_VALUES } from "./sdt";

/** Per-slot override of the slot card's Speed word, Demand word and Tension value. */
export interface SwtOverride {
  s?: PacingDelta | null;
  w?: CognitiveLoad | null;
  t?: number | null;
}

/**
 * The card with every key present in the override laid over it (a present null clears the
 * value; an absent key keeps the card's). Values that are not valid scale values read as null.
 */
export function applySwtOverride<C extends Card | null>(
  card: C,
  o: SwtOverride | null | undefined,
): C {
  if (!card || !o || typeof o !== "object") return card;
  const next: Card = { ...card };
  if ("s" in o)
    next.pacingDelta = SPEED_VALUES.includes(o.s as PacingDelta) ? (o.s as PacingDelta) : null;
  if ("w" in o)
    next.cognitiveLoad = DEMAND_VALUES.includes(o.w as CognitiveLoad)
      ? (o.w as CognitiveLoad)
      : null;
  if ("t" in o) next.powerSuspense = typeof o.t === "number" && Number.isFinite(o.t) ? o.t : null;
  return next as C;
}

/** The override stored when a slot's card is set through the Speed/Demand/Tension editor. */
export function swtOverrideOf(card: Card): SwtOverride {
  return { s: card.pacingDelta, w: card.cognitiveLoad, t: card.powerSuspense };
}
