"use client";
// Where a chosen template goes: a new track, loose beats, only the arc, or a new board. Every
// choice closes the dialog; the page runs the board operation behind it.
import type { ReactNode } from "react";
import {
  KIND_LABELS,
  arcOnlyText,
  buildTrackText,
  looseBeatsText,
  type ApplyTemplate,
} from "./applyChoices";

export interface ApplyTemplateDialogProps {
  template: ApplyTemplate;
  /** The Chapters view is showing: the loose-beats and arc-only choices are offered there. */
  chaptersView: boolean;
  /** The board has no cards, titles, notes, chapter tags or stacks. */
  boardEmpty: boolean;
  boardSlots: number;
  onBuildTrack: () => void;
  onLooseBeats?: () => void;
  onArcOnly?: () => void;
  onNewBoard: () => void;
  onClose: () => void;
  isDark?: boolean;
}

export function ApplyTemplateDialog(p: ApplyTemplateDialogProps) {
  const t = p.template;
  const dark = !!p.isDark;
  const then = (f: () => void) => () => {
    p.onClose();
    f();
  };
  return (
    <div
      data-apply-template=""
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) p.onClose();
      }}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 9000,
        background: "rgba(15, 23, 42, 0.45)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-label={`Apply ${t.name}`}
        style={{
          width: 420,
          maxWidth: "92vw",
          background: dark ? "#111827" : "#fff",
          color: dark ? "#e5e7eb" : "#1e293b",
          borderRadius: 14,
          boxShadow: "0 18px 50px rgba(15,23,42,0.3)",
          padding: "16px 18px 14px",
        }}
      >
        <div style={{ display: "flex", alignItems: "flex-start", gap: 8 }}>
          <div style={{ flex: 1, minWidth: 0 }}>
            <div
              style={{
                fontSize: 11,
                textTransform: "uppercase",
                letterSpacing: 0.6,
                color: "#6366f1",
              }}
            >
              {KIND_LABELS[t.category]}
            </div>
            <div style={{ fontSize: 17, fontWeight: 600 }}>{t.name}</div>
            <div style={{ fontSize: 12, color: "#64748b" }}>
              {t.slots} beats · choose where to add it
            </div>
          </div>
          <button
            aria-label="Close"
            onClick={p.onClose}
            style={{
              border: "none",
              background: "none",
              fontSize: 18,
              cursor: "pointer",
              color: "inherit",
            }}
          >
            ×
          </button>
        </div>
        <div style={{ display: "flex", flexDirection: "column", gap: 8, marginTop: 12 }}>
          <Choice
            icon="⊕"
            title="Build the track"
            text={buildTrackText(t.slots, p.boardEmpty)}
            onClick={then(p.onBuildTrack)}
            dark={dark}
          />
          {p.chaptersView && p.onLooseBeats && (
            <Choice
              icon="◇"
              title="Loose beats"
              text={looseBeatsText(t.slots)}
              onClick={then(p.onLooseBeats)}
              dark={dark}
            />
          )}
          {p.chaptersView && p.onArcOnly && (
            <Choice
              icon="≡"
              title="Arc only"
              text={arcOnlyText(t, p.boardSlots)}
              onClick={then(p.onArcOnly)}
              dark={dark}
            />
          )}
        </div>
        <button
          onClick={then(p.onNewBoard)}
          style={{
            marginTop: 12,
            border: "none",
            background: "none",
            padding: 0,
            color: "#6366f1",
            fontSize: 12,
            cursor: "pointer",
          }}
        >
          Or start a new project thread with this template ↗
        </button>
      </div>
    </div>
  );
}

function Choice(p: {
  icon: string;
  title: string;
  text: ReactNode;
  onClick: () => void;
  dark: boolean;
}) {
  return (
    <button
      onClick={p.onClick}
      style={{
        display: "flex",
        gap: 10,
        alignItems: "flex-start",
        textAlign: "left",
        padding: "10px 12px",
        borderRadius: 10,
        border: `1px solid ${p.dark ? "#334155" : "#e2e8f0"}`,
        background: p.dark ? "#0f172a" : "#f8fafc",
        color: "inherit",
        cursor: "pointer",
      }}
    >
      <span aria-hidden="true" style={{ fontSize: 18, lineHeight: "20px", color: "#6366f1" }}>
        {p.icon}
      </span>
      <span>
        <span style={{ display: "block", fontWeight: 600, fontSize: 14 }}>{p.title}</span>
        <span style={{ display: "block", fontSize: 12, color: "#64748b" }}>{p.text}</span>
      </span>
    </button>
  );
}
