import { DRAFT_STAGES, stageIndex, type DraftStage } from "@/writer/format/draftStatus";
import { draftLabel } from "./beatSnapshot";
import { loadBeatSnapshots, saveBeatSnapshots } from "./snapshotStore";
import { withStoredDraft } from "./versionOps";

export interface ReviewedBeat {
  beatId: string;
  mode: "take" | "merge";
  targetStage: DraftStage;
  /** The stage the scene shows now, when it differs from the target (the target is stored). */
  liveStage?: DraftStage | null;
  currentHtml: string;
  mergedHtml: string;
  at: number;
  label: string;
}

/**
 * Lands a reviewed text: as a take (the live text stays), or merged as the next draft with the
 * showing text kept as the stored draft of the stage it shows (the target's stored draft stays
 * when an earlier draft is showing). At Draft 8 a merge lands as a take.
 */
export async function applyReviewedBeat(
  r: ReviewedBeat,
): Promise<{ noteHtml: string; stage: DraftStage; landed: "take" | "draft" }> {
  const list = await loadBeatSnapshots(r.beatId);
  const next = DRAFT_STAGES[Math.min(stageIndex(r.targetStage) + 1, DRAFT_STAGES.length - 1)];
  if (r.mode === "take" || next === r.targetStage) {
    await saveBeatSnapshots(
      [{ ts: r.at, label: r.label, html: r.mergedHtml, fromStage: r.targetStage }, ...list],
      r.beatId,
    );
    return { noteHtml: r.currentHtml, stage: r.targetStage, landed: "take" };
  }
  const showing = r.liveStage ?? r.targetStage;
  const stored = withStoredDraft(list, showing, r.currentHtml, r.at, draftLabel(showing));
  await saveBeatSnapshots(stored, r.beatId);
  return { noteHtml: r.mergedHtml, stage: next, landed: "draft" };
}
