// What a returned Word document holds for the beats it was exported with, and what the import
// plans to do with each of them.
import type { DraftStage } from "@/writer/format";
import type { RevisionRun } from "@/writer/format/revisionRuns";

export type ReviewRun = RevisionRun;

export interface ReviewRevision {
  kind: "ins" | "del";
  author: string;
  date: string;
  text: string;
}

export interface ReviewComment {
  id: string;
  author: string;
  date: string;
  text: string;
  /** The commented text, for display. */
  anchor: string;
}

export interface ReturnedBeat {
  /** The beat id in UUID form. */
  id: string;
  paragraphs: ReviewRun[][];
  /** Per paragraph, its text as it stood before the tracked edits. */
  sent: string[];
  revisions: ReviewRevision[];
  comments: ReviewComment[];
}

export interface ReturnedReview {
  exportId: string | null;
  beats: ReturnedBeat[];
  authors: string[];
}

export interface BeatPosition {
  slotIdx: number;
  stackIdx: number | null;
  liveStage: DraftStage;
  /** The board the beat sits on; absent for the active one. */
  boardId?: string;
}

export type ReviewKind = "clean" | "parked" | "conflict" | "superseded" | "orphaned" | "unknown";

export interface ReviewPlan {
  id: string;
  kind: ReviewKind;
  targetStage: DraftStage | null;
  liveStage: DraftStage | null;
  sentStage: DraftStage | null;
  applyAs: "take" | "draft" | null;
  drifted: boolean;
  untracked: boolean;
  revisions: number;
  comments: number;
  note: string;
}

export interface ReviewEntry {
  plan: ReviewPlan;
  returned: ReturnedBeat;
  /** The live note; "" for a beat that is gone. */
  noteHtml: string;
  /** The text of the stage the changes were made against, which the merge writes into. */
  baseHtml: string;
  title: string;
}

export interface AcceptedBeat {
  plan: ReviewPlan;
  html: string;
}
