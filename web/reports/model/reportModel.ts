// The figures every view shares, computed once per set of inputs.
import type { ReportInputs } from "./reportInputs";
import {
  buildActs,
  buildScenes,
  buildThreads,
  climaxLate,
  isDrafted,
  openLoops,
  purposeComplete,
  type ReportAct,
  type ReportScene,
  type ReportThread,
} from "./sceneModel";
import { plural } from "./insight";

export interface ReadinessFactor {
  label: string;
  value: number;
  note: string;
  weight: number;
  on: boolean;
}

export interface ReadinessScore {
  score: number;
  factors: ReadinessFactor[];
}

export interface ReportModel {
  inputs: ReportInputs;
  scenes: ReportScene[];
  acts: ReportAct[];
  threads: ReportThread[];
  loops: ReportThread[];
  n: number;
  totalWords: number;
  drafted: number;
  hasCurve: boolean;
  readiness: ReadinessScore;
}

const ratio = (part: number, whole: number) => (whole > 0 ? Math.round((part / whole) * 100) : 0);

export function readinessScore(
  scenes: ReportScene[],
  threads: ReportThread[],
  hasCurve: boolean,
): ReadinessScore {
  const n = scenes.length;
  const drafted = scenes.filter(isDrafted).length;
  const p = scenes.filter((s) => purposeComplete(s.purpose)).length;
  const resolved = threads.filter((t) => t.status === "paid").length;
  const late = climaxLate(scenes);
  const factors: ReadinessFactor[] = [
    {
      label: "Draft complete",
      value: ratio(drafted, n),
      note: `${drafted} / ${n} scenes`,
      weight: 0.32,
      on: n > 0,
    },
    {
      label: "Scene purpose filled",
      value: ratio(p, n),
      note: `${p} / ${n}`,
      weight: 0.24,
      on: n > 0,
    },
    {
      label: "Threads resolved",
      value: ratio(resolved, threads.length),
      note: `${resolved} / ${threads.length}`,
      weight: 0.26,
      on: threads.length > 0,
    },
    {
      label: "Pacing shape",
      value: hasCurve ? (late ? 85 : 55) : 0,
      note: hasCurve ? "climax placement" : "no curve set",
      weight: 0.18,
      on: hasCurve,
    },
  ];
  const on = factors.filter((f) => f.on);
  const W = on.reduce((t, f) => t + f.weight, 0) || 1;
  const score = Math.round(on.reduce((t, f) => t + f.value * f.weight, 0) / W);
  return { score, factors };
}

export function readinessLabel(score: number): string {
  if (score >= 85) return "Submission ready";
  if (score >= 65) return "Developing draft";
  if (score >= 40) return "Early draft";
  return "Outline stage";
}

export function buildReportModel(inputs: ReportInputs): ReportModel {
  const scenes = buildScenes(inputs);
  const threads = buildThreads(inputs);
  const hasCurve = (inputs.guideCurve ?? []).some((v) => typeof v === "number");
  return {
    inputs,
    scenes,
    acts: buildActs(scenes, inputs.actLabels),
    threads,
    loops: openLoops(threads),
    n: scenes.length,
    totalWords: scenes.reduce((t, s) => t + s.words, 0),
    drafted: scenes.filter(isDrafted).length,
    hasCurve,
    readiness: readinessScore(scenes, threads, hasCurve),
  };
}

/** The header line "<n> scenes · <k> acts · <c> characters", each noun singular for one. */
export const hubSummary = (m: ReportModel) =>
  [
    plural(m.n, "scene"),
    plural(m.acts.length, "act"),
    plural(m.inputs.allChars.length, "character"),
  ].join(" · ");
