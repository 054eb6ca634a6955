"use client";
import type { ReactNode } from "react";

/** A label and its hint on the left, the control on the right, a faint rule below. */
export function SettingRow(props: { label: string; hint?: string; children: ReactNode }) {
  return (
    <div
      data-setting-row={props.label}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 16,
        padding: "10px 0",
        borderBottom: "1px solid rgba(44,62,80,0.08)",
      }}
    >
      <div style={{ flex: 1, minWidth: 0 }}>
        <div style={{ fontSize: 13.5, color: "#2c3e50", fontWeight: 500 }}>{props.label}</div>
        {props.hint && (
          <div
            style={{ fontSize: 12, color: "rgba(44,62,80,0.6)", marginTop: 2, lineHeight: 1.45 }}
          >
            {props.hint}
          </div>
        )}
      </div>
      <div style={{ flex: "none" }}>{props.children}</div>
    </div>
  );
}

/** A small upper-case caption over a group of rows. */
export function SettingHeading({ children }: { children: ReactNode }) {
  return (
    <h3
      style={{
        fontSize: 11,
        textTransform: "uppercase",
        letterSpacing: "0.06em",
        color: "rgba(44,62,80,0.55)",
        margin: "18px 0 2px",
      }}
    >
      {children}
    </h3>
  );
}
