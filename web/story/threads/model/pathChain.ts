// The steps of a thread's path pop-up and the geometry of its strip chart.
import type { ArcElement, ArcKind } from "@/story/model/records";
import { arcEnds } from "@/story/model/arcElements";
import { parseColorSpec } from "@/writer/format/cardColor";
import { hexToRgb } from "@/cards/model/cssColor";

export type StepRole = "start" | "mid" | "end";
export interface PathStep {
  role: StepRole;
  slot: number;
}

/**
 * Questions: start, the sorted middles other than the start and end slots (duplicates kept), end.
 * Plants and knowledge: all steps sorted by slot, the first step of each slot kept.
 */
export function pathSteps(kind: ArcKind, el: ArcElement): PathStep[] {
  const e = arcEnds(kind, el);
  const mids = e.mids
    .filter((m) => m !== e.start && m !== e.end)
    .sort((a, b) => a - b)
    .map((slot): PathStep => ({ role: "mid", slot }));
  const start: PathStep[] = e.start != null ? [{ role: "start", slot: e.start }] : [];
  const end: PathStep[] = e.end != null ? [{ role: "end", slot: e.end }] : [];
  if (kind === "sq") return [...start, ...mids, ...end];
  const all = [...start, ...mids, ...end].sort((a, b) => a.slot - b.slot);
  return all.filter((s, i) => i === 0 || all[i - 1].slot !== s.slot);
}

export const STEP_PITCH = 212;
export const CHART_H = 56;

export const chartWidth = (n: number) => Math.max(STEP_PITCH * n - 12, 400);

export function stepPoint(
  i: number,
  slot: number,
  guide: readonly (number | null | undefined)[] | null | undefined,
): { x: number; y: number } {
  const g = guide?.[slot];
  const y =
    typeof g === "number" && Number.isFinite(g)
      ? CHART_H - 46 * Math.min(1, Math.max(0, g)) - 5
      : 28;
  return { x: STEP_PITCH * i + 100, y };
}

/** A smooth SVG path through the points; empty for fewer than two. */
export function chartPath(pts: readonly { x: number; y: number }[]): string {
  if (pts.length < 2) return "";
  let d = `M ${pts[0].x} ${pts[0].y}`;
  for (let i = 0; i + 1 < pts.length; i++) {
    const a = pts[i];
    const b = pts[i + 1];
    const dx = b.x - a.x;
    d += ` C ${a.x + dx / 3} ${a.y}, ${b.x - dx / 3} ${b.y}, ${b.x} ${b.y}`;
  }
  return d;
}

/** (299 R + 587 G + 114 B) / 1000 of a hex colour; null for anything else. */
export function brightness(hex: unknown): number | null {
  const rgb = hexToRgb(hex);
  return rgb ? (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) / 1000 : null;
}

/** A pop-up card's face: the slot's fill when it has a valid one, else white; light text on dark. */
export function stepCardColors(spec: unknown): { background: string; dark: boolean } {
  const c = parseColorSpec(spec);
  if (!c || c.mode !== "fill") return { background: "#fff", dark: false };
  const b = brightness(c.hex);
  return { background: c.hex, dark: b != null && b <= 140 };
}
