"use client";
// The labelled fields of a thread editor: label with its hint, pills, step selects and chips.
import type { CSSProperties, ReactNode } from "react";

export function Field(p: {
  label: string;
  hint?: string;
  /** The hint line shows under the label until the field is filled. */
  showHint?: boolean;
  labelColor?: string;
  action?: ReactNode;
  children: ReactNode;
}) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 3 }}>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "baseline" }}>
        <span
          title={p.hint}
          style={{
            fontSize: 10,
            fontWeight: 700,
            letterSpacing: 0.5,
            textTransform: "uppercase",
            color: p.labelColor ?? "#94a3b8",
          }}
        >
          {p.label}
        </span>
        {p.action}
      </div>
      {p.showHint && p.hint && (
        <span data-hint="" style={{ fontSize: 10, opacity: 0.6, fontStyle: "italic" }}>
          {p.hint}
        </span>
      )}
      {p.children}
    </div>
  );
}

export function Pill(p: {
  on: boolean;
  accent: string;
  light: string;
  onClick: () => void;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      aria-pressed={p.on}
      onClick={p.onClick}
      style={{
        fontSize: 11,
        padding: "2px 8px",
        borderRadius: 999,
        cursor: "pointer",
        border: `1px solid ${p.on ? p.accent : "#334155"}`,
        background: p.on ? p.accent : "transparent",
        color: p.on ? p.light : "#cbd5e1",
      }}
    >
      {p.children}
    </button>
  );
}

export const pillRow: CSSProperties = { display: "flex", flexWrap: "wrap", gap: 4 };

export function SceneButton(p: { role: string; onClick: () => void }) {
  return (
    <button
      type="button"
      data-scene-role={p.role}
      title="Create a placeholder scene in Orphan Scenes and link it to this step"
      onClick={p.onClick}
      style={{
        flex: "none",
        fontSize: 11,
        padding: "2px 6px",
        borderRadius: 4,
        border: "1px dashed #475569",
        background: "transparent",
        color: "#cbd5e1",
        cursor: "pointer",
      }}
    >
      + scene
    </button>
  );
}

export function Chip(p: { color: string; label: string; close: string; onRemove: () => void }) {
  return (
    <span
      data-chip=""
      style={{
        display: "inline-flex",
        gap: 4,
        alignItems: "center",
        fontSize: 11,
        padding: "1px 6px",
        borderRadius: 999,
        background: `${p.color}33`,
        border: `1px solid ${p.color}`,
        color: "#f8fafc",
      }}
    >
      {p.label}
      <button
        type="button"
        aria-label={`Remove ${p.label}`}
        onClick={p.onRemove}
        style={{
          background: "none",
          border: "none",
          color: "inherit",
          cursor: "pointer",
          padding: 0,
        }}
      >
        {p.close}
      </button>
    </span>
  );
}

export const inputStyle: CSSProperties = {
  width: "100%",
  boxSizing: "border-box",
  fontSize: 12,
  padding: "4px 6px",
  borderRadius: 4,
  background: "#1e293b",
  color: "#e2e8f0",
  border: "1px solid #334155",
  fontFamily: "inherit",
};

// The platform's own select box is light whatever the page sets, which left pale text on a pale
// box: the panels' selects draw their box themselves, with a drawn arrow, and a dark option list.
const ARROW_SVG =
  "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'><path d='M0 0l5 6 5-6z' fill='#94a3b8'/></svg>";
const ARROW = `url("data:image/svg+xml,${encodeURIComponent(ARROW_SVG)}")`;

/** A select on the dark panels: its own dark box and arrow. */
export const darkSelect: CSSProperties = {
  appearance: "none",
  WebkitAppearance: "none",
  colorScheme: "dark",
  backgroundImage: ARROW,
  backgroundRepeat: "no-repeat",
  backgroundPosition: "right 6px center",
  paddingRight: 20,
};

export const selectStyle: CSSProperties = { ...inputStyle, ...darkSelect };
