"use client";
// The three purpose fields of a scene: goal, conflict and outcome.
import type { CSSProperties } from "react";
import { readPurpose, withPurposeField, type ScenePurpose } from "./goalsModel";

const FIELDS: { key: keyof ScenePurpose; label: string; placeholder: string }[] = [
  {
    key: "goal",
    label: "Scene Goal",
    placeholder: "What does the protagonist want in this scene?",
  },
  { key: "conflict", label: "Scene Conflict", placeholder: "What stands in the way?" },
  { key: "outcome", label: "Scene Outcome", placeholder: "What changes by the end of this scene?" },
];

export const goalsOverlay: CSSProperties = {
  position: "fixed",
  inset: 0,
  zIndex: 95,
  background: "rgba(10,20,40,0.52)",
  backdropFilter: "blur(6px)",
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
};

export function ScenePurposeFields(p: {
  purpose: unknown;
  onPurposeChange?: (v: ScenePurpose) => void;
  rows: number;
}) {
  const v = readPurpose(p.purpose);
  return (
    <>
      {FIELDS.map((f, k) => (
        <label
          key={f.key}
          style={{
            display: "flex",
            flexDirection: "column",
            gap: 3,
            fontSize: 11,
            fontWeight: 700,
          }}
        >
          {f.label}
          <textarea
            autoFocus={k === 0}
            rows={p.rows}
            value={v[f.key] ?? ""}
            placeholder={f.placeholder}
            onChange={(e) =>
              p.onPurposeChange?.(withPurposeField(p.purpose, f.key, e.currentTarget.value))
            }
            style={{
              font: "inherit",
              fontWeight: 400,
              fontSize: 12,
              padding: 6,
              borderRadius: 6,
              border: "1px solid #cbd5e1",
              resize: "vertical",
            }}
          />
        </label>
      ))}
    </>
  );
}

/** The stack popup's Scene Purpose dialog. */
export function ScenePurposeDialog(p: {
  title?: string | null;
  purpose: unknown;
  onPurposeChange?: (v: ScenePurpose) => void;
  onClose: () => void;
}) {
  return (
    <div
      style={goalsOverlay}
      role="presentation"
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
    >
      <div
        role="dialog"
        aria-label="Scene Purpose"
        style={{
          background: "#fff",
          color: "#1b1e28",
          borderRadius: 12,
          padding: 16,
          width: 380,
          display: "flex",
          flexDirection: "column",
          gap: 10,
        }}
      >
        <div style={{ display: "flex", alignItems: "flex-start" }}>
          <div style={{ flex: 1 }}>
            <b>{p.title || "Scene Purpose"}</b>
            <div style={{ fontSize: 11, opacity: 0.6 }}>Goal · Conflict · Outcome</div>
          </div>
          <button
            type="button"
            aria-label="Close"
            onClick={p.onClose}
            style={{ border: "none", background: "none", cursor: "pointer" }}
          >
            ✕
          </button>
        </div>
        <ScenePurposeFields purpose={p.purpose} onPurposeChange={p.onPurposeChange} rows={4} />
        <button type="button" onClick={p.onClose} style={{ alignSelf: "flex-end" }}>
          Done
        </button>
      </div>
    </div>
  );
}
