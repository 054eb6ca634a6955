// Structure vs Template and Craft Deployment: beat templates over the scenes, and card spread.
import { insight, type Insight } from "./insight";
import { purposeAny, type ReportScene } from "./sceneModel";

export interface BeatTemplate {
  name: string;
  beats: [string, number][];
}

export const STRUCTURE_BEAT_TEMPLATES: readonly BeatTemplate[] = [
  {
    name: "Fifteen-Beat",
    beats: [
      ["Opening Image", 0.01],
      ["Theme Stated", 0.05],
      ["Set-Up", 0.1],
      ["Catalyst", 0.12],
      ["Debate", 0.18],
      ["Break into Two", 0.2],
      ["B Story", 0.22],
      ["Fun and Games", 0.3],
      ["Midpoint", 0.5],
      ["Bad Guys Close In", 0.6],
      ["All Is Lost", 0.75],
      ["Dark Night of the Soul", 0.8],
      ["Break into Three", 0.85],
      ["Finale", 0.92],
      ["Final Image", 0.99],
    ],
  },
  {
    name: "Hero's Journey",
    beats: [
      ["Ordinary World", 0.04],
      ["Call to Adventure", 0.1],
      ["Refusal of the Call", 0.14],
      ["Meeting the Mentor", 0.18],
      ["Crossing the Threshold", 0.24],
      ["Tests, Allies, Enemies", 0.38],
      ["Approach", 0.5],
      ["The Ordeal", 0.62],
      ["Reward", 0.7],
      ["The Road Back", 0.8],
      ["Resurrection", 0.9],
      ["Return with the Elixir", 0.98],
    ],
  },
  {
    name: "Story Circle",
    beats: [
      ["You (comfort)", 0.05],
      ["Need", 0.16],
      ["Go (cross)", 0.3],
      ["Search", 0.45],
      ["Find", 0.6],
      ["Take (pay)", 0.72],
      ["Return", 0.85],
      ["Change", 0.97],
    ],
  },
];

export interface BeatMatch {
  label: string;
  frac: number;
  target: number;
  covered: boolean;
  atScene: number;
}

export interface TemplateFit {
  name: string;
  beats: BeatMatch[];
  coveredN: number;
  total: number;
  fit: number;
}

const DEFAULT_TITLE = /^Scene \d+$/;

export const isDeveloped = (s: ReportScene) =>
  (s.title !== "" && !DEFAULT_TITLE.test(s.title)) || purposeAny(s.purpose);

export function matchTemplate(tpl: BeatTemplate, scenes: ReportScene[]): TemplateFit {
  const n = scenes.length;
  const r = Math.max(1, Math.ceil(0.06 * n));
  const beats = tpl.beats.map(([label, frac]): BeatMatch => {
    const target = Math.round(frac * (n - 1));
    for (let d = 0; d <= r; d++) {
      for (const pos of d === 0 ? [target] : [target - d, target + d]) {
        if (pos >= 0 && pos < n && isDeveloped(scenes[pos]))
          return { label, frac, target, covered: true, atScene: pos };
      }
    }
    return { label, frac, target, covered: false, atScene: target };
  });
  const coveredN = beats.filter((b) => b.covered).length;
  return {
    name: tpl.name,
    beats,
    coveredN,
    total: beats.length,
    fit: Math.round((coveredN / beats.length) * 100),
  };
}

export interface CraftSummary {
  used: number;
  total: number;
  categories: { name: string; count: number }[];
  techniques: { name: string; count: number }[];
  distinct: number;
  variety: number;
  clusters: { name: string; from: number; length: number }[];
}

function tally(names: string[]): { name: string; count: number }[] {
  const m = new Map<string, number>();
  for (const x of names) m.set(x, (m.get(x) ?? 0) + 1);
  return [...m].map(([name, count]) => ({ name, count })).sort((a, b) => b.count - a.count);
}

export function craftSummary(scenes: ReportScene[]): CraftSummary {
  const usedScenes = scenes.filter((s) => s.tech);
  const used = usedScenes.length;
  const techniques = tally(usedScenes.map((s) => s.tech!.name));
  const clusters: CraftSummary["clusters"] = [];
  let k = 0;
  while (k < scenes.length) {
    const id = scenes[k].tech?.id;
    let j = k + 1;
    if (scenes[k].tech)
      while (j < scenes.length && scenes[j].tech && scenes[j].tech!.id === id) j++;
    if (scenes[k].tech && j - k >= 3)
      clusters.push({ name: scenes[k].tech!.name, from: k, length: j - k });
    k = j;
  }
  return {
    used,
    total: scenes.length,
    categories: tally(usedScenes.map((s) => s.tech!.categoryName || "Uncategorised")),
    techniques,
    distinct: techniques.length,
    variety: used ? techniques.length / used : 0,
    clusters,
  };
}

export function craftInsights(c: CraftSummary): Insight[] {
  const out: Insight[] = [];
  for (const cl of c.clusters.slice(0, 3))
    out.push(
      insight(
        "warn",
        `“${cl.name}” runs ${cl.length} scenes in a row`,
        ` (from scene ${cl.from + 1}). Repeating one move can flatten the texture; vary it unless the repetition is intentional.`,
      ),
    );
  const top = c.techniques[0];
  if (top && c.used && top.count / c.used >= 0.3)
    out.push(
      insight(
        "info",
        `“${top.name}” carries ${Math.round((top.count / c.used) * 100)}% of tagged scenes.`,
        " A signature move is fine; heavy reliance is worth a deliberate look.",
      ),
    );
  const bare = c.total - c.used;
  if (bare > 0)
    out.push(
      insight(
        "info",
        `${bare} scene${bare === 1 ? " has" : "s have"} no technique.`,
        " Tag them to complete the picture.",
      ),
    );
  if (!c.clusters.length && c.variety >= 0.5)
    out.push(
      insight(
        "good",
        "Varied craft.",
        " No single technique dominates and nothing repeats for long.",
      ),
    );
  return out;
}
