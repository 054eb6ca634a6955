// The counts a starter's tile and the dialog's footer show.
import type { ProjectStarter } from "./projectStarters";

const count = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export const actCount = (actMarkers: readonly number[]): number => actMarkers.length + 1;

/** The act segments of a bar: slot counts between 0, the markers and the slot count. */
export function actSegments(slotCount: number, actMarkers: readonly number[]): number[] {
  if (slotCount <= 0) return [];
  const bounds = [0, ...actMarkers, slotCount];
  const out: number[] = [];
  for (let i = 0; i + 1 < bounds.length; i++) out.push(Math.max(0, bounds[i + 1] - bounds[i]));
  return out;
}

export function tilePills(s: ProjectStarter): string[] {
  const acts = actCount(s.actMarkers);
  if (s.tracks?.length) {
    const pills = [`${s.tracks.length} boards`, `${count(s.slotCount, "scene", "scenes")} each`];
    if (acts > 1) pills.push(`${acts} acts each`);
    return pills;
  }
  const pills = [s.slotCount === 0 ? "—" : count(s.slotCount, "scene", "scenes")];
  if (acts > 1) pills.push(`${acts} acts`);
  return pills;
}

export function footerSummary(s: ProjectStarter): string {
  const acts = actCount(s.actMarkers);
  const head = s.tracks?.length
    ? `Starts with ${s.tracks.length} boards · ${count(s.slotCount, "scene", "scenes")}, ${count(acts, "act", "acts")} each`
    : `Starts with ${count(s.slotCount, "scene", "scenes")} · ${count(acts, "act", "acts")}`;
  return s.wordCountHint ? `${head} · ${s.wordCountHint} is typical for this format` : head;
}
