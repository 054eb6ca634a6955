// Shared looks of the compile dialog's controls.
import type { CSSProperties } from "react";

export interface Tone {
  bg: string;
  fg: string;
  muted: string;
  line: string;
  field: string;
  accent: string;
}

export const toneOf = (dark: boolean): Tone =>
  dark
    ? {
        bg: "#111827",
        fg: "#e5e7eb",
        muted: "#9ca3af",
        line: "#374151",
        field: "#1f2937",
        accent: "#818cf8",
      }
    : {
        bg: "#ffffff",
        fg: "#1e293b",
        muted: "#64748b",
        line: "#e2e8f0",
        field: "#f8fafc",
        accent: "#4f46e5",
      };

export const label = (t: Tone): CSSProperties => ({
  fontSize: 11,
  fontWeight: 700,
  letterSpacing: ".06em",
  textTransform: "uppercase",
  color: t.muted,
  margin: "14px 0 6px",
});

export const note = (t: Tone): CSSProperties => ({ fontSize: 12, color: t.muted, margin: "4px 0" });

export const input = (t: Tone): CSSProperties => ({
  width: "100%",
  boxSizing: "border-box",
  padding: "6px 8px",
  borderRadius: 6,
  border: `1px solid ${t.line}`,
  background: t.field,
  color: t.fg,
  font: "inherit",
});

export const button = (t: Tone, primary = false): CSSProperties => ({
  padding: "6px 12px",
  borderRadius: 6,
  border: `1px solid ${primary ? t.accent : t.line}`,
  background: primary ? t.accent : "transparent",
  color: primary ? "#fff" : t.fg,
  cursor: "pointer",
  font: "inherit",
  fontSize: 13,
});
