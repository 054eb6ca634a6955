// Story-pattern alerts of the active board (static runs, characters gone quiet, one location
// scene after scene, plants left hanging) and its pacing counts, derived afresh on every edit.
import type { Card } from "@/cards/model";
import type { PlantPayoff } from "@/story/model/records";

export const STORY_ALERT_CATEGORIES = [
  "Pacing",
  "Character",
  "Setting",
  "Setups & payoffs",
] as const;
export type StoryAlertCategory = (typeof STORY_ALERT_CATEGORIES)[number];
export type AlertSeverity = "warn" | "info";

export interface StoryAlertRule {
  id: string;
  category: StoryAlertCategory;
  label: string;
  description: string;
  severity: AlertSeverity;
  threshold: number;
  defaultOn: boolean;
}

export const STORY_ALERT_RULES: readonly StoryAlertRule[] = [
  {
    id: "static-run",
    category: "Pacing",
    label: "Static run",
    description: "Consecutive scenes all marked Static, where the pace never changes gear.",
    severity: "warn",
    threshold: 3,
    defaultOn: true,
  },
  {
    id: "character-quiet",
    category: "Character",
    label: "Character gone quiet",
    description: "An established character who then disappears for a long stretch of scenes.",
    severity: "info",
    threshold: 6,
    defaultOn: true,
  },
  {
    id: "location-repeat",
    category: "Setting",
    label: "Same location running",
    description: "Consecutive scenes all set in the same place.",
    severity: "info",
    threshold: 4,
    defaultOn: true,
  },
  {
    id: "plant-unpaid",
    category: "Setups & payoffs",
    label: "Plant left hanging",
    description: "Something planted a long way back that has not reappeared or paid off.",
    severity: "warn",
    threshold: 8,
    defaultOn: true,
  },
];

export const alertRuleById = (id: string) => STORY_ALERT_RULES.find((r) => r.id === id);

export interface AlertScene {
  slot: number;
  pacing: "Acceleration" | "Static" | "Deceleration" | null;
  chars: string[];
  location: string | null;
}

export interface StoryHealthWarning {
  ruleId: string;
  category: StoryAlertCategory;
  severity: AlertSeverity;
  subject: string;
  detail: string;
  fromSlot: number;
  toSlot: number;
}

export interface PacingCounts {
  acc: number;
  sta: number;
  dec: number;
  total: number;
}

export const sceneRangeLabel = (from: number, to: number) =>
  from === to ? `Scene ${from + 1}` : `Scenes ${from + 1}–${to + 1}`;
export const positionRangeLabel = (from: number, to: number) =>
  from === to ? `${from + 1}` : `${from + 1}–${to + 1}`;
export const sceneCountLabel = (n: number) => `${n} ${n === 1 ? "scene" : "scenes"}`;

/** Maximal runs of one non-null key, at least minLength long, in position order. */
export function findEqualRuns<T, K>(
  items: readonly T[],
  minLength: number,
  key: (item: T) => K | null,
): { from: number; to: number; value: K }[] {
  const out: { from: number; to: number; value: K }[] = [];
  let start = 0;
  let prev: K | null = null;
  for (let i = 0; i <= items.length; i++) {
    const k = i < items.length ? key(items[i]) : null;
    if (k != null && k === prev) continue;
    if (prev != null && i - start >= minLength) out.push({ from: start, to: i - 1, value: prev });
    start = i;
    prev = k;
  }
  return out;
}

export interface AlertInputs {
  slots: readonly (Card | null)[];
  slotChars: readonly (string[] | null)[];
  slotLocations: readonly (string | null)[];
  plantPayoffs: readonly Pick<
    PlantPayoff,
    "id" | "name" | "status" | "plantedAt" | "appearances" | "payoffAt"
  >[];
}

const PACES = new Set(["Acceleration", "Static", "Deceleration"]);

export function alertScenes(
  i: Pick<AlertInputs, "slots" | "slotChars" | "slotLocations">,
): AlertScene[] {
  const out: AlertScene[] = [];
  i.slots.forEach((c, slot) => {
    if (!c) return;
    const pace = c.pacingDelta;
    out.push({
      slot,
      pacing: PACES.has(pace as string) ? (pace as AlertScene["pacing"]) : null,
      chars: i.slotChars[slot] ?? [],
      location: i.slotLocations[slot] || null,
    });
  });
  return out;
}

const rule = (id: string) => alertRuleById(id)!;

function warning(
  id: string,
  subject: string,
  detail: string,
  fromSlot: number,
  toSlot: number,
): StoryHealthWarning {
  const r = rule(id);
  return {
    ruleId: id,
    category: r.category,
    severity: r.severity,
    subject,
    detail,
    fromSlot,
    toSlot,
  };
}

/** The board's warnings, sorted by category, then warn before info, then first slot. */
export function storyHealthWarnings(i: AlertInputs, liveReporting = true): StoryHealthWarning[] {
  if (!liveReporting) return [];
  const scenes = alertScenes(i);
  const m = scenes.length;
  if (!m) return [];
  const out: StoryHealthWarning[] = [];
  const on = (id: string) => rule(id).defaultOn;
  const slotAt = (pos: number) => scenes[pos].slot;

  if (on("static-run"))
    for (const r of findEqualRuns(scenes, rule("static-run").threshold, (s) =>
      s.pacing === "Static" ? "Static" : null,
    ))
      out.push(
        warning(
          "static-run",
          sceneRangeLabel(r.from, r.to),
          `${r.to - r.from + 1} consecutive static`,
          slotAt(r.from),
          slotAt(r.to),
        ),
      );

  if (on("location-repeat"))
    for (const r of findEqualRuns(scenes, rule("location-repeat").threshold, (s) => s.location))
      out.push(
        warning(
          "location-repeat",
          r.value,
          `${sceneCountLabel(r.to - r.from + 1)} · ${positionRangeLabel(r.from, r.to)}`,
          slotAt(r.from),
          slotAt(r.to),
        ),
      );

  if (on("character-quiet")) {
    const min = rule("character-quiet").threshold;
    const seen = new Map<string, number[]>();
    scenes.forEach((s, pos) => {
      for (const c of new Set(s.chars)) {
        const list = seen.get(c);
        if (list) list.push(pos);
        else seen.set(c, [pos]);
      }
    });
    const quiet: { name: string; len: number; from: number; to: number }[] = [];
    for (const [name, ps] of seen) {
      if (ps.length < 3) continue;
      let best: { len: number; from: number; to: number } | null = null;
      const consider = (from: number, to: number) => {
        const len = to - from + 1;
        if (len >= min && (!best || len > best.len)) best = { len, from, to };
      };
      for (let k = 1; k < ps.length; k++) consider(ps[k - 1] + 1, ps[k] - 1);
      consider(ps[ps.length - 1] + 1, m - 1);
      if (best) quiet.push({ name, ...(best as { len: number; from: number; to: number }) });
    }
    quiet.sort((a, b) => b.len - a.len);
    for (const q of quiet.slice(0, 3))
      out.push(
        warning(
          "character-quiet",
          q.name,
          `absent ${sceneCountLabel(q.len)} · ${positionRangeLabel(q.from, q.to)}`,
          slotAt(q.from),
          slotAt(q.to),
        ),
      );
  }

  if (on("plant-unpaid")) {
    const posOf = new Map(scenes.map((s, pos) => [s.slot, pos]));
    for (const p of i.plantPayoffs) {
      if (p.payoffAt != null || p.status !== "open" || p.plantedAt == null) continue;
      const ps = [p.plantedAt, ...(p.appearances ?? [])]
        .map((s) => posOf.get(s))
        .filter((x): x is number => x != null);
      if (!ps.length) continue;
      const last = Math.max(...ps);
      const l = m - 1 - last;
      if (l >= rule("plant-unpaid").threshold)
        out.push(
          warning(
            "plant-unpaid",
            p.name,
            `unpaid for ${sceneCountLabel(l)}`,
            slotAt(last),
            slotAt(m - 1),
          ),
        );
    }
  }

  const cat = (w: StoryHealthWarning) => STORY_ALERT_CATEGORIES.indexOf(w.category);
  return out
    .map((w, k) => ({ w, k }))
    .sort(
      (a, b) =>
        cat(a.w) - cat(b.w) ||
        (a.w.severity === b.w.severity ? 0 : a.w.severity === "warn" ? -1 : 1) ||
        a.w.fromSlot - b.w.fromSlot ||
        a.k - b.k,
    )
    .map((x) => x.w);
}

export function pacingCounts(slots: readonly (Card | null)[]): PacingCounts {
  const c: PacingCounts = { acc: 0, sta: 0, dec: 0, total: 0 };
  for (const s of slots) {
    if (!s) continue;
    c.total++;
    if (s.pacingDelta === "Acceleration") c.acc++;
    else if (s.pacingDelta === "Static") c.sta++;
    else if (s.pacingDelta === "Deceleration") c.dec++;
  }
  return c;
}
