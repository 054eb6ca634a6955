// Matches a returned document to the project: each beat found by its id on the boards and
// classified against the snapshot of what was sent.
import { beatPlainText } from "../compile/paragraphs";
import { textHash, type ExportSnapshot } from "../compile/snapshots";
import {
  DRAFT_LABELS,
  effectiveStage,
  isDraftStage,
  stageIndex,
  type DraftStage,
} from "@/writer/format";
import { loadBeatSnapshots } from "@/writer/versions/snapshotStore";
import type { BeatSnapshot } from "@/writer/versions/beatSnapshot";
import type { BeatPosition, ReturnedBeat, ReturnedReview, ReviewPlan } from "./types";

export interface ReviewBoard {
  /** Absent for the active board. */
  id?: string;
  slotNotes: readonly (string | null | undefined)[];
  stackNotes: readonly (readonly (string | null | undefined)[] | null | undefined)[];
  slotStatuses: readonly (string | null | undefined)[];
  stackStatuses: readonly (readonly (string | null | undefined)[] | null | undefined)[];
  slotTitles?: readonly (string | null | undefined)[];
  stackTitles?: readonly (readonly (string | null | undefined)[] | null | undefined)[];
}

export interface ReviewContext {
  noteHtml: string;
  baseHtml: string;
  title: string;
}

export interface ReviewImportPlan {
  review: ReturnedReview;
  snapshot: ExportSnapshot | null;
  plans: ReviewPlan[];
  context: Map<string, ReviewContext>;
  positions: Map<string, BeatPosition>;
}

const FIRST_ID = /data-beat-id\s*=\s*["']?([A-Za-z0-9-]+)/i;

/** Beat id → position over the boards; the active board (the one without an id) wins. */
export function mapBeatIdsToPositions(boards: readonly ReviewBoard[]): Map<string, BeatPosition> {
  const out = new Map<string, BeatPosition>();
  const ordered = [
    ...boards.filter((b) => b.id !== undefined),
    ...boards.filter((b) => b.id === undefined),
  ];
  for (const b of ordered) {
    const put = (note: string | null | undefined, pos: BeatPosition) => {
      const m = note ? FIRST_ID.exec(note) : null;
      if (m) out.set(m[1], b.id === undefined ? pos : { ...pos, boardId: b.id });
    };
    b.slotNotes.forEach((n, s) =>
      put(n, { slotIdx: s, stackIdx: null, liveStage: effectiveStage(b.slotStatuses[s]) }),
    );
    b.stackNotes.forEach((list, s) =>
      list?.forEach((n, k) =>
        put(n, { slotIdx: s, stackIdx: k, liveStage: effectiveStage(b.stackStatuses[s]?.[k]) }),
      ),
    );
  }
  return out;
}

const label = (stage: string) => (isDraftStage(stage) ? DRAFT_LABELS[stage] : stage);

function boardOf(boards: readonly ReviewBoard[], p: BeatPosition) {
  return boards.find((b) => b.id === p.boardId) ?? boards[0];
}

export function noteAt(b: ReviewBoard, p: BeatPosition): string {
  return (
    (p.stackIdx === null ? b.slotNotes[p.slotIdx] : b.stackNotes[p.slotIdx]?.[p.stackIdx]) ?? ""
  );
}

function titleAt(b: ReviewBoard, p: BeatPosition): string {
  const t =
    p.stackIdx === null ? b.slotTitles?.[p.slotIdx] : b.stackTitles?.[p.slotIdx]?.[p.stackIdx];
  return t?.trim() || `Scene ${p.slotIdx + 1}`;
}

function classify(
  beat: ReturnedBeat,
  snapshot: ExportSnapshot | null,
  pos: BeatPosition | undefined,
  stages: Map<DraftStage, string> | null,
): ReviewPlan {
  const s = snapshot?.beats.find((e) => e.id === beat.id);
  const base = {
    id: beat.id,
    untracked: !!s && textHash(beat.sent.join("\n")) !== s.hash,
    drifted: false,
    revisions: beat.revisions.length,
    comments: beat.comments.length,
  };
  if (!pos || !stages)
    return {
      ...base,
      kind: "orphaned",
      targetStage: null,
      liveStage: null,
      sentStage: null,
      applyAs: null,
      note: "This scene is no longer in the project.",
    };
  if (!s)
    return {
      ...base,
      kind: "unknown",
      targetStage: null,
      liveStage: pos.liveStage,
      sentStage: null,
      applyAs: null,
      note: "No record of this export, so which draft it was made from is unknown.",
    };
  const d = s.stage;
  let highest = d;
  for (const st of stages.keys()) if (stageIndex(st) > stageIndex(highest)) highest = st;
  const later = highest !== d;
  const deleted = !stages.has(d);
  const parked = !later && !deleted && pos.liveStage !== d;
  const text = stages.get(d);
  // Hashed as the export hashed it: an open gap reads as it was written then.
  const drifted = text !== undefined && textHash(beatPlainText(text, snapshot?.gapMode)) !== s.hash;
  const kind = drifted ? "conflict" : later || deleted ? "superseded" : parked ? "parked" : "clean";
  const note = drifted
    ? `You have also changed ${label(d)} since sending it.`
    : deleted
      ? `Made against ${label(d)}, which you have since deleted.`
      : later
        ? `Made against ${label(d)}; you have since written ${label(highest)}.`
        : parked
          ? `Applies to ${label(d)}. This beat is showing ${label(pos.liveStage)}.`
          : `Applies cleanly to ${label(d)}.`;
  return {
    ...base,
    drifted,
    kind,
    targetStage: d,
    liveStage: pos.liveStage,
    sentStage: d,
    applyAs: later || deleted ? "take" : "draft",
    note,
  };
}

/** The plan of every returned beat; `boards` lists the active board first (without an id). */
export async function planReviewImport(
  review: ReturnedReview,
  exportSnapshots: readonly ExportSnapshot[],
  boards: readonly ReviewBoard[],
  loadVersions: (beatId: string) => Promise<BeatSnapshot[]> = loadBeatSnapshots,
): Promise<ReviewImportPlan> {
  const snapshot =
    (review.exportId !== null && exportSnapshots.find((s) => s.exportId === review.exportId)) ||
    null;
  const positions = mapBeatIdsToPositions(boards);
  const context = new Map<string, ReviewContext>();
  const plans: ReviewPlan[] = [];
  for (const beat of review.beats) {
    const pos = positions.get(beat.id);
    let stages: Map<DraftStage, string> | null = null;
    if (pos) {
      const board = boardOf(boards, pos);
      const live = noteAt(board, pos);
      stages = new Map([[pos.liveStage, live]]);
      for (const v of await loadVersions(beat.id))
        if (isDraftStage(v.stage) && !stages.has(v.stage)) stages.set(v.stage, v.html);
      const plan = classify(beat, snapshot, pos, stages);
      // Changes go into the text they were made against, never into another live draft.
      const baseHtml = (plan.targetStage && stages.get(plan.targetStage)) ?? live;
      context.set(beat.id, { noteHtml: live, baseHtml, title: titleAt(board, pos) });
      plans.push(plan);
    } else plans.push(classify(beat, snapshot, pos, stages));
  }
  return { review, snapshot, plans, context, positions };
}
