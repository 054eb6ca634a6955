// Pure rules of the stack card and the stack popup.
import type { Card } from "@/cards/model/card";
import { nextDemandValue, nextSpeedValue, nextTensionValue, tensionStep } from "@/cards/model/sdt";

export type SdtScale = "speed" | "demand" | "tension";

/** A copy of the card with one scale moved to its next value. */
export function cycleSdt(card: Card, scale: SdtScale): Card {
  if (scale === "speed") return { ...card, pacingDelta: nextSpeedValue(card.pacingDelta) };
  if (scale === "demand") return { ...card, cognitiveLoad: nextDemandValue(card.cognitiveLoad) };
  return { ...card, powerSuspense: nextTensionValue(card.powerSuspense) };
}

/** The "WC" field: a positive integer, else null. */
export function parseWordTarget(text: string): number | null {
  const n = parseInt(text, 10);
  return Number.isFinite(n) && n > 0 ? n : null;
}

/** Popup width for n cards: max(200n + 40, 480), at most min(96% of the window, 1400). */
export function popupWidth(n: number, windowWidth: number): number {
  return Math.min(Math.max(200 * n + 40, 480), Math.min(0.96 * windowWidth, 1400));
}

const SPEED_Y: Record<string, number> = { Acceleration: 16, Static: 56, Deceleration: 96 };
const DEMAND_Y: Record<string, number> = { High: 16, Medium: 56, Low: 96 };

/** Chart points per scale; `null` when no card has any value (the 18 px strip). */
export function chartPoints(
  cards: readonly Card[],
): Record<SdtScale, { x: number; y: number }[]> | null {
  const pts: Record<SdtScale, { x: number; y: number }[]> = { speed: [], demand: [], tension: [] };
  cards.forEach((c, i) => {
    const x = 200 * i + 100;
    if (c.pacingDelta && SPEED_Y[c.pacingDelta])
      pts.speed.push({ x, y: SPEED_Y[c.pacingDelta] - 3 });
    if (c.cognitiveLoad && DEMAND_Y[c.cognitiveLoad])
      pts.demand.push({ x, y: DEMAND_Y[c.cognitiveLoad] });
    const t = tensionStep(c.powerSuspense);
    if (t > 0) pts.tension.push({ x, y: (t === 3 ? 16 : t === 1 ? 96 : 56) + 3 });
  });
  return pts.speed.length || pts.demand.length || pts.tension.length ? pts : null;
}

export const plural = (n: number, one: string): string => `${n} ${one}${n === 1 ? "" : "s"}`;
