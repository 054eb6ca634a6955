"use client";
// The toolbar's own buttons and drawings: the bar button style, the boards' pile icon and the
// waveform icon.
import type { CSSProperties } from "react";

export const barButton = (active = false): CSSProperties => ({
  display: "inline-flex",
  alignItems: "center",
  gap: 5,
  height: 30,
  border: "1px solid rgba(100,116,139,0.3)",
  borderRadius: 8,
  padding: "0 7px",
  fontSize: 11,
  fontWeight: 600,
  cursor: "pointer",
  color: active ? "#fff" : "inherit",
  background: active ? "#4f46e5" : "transparent",
  whiteSpace: "nowrap",
  flexShrink: 0,
});

export function PileIcon(p: { layers: number; position: number | null }) {
  return (
    <span aria-hidden style={{ position: "relative", width: 22, height: 18, flex: "0 0 auto" }}>
      {Array.from({ length: p.layers }, (_, k) => (
        <span
          key={k}
          style={{
            position: "absolute",
            left: k * 3,
            top: (p.layers - 1 - k) * 3,
            width: 14,
            height: 12,
            border: "1.5px solid currentColor",
            borderRadius: 2,
            background: "var(--qx-toolbar-bg, #fff)",
            fontSize: 8,
            fontWeight: 700,
            lineHeight: "10px",
            textAlign: "center",
          }}
        >
          {k === p.layers - 1 && p.position != null ? p.position : ""}
        </span>
      ))}
    </span>
  );
}

export function WaveIcon() {
  return (
    <svg aria-hidden width="18" height="12" viewBox="0 0 22 14">
      <path
        d="M1 7 C4 0, 6 0, 8 7 S12 14, 14 7 S18 0, 21 7"
        fill="none"
        stroke="currentColor"
        strokeWidth="2"
        strokeLinecap="round"
      />
    </svg>
  );
}
