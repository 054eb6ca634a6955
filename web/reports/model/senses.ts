// Reader Experience and Sensory Signature: runs of card scales and the book's sensory balance.
import { demandStep, tensionStep } from "@/cards/model/sdt";
import { fmt, insight, type Insight } from "./insight";
import type { SenseData, SenseKey } from "./reportInputs";
import type { ReportModel } from "./reportModel";
import { peakScenes, type ReportScene } from "./sceneModel";

export const REPORT_SENSES: readonly { key: SenseKey; label: string; color: string }[] = [
  { key: "sight", label: "Sight", color: "#0ea5e9" },
  { key: "sound", label: "Sound", color: "#14b8a6" },
  { key: "smell", label: "Smell", color: "#22c55e" },
  { key: "taste", label: "Taste", color: "#f43f5e" },
  { key: "touch", label: "Touch", color: "#f59e0b" },
];

export const STEP_NAMES = ["none", "Low", "Medium", "High"] as const;

export function longestRun<T>(
  list: readonly T[],
  test: (v: T) => boolean,
): { best: number; startAt: number } {
  let best = 0;
  let startAt = -1;
  let run = 0;
  list.forEach((v, k) => {
    run = test(v) ? run + 1 : 0;
    if (run > best) {
      best = run;
      startAt = k - run + 1;
    }
  });
  return { best, startAt };
}

export const sceneDemand = (s: ReportScene) => demandStep(s.tech?.cognitiveLoad);
export const sceneTension = (s: ReportScene) => tensionStep(s.tech?.powerSuspense);
export const sceneSpeed = (s: ReportScene) => s.tech?.pacingDelta ?? null;

/** A scene's value of one sense in a sense list; null as 0. */
export const senseAt = (d: SenseData | null, key: SenseKey, i: number) => d?.[key]?.[i] ?? 0;

/**
 * The per-scene figures the sensory views show: the sense-word counts when the planner gave
 * them, else the normalised reading itself.
 */
export const senseFigures = (m: ReportModel): SenseData | null =>
  m.inputs.senseWords ?? m.inputs.senseData;

const anySense = (d: SenseData | null, i: number) =>
  REPORT_SENSES.some((s) => senseAt(d, s.key, i) > 0);

export const hasSenseValue = (m: ReportModel) =>
  !!m.inputs.senseData && m.scenes.some((s) => anySense(m.inputs.senseData, s.i));

export function experienceInsights(m: ReportModel): Insight[] {
  const out: Insight[] = [];
  const sc = m.scenes;
  const demand = sc.map(sceneDemand);
  if (demand.some((d) => d > 0)) {
    const r = longestRun(demand, (d) => d >= 3);
    out.push(
      r.best >= 3
        ? insight(
            "warn",
            `${r.best} High-Demand scenes in a row`,
            ` (${sc[r.startAt].title} onward). Consecutive high-effort scenes are where readers tire — consider a breather.`,
          )
        : insight("good", "Demand is well spaced.", " No run of three or more High-Demand scenes."),
    );
  }
  const speeds = sc.map(sceneSpeed);
  if (speeds.some((v) => v)) {
    const r = longestRun(speeds, (v) => v === "Deceleration");
    if (r.best >= 3)
      out.push(
        insight(
          "warn",
          `${r.best} decelerating scenes in a row`,
          ` from ${sc[r.startAt].title}. That is where a middle sags.`,
        ),
      );
  }
  const data = m.inputs.senseData;
  if (data) {
    const fig = senseFigures(m);
    const totals = REPORT_SENSES.map((s) => sc.reduce((t, x) => t + senseAt(fig, s.key, x.i), 0));
    if (totals.some((t) => t > 0)) {
      const dominant = REPORT_SENSES[totals.indexOf(Math.max(...totals))];
      const least = REPORT_SENSES[totals.indexOf(Math.min(...totals))];
      const a = sc.filter((x) => !anySense(data, x.i)).length;
      out.push(
        insight(
          "info",
          `${dominant.label} dominates the sensory texture;`,
          ` ${least.label.toLowerCase()} is your least-used sense. ` +
            (a > 0
              ? `${a} scene${a === 1 ? " has" : "s have"} no sensory detail at all.`
              : "Every scene engages at least one sense."),
        ),
      );
    }
  }
  const peak = m.hasCurve ? peakScenes(sc) : null;
  if (peak)
    out.push(insight("good", `Intensity peaks at “${peak.at[0].title}”`, ` (${peak.v}/100).`));
  if (!out.length)
    out.push(
      insight(
        "info",
        "",
        "Add a guide curve, techniques, and sensory detail to your scenes to light up these tracks.",
      ),
    );
  return out;
}

export type SensoryTotal = (typeof REPORT_SENSES)[number] & { total: number };

export interface SensorySummary {
  totals: SensoryTotal[];
  grand: number;
  dominant: SensoryTotal;
  weakest: SensoryTotal;
  dry: ReportScene[];
}

export function sensorySummary(m: ReportModel): SensorySummary {
  const fig = senseFigures(m);
  const totals = REPORT_SENSES.map((s) => ({
    ...s,
    total: m.scenes.reduce((t, x) => t + senseAt(fig, s.key, x.i), 0),
  }));
  const sorted = totals.slice().sort((a, b) => b.total - a.total);
  return {
    totals: sorted,
    grand: totals.reduce((t, s) => t + s.total, 0),
    dominant: sorted[0],
    weakest: sorted[sorted.length - 1],
    dry: m.scenes.filter((s) => s.words > 0 && !anySense(m.inputs.senseData, s.i)),
  };
}

export function sensoryInsights(sum: SensorySummary): Insight[] {
  const out: Insight[] = [];
  const share = sum.grand > 0 ? sum.dominant.total / sum.grand : 0;
  if (share >= 0.5)
    out.push(
      insight(
        "warn",
        `${sum.dominant.label} carries ${Math.round(share * 100)}% of the sensory writing.`,
        ` Leaning this hard on one sense flattens the texture; reach for ${sum.weakest.label.toLowerCase()} and the others.`,
      ),
    );
  const k = sum.dry.length;
  if (k > 0)
    out.push(
      insight(
        "info",
        `${k} written scene${k === 1 ? " engages" : "s engage"} no sense at all.`,
        " A little sensory grounding helps the reader inhabit them.",
      ),
    );
  if (share < 0.4 && k === 0)
    out.push(
      insight(
        "good",
        "Balanced sensory texture.",
        " No single sense dominates and every written scene engages at least one.",
      ),
    );
  return out;
}
