// The waveform's geometry: smooth paths, the lanes of Speed, Demand and Tension, the points of
// each column, heat-band cells and the columns of the planner's waveform panel.
import { demandStep, speedStep, tensionStep, type Card } from "@/cards/model";
import type { StoryMarker } from "@/planner/model/boardTypes";
import { CARD_PITCH, CARD_WIDTH } from "@/cards/scene/sceneCardLogic";

export type WaveKey = "S" | "W" | "T" | "P" | "sight" | "sound" | "smell" | "taste" | "touch";
export type WaveVisibility = Record<WaveKey, boolean>;

/** Speed, Demand, Tension and pressure on; the senses off. */
export const DEFAULT_WAVE_VISIBILITY: WaveVisibility = {
  S: true,
  W: true,
  T: true,
  P: true,
  sight: false,
  sound: false,
  smell: false,
  taste: false,
  touch: false,
};

/** The sense toggles: key, icon and name. */
export const SENSES: [WaveKey, string, string][] = [
  ["sight", "👁", "Sight"],
  ["sound", "👂", "Sound"],
  ["smell", "👃", "Smell"],
  ["taste", "👅", "Taste"],
  ["touch", "✋", "Touch"],
];

/** The set with one key flipped, or every sense set to `on`. */
export const toggledWave = (v: WaveVisibility, k: WaveKey): WaveVisibility => ({
  ...v,
  [k]: !v[k],
});
export const allSenses = (v: WaveVisibility, on: boolean): WaveVisibility => ({
  ...v,
  ...Object.fromEntries(SENSES.map(([k]) => [k, on])),
});

/** A column is one card of the board lane above it, gap included, so peaks stay under cards. */
export const COL = CARD_PITCH;
/** A column's point and heat cell stand over its card, not over the gap after it. */
export const CARD_MID = CARD_WIDTH / 2;
export const CELL_W = CARD_WIDTH - 2;
export const MARKER_PX = 28;
export const CHART_H = 140;

export interface Pt {
  x: number;
  y: number;
}

/** Cubic segments with horizontal tangents at every point; empty below two points. */
export function smoothWavePath(points: readonly Pt[]): string {
  if (points.length < 2) return "";
  const out = [`M ${points[0].x} ${points[0].y}`];
  for (let i = 1; i < points.length; i++) {
    const a = points[i - 1];
    const b = points[i];
    const dx = b.x - a.x;
    out.push(`C ${a.x + 0.45 * dx} ${a.y} ${b.x - 0.45 * dx} ${b.y} ${b.x} ${b.y}`);
  }
  return out.join(" ");
}

export const SPEED_LANE_Y: Record<string, number> = {
  Acceleration: 16,
  Static: 56,
  Deceleration: 96,
};
export const DEMAND_LANE_Y: Record<string, number> = { High: 16, Medium: 56, Low: 96 };
export const speedLaneY = (v: unknown) => SPEED_LANE_Y[v as string] ?? 56;
export const demandLaneY = (v: unknown) => DEMAND_LANE_Y[v as string] ?? 56;
export function tensionLaneY(powerSuspense: unknown): number {
  const s = tensionStep(powerSuspense);
  return s === 1 ? 96 : s === 3 ? 16 : 56;
}

export const SENSE_OFFSET = { sight: 0, sound: 3, smell: -3, taste: 6, touch: -6 } as const;
export type SenseName = keyof typeof SENSE_OFFSET;

export interface WavePoint extends Pt {
  filled: boolean;
  hasData: boolean;
}

export type WaveLine = "S" | "W" | "T";

/** A column's point of one of the three card scales. */
export function scalePoint(line: WaveLine, card: Card | null, cx: number): WavePoint {
  if (line === "S")
    return {
      x: cx,
      y: speedLaneY(card?.pacingDelta) - 3,
      filled: !!card,
      hasData: speedStep(card?.pacingDelta) > 0,
    };
  if (line === "W")
    return {
      x: cx,
      y: demandLaneY(card?.cognitiveLoad),
      filled: !!card,
      hasData: demandStep(card?.cognitiveLoad) > 0,
    };
  return {
    x: cx,
    y: tensionLaneY(card?.powerSuspense) + 3,
    filled: !!card,
    hasData: tensionStep(card?.powerSuspense) > 0,
  };
}

export const pressureY = (p: number | null | undefined) => (p != null ? 16 + (1 - p) * 80 - 6 : 50);
export const senseY = (s: SenseName, v: number | null | undefined) =>
  v != null ? 16 + (1 - v) * 80 + SENSE_OFFSET[s] : 56 + SENSE_OFFSET[s];

/** Column x: one card pitch per column plus the column's marker offset. */
export const columnX = (i: number, offsets: readonly number[] | undefined, c: number) =>
  COL * i + (offsets?.[Math.min(i, c - 1)] ?? 0);

/** The heat band's value of a step: 0, 0.5 or 1; none for no step. */
export const heatValue = (step: number) => (step > 0 ? (step - 1) / 2 : null);

export function heatFill(rgb: string, card: Card | null, step: number): string {
  const v = heatValue(step);
  if (v == null) return card ? "rgba(44,62,80,0.05)" : "rgba(44,62,80,0.02)";
  return `rgba(${rgb},${(0.12 + 0.82 * v).toFixed(2)})`;
}

/** Act names: the given labels when their count matches, else names for the number of acts. */
export function defaultActLabels(
  count: number,
  labels: readonly (string | null)[] | null | undefined,
): string[] {
  if (labels && labels.length === count) return labels.map((l, i) => l || `Part ${i + 1}`);
  if (count === 1) return ["Story"];
  if (count === 2) return ["Beginning", "End"];
  if (count === 3) return ["Beginning", "Middle", "End"];
  const roman = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];
  return Array.from({ length: count }, (_, i) => `Act ${roman[i] ?? String(i + 1)}`);
}

export interface PanelColumn {
  slot: number;
  /** −1 for the slot's own column, else the stacked card it stands for. */
  stack: number;
  card: Card | null;
  offset: number;
}

/**
 * The panel's columns over the given slots: fanned slots add a column per stacked card (with the
 * slot's values); every column moves 28 px per marker at or before its slot, and fanned groups
 * spread by 8 + 4k inside and 16 + 4 per card after.
 */
export function panelColumns(
  slotIndices: readonly number[],
  slots: readonly (Card | null)[],
  stackLength: (slot: number) => number,
  fanned: ReadonlySet<number>,
  markers: readonly Pick<StoryMarker, "position">[],
): PanelColumn[] {
  const cols: PanelColumn[] = [];
  let run = 0;
  for (const s of slotIndices) {
    const m = MARKER_PX * markers.filter((x) => x.position <= s).length;
    const card = slots[s] ?? null;
    const n = fanned.has(s) ? stackLength(s) : 0;
    if (!n) {
      cols.push({ slot: s, stack: -1, card, offset: m + run });
      continue;
    }
    for (let k = 0; k <= n; k++)
      cols.push({ slot: s, stack: k - 1, card, offset: m + run + 8 + 4 * k });
    run += 16 + 4 * n;
  }
  return cols;
}
