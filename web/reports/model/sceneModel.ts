// The one scene list every report reads, with the acts, the tracked threads, the open loops,
// the cast's presence and the small formatters the views share.
import type { Card } from "@/cards/model";
import type { ScenePurpose } from "@/planner/model/slotFieldRegistry";
import { DRAFT_LABELS, normStatus, statusIsDone } from "@/writer/format/draftStatus";
import type { ReportInputs } from "./reportInputs";

export interface ReportScene {
  i: number;
  title: string;
  act: number;
  status: string | null;
  chars: string[];
  pov: string | null;
  purpose: ScenePurpose | null;
  loc: string | null;
  date: string | null;
  words: number;
  intensity: number | null;
  tech: Card | null;
}

export interface ReportAct {
  a: number;
  label: string;
  scenes: ReportScene[];
  words: number;
}

export interface ReportThread {
  id: string;
  name: string;
  type: string;
  kind: "pp" | "sq";
  plant: number;
  apps: number[];
  pay: number | null;
  status: "paid" | "dropped" | "open";
}

export const ROMAN_NUMERALS = ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"];

/** The act numeral: I to X, digits above. */
export const actNumeral = (a: number): string => ROMAN_NUMERALS[a] ?? String(a);

const num = (v: unknown): number => (typeof v === "number" && Number.isFinite(v) ? v : 0);

export function buildScenes(inp: ReportInputs): ReportScene[] {
  const L = Math.max(
    inp.slotTitles.length,
    inp.slots.length,
    inp.slotChars.length,
    inp.guideCurve?.length ?? 0,
    inp.slotStatuses.length,
  );
  const markers = inp.actMarkers;
  const out: ReportScene[] = [];
  for (let s = 0; s < L; s++) {
    const t = (inp.slotTitles[s] ?? "").trim();
    const stack = inp.stackActualWordCounts?.[s] ?? null;
    const curve = inp.guideCurve?.[s];
    out.push({
      i: s,
      title: t || `Scene ${s + 1}`,
      act: 1 + markers.filter((m) => m <= s).length,
      status: inp.slotStatuses[s] ?? null,
      chars: inp.slotChars[s] ?? [],
      pov: inp.slotPovChars[s] ?? null,
      purpose: inp.slotPurposes[s] ?? null,
      loc: inp.slotLocations[s] ?? null,
      date: inp.slotDateValues[s] ?? null,
      words:
        num(inp.slotActualWordCounts[s]) + (stack ?? []).reduce<number>((a, w) => a + num(w), 0),
      intensity:
        typeof curve === "number" && Number.isFinite(curve) ? Math.round((1 - curve) * 100) : null,
      tech: inp.slots[s] ?? null,
    });
  }
  return out;
}

export function buildActs(scenes: ReportScene[], actLabels: (string | null)[] | null): ReportAct[] {
  const top = Math.max(1, ...scenes.map((s) => s.act));
  const acts: ReportAct[] = [];
  for (let a = 1; a <= top; a++) {
    const own = scenes.filter((s) => s.act === a);
    const label = actLabels?.[a - 1];
    acts.push({
      a,
      label: label ? label : `Act ${actNumeral(a)}`,
      scenes: own,
      words: own.reduce((t, s) => t + s.words, 0),
    });
  }
  return acts;
}

const isSlot = (v: unknown): v is number => typeof v === "number" && Number.isInteger(v);

export function buildThreads(
  inp: Pick<ReportInputs, "plantPayoffs" | "storyQuestions">,
): ReportThread[] {
  const out: ReportThread[] = [];
  for (const p of inp.plantPayoffs) {
    if (!isSlot(p.plantedAt)) continue;
    out.push({
      id: `pp-${p.id}`,
      name: p.name || "Untitled plant",
      type: `Plant · ${p.type}`,
      kind: "pp",
      plant: p.plantedAt,
      apps: Array.isArray(p.appearances) ? p.appearances : [],
      pay: isSlot(p.payoffAt) ? p.payoffAt : null,
      status: p.status === "paid-off" ? "paid" : p.status === "dropped" ? "dropped" : "open",
    });
  }
  for (const q of inp.storyQuestions) {
    if (!isSlot(q.raisedAt)) continue;
    out.push({
      id: `sq-${q.id}`,
      name: q.text || "Untitled question",
      type: `Question · ${q.type}`,
      kind: "sq",
      plant: q.raisedAt,
      apps: Array.isArray(q.stages) ? q.stages : [],
      pay: isSlot(q.answeredAt) ? q.answeredAt : null,
      status: q.status === "answered" ? "paid" : q.status === "dropped" ? "dropped" : "open",
    });
  }
  return out
    .map((t, k) => ({ t, k }))
    .sort((a, b) => a.t.plant - b.t.plant || a.k - b.k)
    .map((x) => x.t);
}

export const openLoops = (threads: ReportThread[]) =>
  threads.filter((t) => t.status === "open" && t.pay === null);

/** Names tagged to scenes with their counts, most first (ties keep first appearance). */
export function presenceList(scenes: ReportScene[]): { name: string; count: number }[] {
  const counts = new Map<string, number>();
  for (const s of scenes) for (const c of s.chars) counts.set(c, (counts.get(c) ?? 0) + 1);
  return [...counts].map(([name, count]) => ({ name, count })).sort((a, b) => b.count - a.count);
}

export function statusLabel(status: string | null | undefined): { label: string; done: boolean } {
  const done = statusIsDone(status);
  const stage = normStatus(status);
  if (stage === "done" || (done && !stage)) return { label: "Done", done: true };
  const draft = stage ? (DRAFT_LABELS as Record<string, string>)[stage] : undefined;
  if (draft) return { label: draft, done };
  if (stage === "wip") return { label: "In progress", done };
  return { label: "Not started", done };
}

export function readingTimeLabel(words: number): string {
  const m = Math.round(words / 250);
  if (m < 1) return "<1 min";
  if (m < 60) return `${m} min`;
  return `${Math.floor(m / 60)}h ${String(m % 60).padStart(2, "0")}m`;
}

export const isDrafted = (s: ReportScene) => s.words > 0 || statusLabel(s.status).done;

const filled = (v: unknown) => typeof v === "string" && v.trim() !== "";
export const purposeComplete = (p: ScenePurpose | null) =>
  !!p && filled(p.goal) && filled(p.conflict) && filled(p.outcome);
export const purposeAny = (p: ScenePurpose | null) =>
  !!p && (filled(p.goal) || filled(p.conflict) || filled(p.outcome));

/** The highest intensity and the scenes carrying it (none without a curve). */
export function peakScenes(scenes: ReportScene[]): { v: number; at: ReportScene[] } | null {
  const rated = scenes.filter((s) => s.intensity !== null);
  if (!rated.length) return null;
  const v = Math.max(...rated.map((s) => s.intensity as number));
  return { v, at: rated.filter((s) => s.intensity === v) };
}

export function climaxLate(scenes: ReportScene[]): boolean {
  const peak = peakScenes(scenes);
  if (!peak) return false;
  const top = Math.max(1, ...scenes.map((s) => s.act));
  return peak.at.some((s) => s.act >= top - 1);
}
