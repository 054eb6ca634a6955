// The draft stages as cards show them, and what the stage pill reads.
import {
  DRAFT_COLORS,
  DRAFT_LABELS,
  DRAFT_STAGES,
  normStatus,
  statusIsDone,
  withDone,
  type DraftStatus,
} from "@/writer/format/draftStatus";

export interface StageLook {
  key: string;
  label: string;
  short: string;
  glyph: string;
  /** Dot colour, and text colour on dark cards. */
  color: string;
  /** Text colour on light cards. */
  text: string;
}

const DRAFT_TEXT = [
  "#b45309",
  "#a16207",
  "#92400e",
  "#7c2d12",
  "#6b2510",
  "#5f210e",
  "#541d0c",
  "#431407",
];

export const CARD_STAGES: Readonly<Record<string, StageLook>> = {
  wip: { key: "wip", label: "WIP", short: "WIP", glyph: "●", color: "#94a3b8", text: "#64748b" },
  ...Object.fromEntries(
    DRAFT_STAGES.map((s, i) => [
      s,
      {
        key: s,
        label: DRAFT_LABELS[s],
        short: `D${i + 1}`,
        glyph: "◌",
        color: DRAFT_COLORS[s],
        text: DRAFT_TEXT[i],
      },
    ]),
  ),
  done: {
    key: "done",
    label: "Done",
    short: "Done",
    glyph: "✓",
    color: "#22c55e",
    text: "#16a34a",
  },
};

export const RESEARCH_STAGE: StageLook = {
  key: "research",
  label: "Research",
  short: "Res",
  glyph: "⌕",
  color: "#b61010",
  text: "#b61010",
};

/** The stage a card shows: research mode first, else its stored stage, else none. */
export function shownStage(
  status: string | null | undefined,
  mode?: "writing" | "research",
): StageLook | null {
  if (mode === "research") return RESEARCH_STAGE;
  const n = normStatus(status);
  return (n && CARD_STAGES[n]) || null;
}

/** The pill's text: the stage's label with " ✓" when marked done (except "Done" itself). */
export function pillLabel(
  status: string | null | undefined,
  mode: "writing" | "research" | undefined,
  block: boolean,
): string {
  const st = shownStage(status, mode);
  if (!st) return "Stage";
  const done = statusIsDone(status) && st.key !== "done" ? " ✓" : "";
  return `${block ? `${st.glyph} ` : ""}${st.label}${done}`;
}

/** The menu's one entry. */
export const doneEntryLabel = (status: string | null | undefined) =>
  statusIsDone(status) ? "Not done" : "Mark as done";

/**
 * Choosing the entry: a research card goes back to writing first; then the done mark flips.
 * Returns the mode to set (or null) and the status to store.
 */
export function toggleDone(
  status: string | null | undefined,
  mode?: "writing" | "research",
): { mode: "writing" | null; status: DraftStatus } {
  return {
    mode: mode === "research" ? "writing" : null,
    status: withDone(status, !statusIsDone(status)),
  };
}
