import {
  DRAFT_LABELS,
  DRAFT_STAGES,
  isDraftStage,
  type DraftStage,
} from "@/writer/format/draftStatus";

/** One stored version of a beat: a stored draft (`stage`), a take, or an automatic snapshot. */
export interface BeatSnapshot {
  ts: number;
  label: string;
  html: string;
  stage?: DraftStage;
  fromStage?: DraftStage;
  auto?: true;
  kind?: string;
}

export const MAX_TAKES = 10;
export const MAX_AUTO_SNAPSHOTS = 5;
export const MAX_TAKE_KIND_CHARS = 28;

export const isStoredDraft = (v: BeatSnapshot): boolean => isDraftStage(v.stage);
export const isAutoSnapshot = (v: BeatSnapshot): boolean => !isStoredDraft(v) && v.auto === true;
export const isTake = (v: BeatSnapshot): boolean => !isStoredDraft(v) && v.auto !== true;

export const draftLabel = (stage: DraftStage): string => DRAFT_LABELS[stage];

/** The types offered for a take, by group. */
export const TAKE_DIRECTIONS: readonly { group: string; items: readonly string[] }[] = [
  {
    group: "Tone",
    items: [
      "More romantic",
      "More tender",
      "Darker",
      "Lighter",
      "Funnier",
      "More tense",
      "More violent",
      "More restrained",
      "More melancholy",
      "More hopeful",
    ],
  },
  {
    group: "Dialogue & action",
    items: [
      "Dialogue-heavy",
      "Less dialogue",
      "More action",
      "More interior",
      "More subtext",
      "More explicit",
    ],
  },
  {
    group: "Pace & length",
    items: ["Faster pace", "Slower pace", "Shorter", "Longer", "Tighter edit"],
  },
  {
    group: "Point of view",
    items: ["Different POV", "Other character leads", "Different setting", "Different time"],
  },
  {
    group: "Stakes & structure",
    items: [
      "Higher stakes",
      "Lower stakes",
      "More conflict",
      "Different opening",
      "Different ending",
      "Stronger hook",
      "Cliffhanger",
      "A twist",
      "Reveal earlier",
      "Reveal later",
    ],
  },
  {
    group: "Prose",
    items: ["Plainer prose", "Richer prose", "More lyrical", "More description", "Experimental"],
  },
];

/**
 * A stored list made safe to use: entries that are not objects with a numeric `ts` and text
 * `html` are dropped, unknown stages are removed, labels become text. Anything else reads as [].
 */
export function normaliseSnapshotList(raw: unknown): BeatSnapshot[] {
  if (!Array.isArray(raw)) return [];
  const out: BeatSnapshot[] = [];
  for (const e of raw) {
    if (!e || typeof e !== "object") continue;
    const r = e as Record<string, unknown>;
    if (typeof r.ts !== "number" || !Number.isFinite(r.ts) || typeof r.html !== "string") continue;
    const v: BeatSnapshot = {
      ts: r.ts,
      label: typeof r.label === "string" ? r.label : "",
      html: r.html,
    };
    if (isDraftStage(r.stage)) v.stage = r.stage;
    if (isDraftStage(r.fromStage)) v.fromStage = r.fromStage;
    if (r.auto === true) v.auto = true;
    if (typeof r.kind === "string" && r.kind) v.kind = r.kind;
    out.push(v);
  }
  return out;
}

export { DRAFT_STAGES };
