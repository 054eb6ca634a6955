// From a chosen Word document to what the Editorial changes dialog shows, and from the accepted
// scenes back to the notes and statuses of the board.
import { DRAFT_LABELS, finalizeNoteHtml, isDraftStage } from "@/writer/format";
import { applyReviewedBeat } from "@/writer/versions/reviewedBeat";
import type { ExportSnapshot } from "../compile/snapshots";
import { MAX_INFLATED_BYTES, ARCHIVE_TOO_LARGE } from "../importLimits";
import { parseReturnedDocx } from "./readDocx";
import { planReviewImport, type ReviewBoard } from "./plan";
import type { AcceptedBeat, BeatPosition, ReturnedReview, ReviewEntry } from "./types";

export const NO_MATCH =
  "Nothing in that document matches this project. It may have been exported from a different book.";
export const NO_CHANGES = "No changes found in that document.";
export const NOT_MOVED =
  "Nothing was changed. An editorial pass writes to many scenes at once, so it needs to go into a new file first.";
const COULD_NOT_READ = "Could not read that document.";
export { MAX_INFLATED_BYTES as MAX_DOCX_BYTES };

export type ReadOutcome =
  | {
      ok: true;
      review: ReturnedReview;
      beats: ReviewEntry[];
      positions: Map<string, BeatPosition>;
      gapMode: ExportSnapshot["gapMode"];
    }
  | { ok: false; message: string };

const failure = (err: unknown) => {
  const msg = err instanceof Error ? err.message : String(err);
  return msg.startsWith(COULD_NOT_READ) ? msg : `${COULD_NOT_READ} ${msg}`;
};

/** Reads, plans and filters a returned document; every failure becomes its message. */
export async function readReturnedDocument(
  file: { bytes: Uint8Array; tooLarge?: boolean },
  snapshots: readonly ExportSnapshot[],
  boards: readonly ReviewBoard[],
): Promise<ReadOutcome> {
  if (file.tooLarge || file.bytes.length > MAX_INFLATED_BYTES)
    return { ok: false, message: ARCHIVE_TOO_LARGE };
  try {
    const review = await parseReturnedDocx(file.bytes);
    const { plans, context, positions, snapshot } = await planReviewImport(
      review,
      snapshots,
      boards,
    );
    if (!plans.length) return { ok: false, message: NO_MATCH };
    const beats: ReviewEntry[] = [];
    plans.forEach((plan, i) => {
      const returned = review.beats[i];
      if (!returned.revisions.length && !returned.comments.length && !plan.untracked) return;
      const c = context.get(plan.id);
      beats.push({
        plan,
        returned,
        noteHtml: c?.noteHtml ?? "",
        baseHtml: c?.baseHtml ?? "",
        title: c?.title ?? "Scene",
      });
    });
    if (!beats.length) return { ok: false, message: NO_CHANGES };
    return { ok: true, review, beats, positions, gapMode: snapshot?.gapMode };
  } catch (err) {
    return { ok: false, message: failure(err) };
  }
}

export interface BeatWrite {
  pos: BeatPosition;
  noteHtml: string;
  /** The card's new status when the scene landed as the next draft. */
  stage: string | null;
}

/** Lands each accepted scene as a take or the next draft; positions are those before the pass. */
export async function editorialWrites(
  accepted: readonly AcceptedBeat[],
  positions: Map<string, BeatPosition>,
  liveNote: (pos: BeatPosition) => string,
  at = Date.now(),
): Promise<BeatWrite[]> {
  const out: BeatWrite[] = [];
  for (const { plan, html } of accepted) {
    const pos = positions.get(plan.id);
    if (!pos || !plan.applyAs || !plan.targetStage) continue;
    const t = plan.targetStage;
    const r = await applyReviewedBeat({
      beatId: plan.id,
      mode: plan.applyAs === "take" ? "take" : "merge",
      targetStage: t,
      liveStage: plan.liveStage,
      currentHtml: liveNote(pos),
      mergedHtml: finalizeNoteHtml(html, plan.id, true),
      at,
      label: `Editorial pass on ${isDraftStage(t) ? DRAFT_LABELS[t] : t}`,
    });
    out.push({
      pos,
      noteHtml: finalizeNoteHtml(r.noteHtml, plan.id, true),
      stage: r.landed === "draft" ? r.stage : null,
    });
  }
  return out;
}
