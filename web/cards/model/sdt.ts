import type { CognitiveLoad, PacingDelta } from "./card";

/** The three scene-energy scales, each drawn as up to three dots in its colour. */
export const SDT = {
  S: { key: "S", name: "Speed", color: "#0ea5e9", field: "pacingDelta" },
  D: { key: "D", name: "Demand", color: "#f59e0b", field: "cognitiveLoad" },
  T: { key: "T", name: "Tension", color: "#ef4444", field: "powerSuspense" },
} as const;

export type SdtStep = 0 | 1 | 2 | 3;

/** Speed words, step 3 first. */
export const SPEED_VALUES: readonly PacingDelta[] = ["Acceleration", "Static", "Deceleration"];
/** Demand words, step 3 first. */
export const DEMAND_VALUES: readonly CognitiveLoad[] = ["High", "Medium", "Low"];

export const SPEED_GLYPH: Readonly<Record<PacingDelta, string>> = {
  Acceleration: "▲",
  Static: "—",
  Deceleration: "▼",
};

/** The Tension number written for a step. */
export const TENSION_STORE: Readonly<Record<1 | 2 | 3, number>> = { 1: 2, 2: 3, 3: 5 };

export function speedStep(v: unknown): SdtStep {
  const i = SPEED_VALUES.indexOf(v as PacingDelta);
  return i < 0 ? 0 : ((3 - i) as SdtStep);
}

export function demandStep(v: unknown): SdtStep {
  const i = DEMAND_VALUES.indexOf(v as CognitiveLoad);
  return i < 0 ? 0 : ((3 - i) as SdtStep);
}

/**
 * Step of a Tension number: none for 0 or no number; 1 for any other value up to 2; 2 for
 * exactly 3; 3 for every other value above 2 (so 2.5 is step 3, as catalogue values may be).
 */
export function tensionStep(v: unknown): SdtStep {
  if (typeof v !== "number" || !Number.isFinite(v) || v === 0) return 0;
  if (v <= 2) return 1;
  if (v === 3) return 2;
  return 3;
}

const TENSION_WORDS = [null, "Low", "Medium", "High"] as const;

export function tensionWord(v: unknown): "Low" | "Medium" | "High" | null {
  return TENSION_WORDS[tensionStep(v)];
}

/** Click-to-cycle order none → 2 → 3 → 5 → none, by the current step. */
export function nextTensionValue(v: unknown): number | null {
  const s = tensionStep(v);
  return s === 3 ? null : TENSION_STORE[(s + 1) as 1 | 2 | 3];
}

/** Click-to-cycle order none → Acceleration → Static → Deceleration → none. */
export function nextSpeedValue(v: unknown): PacingDelta | null {
  const i = SPEED_VALUES.indexOf(v as PacingDelta);
  return i === SPEED_VALUES.length - 1 ? null : SPEED_VALUES[i + 1];
}

/** Click-to-cycle order none → High → Medium → Low → none. */
export function nextDemandValue(v: unknown): CognitiveLoad | null {
  const i = DEMAND_VALUES.indexOf(v as CognitiveLoad);
  return i === DEMAND_VALUES.length - 1 ? null : DEMAND_VALUES[i + 1];
}

/** Step of a catalogue 1-to-10 power: 0 or missing → 0; ≤3 → 1; ≤6 → 2; above → 3. */
export function psychStep(power: unknown): SdtStep {
  if (typeof power !== "number" || !Number.isFinite(power) || power <= 0) return 0;
  if (power <= 3) return 1;
  if (power <= 6) return 2;
  return 3;
}

export interface SdtValues {
  pacingDelta: PacingDelta | null;
  cognitiveLoad: CognitiveLoad | null;
  powerSuspense: number | null;
}

/** Psychology powers → card values: Speed from logic, Demand from empathy, Tension from suspense. */
export function psychToTechniqueSdt(record: {
  powerLogic?: unknown;
  powerEmpathy?: unknown;
  powerSuspense?: unknown;
}): SdtValues {
  const s = psychStep(record.powerLogic);
  const d = psychStep(record.powerEmpathy);
  const t = psychStep(record.powerSuspense);
  return {
    pacingDelta: s ? SPEED_VALUES[3 - s] : null,
    cognitiveLoad: d ? DEMAND_VALUES[3 - d] : null,
    powerSuspense: t ? TENSION_STORE[t] : null,
  };
}

/** "Speed: … · Demand: … · Tension: …", each part only when present. */
export function sdtLine(
  card: Partial<SdtValues> | null | undefined,
  opts: { sep?: string; glyph?: boolean } = {},
): string {
  if (!card) return "";
  const parts: string[] = [];
  if (speedStep(card.pacingDelta)) {
    const g = opts.glyph ? `${SPEED_GLYPH[card.pacingDelta as PacingDelta]} ` : "";
    parts.push(`Speed: ${g}${card.pacingDelta}`);
  }
  if (demandStep(card.cognitiveLoad)) parts.push(`Demand: ${card.cognitiveLoad}`);
  const tw = tensionWord(card.powerSuspense);
  if (tw) parts.push(`Tension: ${tw}`);
  return parts.join(opts.sep ?? " · ");
}
