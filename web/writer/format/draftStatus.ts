export const DRAFT_STAGES = [
  "draft1",
  "draft2",
  "draft3",
  "draft4",
  "draft5",
  "draft6",
  "draft7",
  "draft8",
] as const;
export type DraftStage = (typeof DRAFT_STAGES)[number];
export const MAX_DRAFTS = 8;

/** Stored draft stage of a beat: null (not started), wip, a stage, done, or a stage + "+done". */
export type DraftStatus = null | "wip" | DraftStage | "done" | `${"wip" | DraftStage}+done`;

export const DRAFT_LABELS: Readonly<Record<DraftStage, string>> = Object.fromEntries(
  DRAFT_STAGES.map((s, i) => [s, `Draft ${i + 1}`]),
) as Record<DraftStage, string>;

export const DRAFT_COLORS: Readonly<Record<DraftStage, string>> = {
  draft1: "#fbbf24",
  draft2: "#f59e0b",
  draft3: "#d97706",
  draft4: "#b45309",
  draft5: "#a3480a",
  draft6: "#92400e",
  draft7: "#82380c",
  draft8: "#78350f",
};

const LEGACY: Readonly<Record<string, string>> = {
  progress: "wip",
  draft: "draft1",
  revising: "draft2",
};

const DONE_SUFFIX = "+done";

export function isDraftStage(v: unknown): v is DraftStage {
  return typeof v === "string" && (DRAFT_STAGES as readonly string[]).includes(v);
}

/** The stage without the finished mark; older values mapped; empty gives null. */
export function normStatus(status: string | null | undefined): string | null {
  if (typeof status !== "string" || !status) return null;
  const s = status.endsWith(DONE_SUFFIX) ? status.slice(0, -DONE_SUFFIX.length) : status;
  if (!s) return null;
  return LEGACY[s] ?? s;
}

export function statusIsDone(status: string | null | undefined): boolean {
  return typeof status === "string" && (status === "done" || status.endsWith(DONE_SUFFIX));
}

/** The status with the finished mark set or cleared, keeping its stage. */
export function withDone(status: string | null | undefined, done: boolean): DraftStatus {
  const n = normStatus(status);
  const stage = n === "done" ? null : n;
  if (done) return (stage ? `${stage}${DONE_SUFFIX}` : "done") as DraftStatus;
  return stage as DraftStatus;
}

/** The stage a beat writes into: its draft stage, else Draft 1. */
export function effectiveStage(status: string | null | undefined): DraftStage {
  const n = normStatus(status);
  return isDraftStage(n) ? n : "draft1";
}

export function stageIndex(stage: string | null | undefined): number {
  const i = (DRAFT_STAGES as readonly string[]).indexOf(stage as string);
  return i < 0 ? 0 : i;
}
