// The changes the "Drafts & takes" panel and the writer make to a beat's list of versions.
// Every function returns a new list (newest first) and never touches storage.
import { DRAFT_STAGES, MAX_DRAFTS, stageIndex, type DraftStage } from "@/writer/format/draftStatus";
import { noteHasText } from "@/writer/format/noteText";
import {
  MAX_AUTO_SNAPSHOTS,
  MAX_TAKES,
  draftLabel,
  isAutoSnapshot,
  isStoredDraft,
  isTake,
  type BeatSnapshot,
} from "./beatSnapshot";
import { dayMonth, dayMonthTime, hourMinute } from "./versionLabels";

/**
 * The automatic snapshot taken when a visit ends: the baseline goes in front unless the text is
 * unchanged, the baseline has no text, or the same HTML is already stored. Beyond five automatic
 * snapshots the oldest automatic one goes; takes and drafts are never pushed out.
 */
export function withAutoSnapshot(
  list: BeatSnapshot[],
  baseline: string,
  current: string,
  now: number,
): BeatSnapshot[] {
  if (current === baseline || !noteHasText(baseline)) return list;
  if (list.some((v) => v.html === baseline)) return list;
  let next: BeatSnapshot[] = [
    { ts: now, label: `Before edits · ${dayMonthTime(now)}`, html: baseline, auto: true },
    ...list,
  ];
  const autos = next.filter(isAutoSnapshot);
  if (autos.length > MAX_AUTO_SNAPSHOTS) {
    const oldest = autos.reduce((a, b) => (b.ts < a.ts ? b : a));
    next = next.filter((v) => v !== oldest);
  }
  return next;
}

/** The stored draft of a stage, if any. */
export const storedDraftOf = (list: BeatSnapshot[], stage: DraftStage): BeatSnapshot | undefined =>
  list.find((v) => v.stage === stage);

/** The current text stored as the entry of `stage`, replacing an older entry of that stage. */
export function withStoredDraft(
  list: BeatSnapshot[],
  stage: DraftStage,
  html: string,
  now: number,
  label = `${draftLabel(stage)} · ${dayMonth(now)}`,
): BeatSnapshot[] {
  return [{ ts: now, stage, html, label }, ...list.filter((v) => v.stage !== stage)];
}

export interface DraftSwitch {
  list: BeatSnapshot[];
  /** The text that fills the editor. */
  html: string;
  stage: DraftStage;
}

/**
 * Makes `target` live: the current text is stored under the current stage; the editor gets the
 * target's stored text, else an empty page ("blank") or a copy of the current text ("copy").
 * Null when the target is already live.
 */
export function makeDraftLive(
  list: BeatSnapshot[],
  current: DraftStage,
  target: DraftStage,
  currentHtml: string,
  mode: "copy" | "blank",
  now: number,
): DraftSwitch | null {
  if (target === current) return null;
  const next = withStoredDraft(list, current, currentHtml, now);
  const stored = storedDraftOf(next, target);
  const html = stored ? stored.html : mode === "blank" ? "" : currentHtml;
  return { list: next, html, stage: target };
}

/**
 * "Delete draft": the stored draft with the highest stage other than the live one becomes live
 * and leaves the list, with any entry of the live stage. Null when no other draft is stored.
 */
export function deleteLiveDraft(list: BeatSnapshot[], current: DraftStage): DraftSwitch | null {
  let best: BeatSnapshot | null = null;
  for (const v of list)
    if (
      isStoredDraft(v) &&
      v.stage !== current &&
      (!best || stageIndex(v.stage) > stageIndex(best.stage))
    )
      best = v;
  if (!best || !best.stage) return null;
  const stage = best.stage;
  return {
    list: list.filter((v) => v !== best && v.stage !== current),
    html: best.html,
    stage,
  };
}

/** The stage a new draft would take, or null past Draft 8. */
export function nextNewDraftStage(list: BeatSnapshot[], current: DraftStage): DraftStage | null {
  let top = stageIndex(current);
  for (const v of list) if (isStoredDraft(v)) top = Math.max(top, stageIndex(v.stage));
  return top + 1 < MAX_DRAFTS ? DRAFT_STAGES[top + 1] : null;
}

/** The stages the Drafts column lists: the live one and every stored one, in stage order. */
export function usedStages(list: BeatSnapshot[], current: DraftStage): DraftStage[] {
  const used = new Set<DraftStage>([current]);
  for (const v of list) if (v.stage) used.add(v.stage);
  return DRAFT_STAGES.filter((s) => used.has(s));
}

/** The note on stages below the live one that have no stored text, or null. */
export function missingStagesNote(list: BeatSnapshot[], current: DraftStage): string | null {
  const missing = DRAFT_STAGES.slice(0, stageIndex(current)).filter((s) => !storedDraftOf(list, s));
  if (!missing.length) return null;
  const labels = missing.map(draftLabel);
  const named =
    labels.length === 1
      ? `${labels[0]} is`
      : `${labels.slice(0, -1).join(", ")} and ${labels[labels.length - 1]} are`;
  return `${named} not saved here. Work written before this was fixed may still be in a backup: File ▸ Auto Backup ▸ Restore Earlier Version.`;
}

export const takeCount = (list: BeatSnapshot[]): number => list.filter(isTake).length;

/** The oldest take: the one a save removes when ten are kept. */
export function oldestTake(list: BeatSnapshot[]): BeatSnapshot | null {
  let oldest: BeatSnapshot | null = null;
  for (const v of list) if (isTake(v) && (!oldest || v.ts < oldest.ts)) oldest = v;
  return oldest;
}

/** A new take in front; past ten takes the oldest take leaves. */
export function withTake(
  list: BeatSnapshot[],
  take: { name: string; html: string; fromStage: DraftStage; kind?: string | null },
  now: number,
): BeatSnapshot[] {
  const label = take.name.trim() || `Take ${hourMinute(now)}`;
  const entry: BeatSnapshot = { ts: now, label, html: take.html, fromStage: take.fromStage };
  if (take.kind) entry.kind = take.kind;
  let next = [entry, ...list];
  if (takeCount(next) > MAX_TAKES) {
    const oldest = oldestTake(next);
    next = next.filter((v) => v !== oldest);
  }
  return next;
}

/**
 * Using a take: the current text, when it has any, is first kept as a take outside the ten-take
 * limit, so nothing written is lost. Returns the list and the text that fills the editor.
 */
export function useTake(
  list: BeatSnapshot[],
  take: BeatSnapshot,
  currentHtml: string,
  current: DraftStage,
  now: number,
): { list: BeatSnapshot[]; html: string } {
  if (!noteHasText(currentHtml)) return { list, html: take.html };
  const safety: BeatSnapshot = {
    ts: now,
    label: `Replaced by "${take.label}" · ${dayMonth(now)}`,
    html: currentHtml,
    fromStage: current,
  };
  return { list: [safety, ...list], html: take.html };
}

export function renameTake(list: BeatSnapshot[], ts: number, name: string): BeatSnapshot[] {
  const label = name.trim();
  if (!label) return list;
  return list.map((v) => (v.ts === ts && isTake(v) ? { ...v, label } : v));
}

export const deleteVersion = (list: BeatSnapshot[], ts: number): BeatSnapshot[] =>
  list.filter((v) => v.ts !== ts);

/** Takes in panel order: those of the live stage first, then the others; newest first in each. */
export function takesInPanelOrder(list: BeatSnapshot[], current: DraftStage): BeatSnapshot[] {
  const takes = list.filter(isTake).sort((a, b) => b.ts - a.ts);
  const here = (v: BeatSnapshot) => (v.fromStage ?? current) === current;
  return [...takes.filter(here), ...takes.filter((v) => !here(v))];
}

/** The types used by takes, for the type filter. */
export function takeKinds(list: BeatSnapshot[]): string[] {
  return [
    ...new Set(
      list
        .filter(isTake)
        .map((v) => v.kind)
        .filter((k): k is string => !!k),
    ),
  ];
}

/** White-space-separated words of a version's text. */
export function versionWordCount(html: string): number {
  const text = html
    .replace(/<[^>]*>/g, " ")
    .replace(/&nbsp;/g, " ")
    .trim();
  return text ? text.split(/\s+/).length : 0;
}
