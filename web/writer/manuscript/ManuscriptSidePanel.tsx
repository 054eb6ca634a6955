"use client";
// The side panel: "Notes & Stems" and "Scene Context" of the current beat, each collapsible.
// Collapsing one shows only the other; collapsing that one again shows both.
import { useState, type ReactNode } from "react";
import type { ManuscriptBeat } from "./beatList";

/** What the notes section may do to the text shown in the view. */
export interface NoteViewOps {
  beats: readonly ManuscriptBeat[];
  /** Scrolls the note's marker (or else its beat) to the middle, rings it and makes it current. */
  jumpTo: (noteId: string, slot: number, stack: number | null) => void;
  /**
   * Stores every beat's input not yet stored. Called before the page changes a beat's text (a gap
   * filled, an anchor removed), so the change acts on what the writer typed and the view then
   * shows the changed text.
   */
  storePending: () => void;
}

/** The side panel's two sections, each drawn by whoever provides it. */
export interface SceneInfo {
  notes?: (beat: ManuscriptBeat | null, ops: NoteViewOps, width: number) => ReactNode;
  context?: (beat: ManuscriptBeat | null, width: number) => ReactNode;
  /** The markers the open notes tab is about, shown in the text while the panel is open in Edit. */
  reveal?: { markers: "notes" | "stems"; css: string };
}

type Sections = "both" | "notes" | "context";
const PAD = { padding: "0 12px 12px" } as const;

export function ManuscriptSidePanel({
  width,
  info,
  beat,
  ops,
}: {
  width: number;
  info: SceneInfo;
  beat: ManuscriptBeat | null;
  ops: NoteViewOps;
}) {
  const [shown, setShown] = useState<Sections>("both");
  const fold = (which: "notes" | "context") =>
    setShown((s) => (s === "both" ? (which === "notes" ? "context" : "notes") : "both"));
  const head = (label: string, which: "notes" | "context") => (
    <button
      onClick={() => fold(which)}
      aria-expanded={shown === "both" || shown === which}
      style={{
        display: "block",
        width: "100%",
        textAlign: "left",
        font: "inherit",
        fontWeight: 600,
        border: "none",
        background: "transparent",
        color: "inherit",
        padding: "8px 12px",
        cursor: "pointer",
      }}
    >
      {label}
    </button>
  );
  return (
    <aside
      data-testid="doc-side-panel"
      style={{
        width,
        flexShrink: 0,
        overflowY: "auto",
        borderLeft: "1px solid rgba(127,127,127,0.2)",
      }}
    >
      {info.notes && (
        <section>
          {head("Notes & Stems", "notes")}
          {shown !== "context" && <div style={PAD}>{info.notes(beat, ops, width - 24)}</div>}
        </section>
      )}
      {info.context && (
        <section>
          {head("Scene Context", "context")}
          {shown !== "notes" && <div style={PAD}>{info.context(beat, width - 24)}</div>}
        </section>
      )}
    </aside>
  );
}
