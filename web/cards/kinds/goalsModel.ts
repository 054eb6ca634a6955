// The scene purpose and per-scene character motivations edited by the goals dialog.
import { BW_MOTIV_CATS } from "@/writer/format/vocabulary";

import type { ScenePurpose } from "@/planner/model/slotFieldRegistry";

export type { ScenePurpose };

export interface SceneMotivationEntry {
  id: string;
  type: string;
  text: string;
}

export type SceneMotivations = Record<string, SceneMotivationEntry[]>;

const DESCRIPTIONS: Record<string, string> = {
  what: "What the character is after in this scene",
  need: "What they truly need, whether they see it or not",
  fear: "What they dread losing or facing here",
  lie: "The false belief that steers their choices",
  ghosts: "The past wound that still pulls at them",
  strategy: "How they try to get what they want",
  stakes: "What they stand to win or lose",
  threshold: "The line they will not cross, or are about to",
  "facing-lie": "The moment the lie is tested",
  trajectory: "Where this scene moves them",
};

export const MOTIVATION_TYPES = BW_MOTIV_CATS.map((m) => ({
  ...m,
  description: DESCRIPTIONS[m.type] ?? "",
}));

export const motivationTypeMeta = (type: string) =>
  MOTIVATION_TYPES.find((m) => m.type === type) ?? MOTIVATION_TYPES[0];

/** A purpose record from whatever the board holds; each field text or null. */
export function readPurpose(v: unknown): ScenePurpose {
  const r = (v && typeof v === "object" ? v : {}) as Record<string, unknown>;
  const t = (x: unknown) => (typeof x === "string" && x ? x : null);
  return { goal: t(r.goal), conflict: t(r.conflict), outcome: t(r.outcome) };
}

export const withPurposeField = (
  v: unknown,
  key: keyof ScenePurpose,
  text: string,
): ScenePurpose => ({
  ...readPurpose(v),
  [key]: text || null,
});

export const hasPurpose = (v: unknown) => {
  const p = readPurpose(v);
  return !!(p.goal || p.conflict || p.outcome);
};

export const newEntryId = () => `${Date.now()}-${Math.random().toString(36).slice(2)}`;

export function readMotivations(v: unknown): SceneMotivations {
  if (!v || typeof v !== "object") return {};
  const out: SceneMotivations = {};
  for (const [name, list] of Object.entries(v as Record<string, unknown>))
    if (Array.isArray(list))
      out[name] = list.filter(
        (e): e is SceneMotivationEntry =>
          !!e && typeof e === "object" && typeof (e as SceneMotivationEntry).text === "string",
      );
  return out;
}

export function addMotivation(
  map: SceneMotivations,
  char: string,
  type: string,
  text: string,
): SceneMotivations {
  return { ...map, [char]: [...(map[char] ?? []), { id: newEntryId(), type, text }] };
}
