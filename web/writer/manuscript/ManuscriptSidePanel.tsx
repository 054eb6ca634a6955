"use client";
// The side panel: "Notes & Stems" and "Scene Context" of the current beat, each collapsible.
// Collapsing one shows only the other; collapsing that one again shows both.
import { useState, type ReactNode } from "react";
import type { ManuscriptBeat } from "./beatList";

/** The side panel's two sections, each drawn by whoever provides it. */
export interface SceneInfo {
  notes?: (beat: ManuscriptBeat | null) => ReactNode;
  context?: (beat: ManuscriptBeat | null) => ReactNode;
}

type Sections = "both" | "notes" | "context";

export function ManuscriptSidePanel({
  width,
  info,
  beat,
}: {
  width: number;
  info: SceneInfo;
  beat: ManuscriptBeat | null;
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
          {shown !== "context" && info.notes(beat)}
        </section>
      )}
      {info.context && (
        <section>
          {head("Scene Context", "context")}
          {shown !== "notes" && info.context(beat)}
        </section>
      )}
    </aside>
  );
}
