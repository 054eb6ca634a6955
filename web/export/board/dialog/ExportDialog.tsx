"use client";
// The export chooser: a scope switch with several boards, the eight format tiles, and the
// Story Bible and Compile Manuscript tiles below them.
import { useState, type CSSProperties } from "react";
import { toneOf, type Tone } from "@/export/compile/dialog/dialogStyles";
import { EXPORT_FORMATS, type ExportFormat, type ExportScope } from "../formats";

export interface ExportDialogProps {
  plannerName: string;
  hasMultipleThreads: boolean;
  onClose(): void;
  onExport(format: ExportFormat, scope: ExportScope): void;
  onStoryBible?(): void;
  onCompile?(): void;
  isDark?: boolean;
}

const tile = (t: Tone, dim = false): CSSProperties => ({
  textAlign: "left",
  padding: "10px 12px",
  borderRadius: 10,
  border: `1px solid ${t.line}`,
  background: t.field,
  color: t.fg,
  cursor: "pointer",
  opacity: dim ? 0.5 : 1,
  display: "flex",
  flexDirection: "column",
  gap: 3,
  font: "inherit",
});

export function ExportDialog(props: ExportDialogProps) {
  const t = toneOf(!!props.isDark);
  const [scope, setScope] = useState<ExportScope>("all");
  const all = props.hasMultipleThreads && scope === "all";
  const closeThen = (next?: () => void) => () => {
    props.onClose();
    next?.();
  };
  return (
    <div
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) props.onClose();
      }}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 9000,
        background: "rgba(15, 23, 42, 0.55)",
        backdropFilter: "blur(3px)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="Export"
        data-tour="export-dialog"
        style={{
          width: "min(560px, 94vw)",
          maxHeight: "88vh",
          overflowY: "auto",
          background: t.bg,
          color: t.fg,
          borderRadius: 14,
          padding: 20,
          boxShadow: "0 20px 60px rgba(0,0,0,.35)",
          fontFamily: "Inter, system-ui, sans-serif",
          fontSize: 14,
        }}
      >
        <div style={{ display: "flex", alignItems: "flex-start", gap: 8 }}>
          <div style={{ flex: 1 }}>
            <h2 style={{ margin: 0, fontSize: 18 }}>Export</h2>
            <div style={{ color: t.muted, fontSize: 12, marginTop: 2 }}>
              {all ? "All boards" : props.plannerName} — choose a format
            </div>
          </div>
          <button
            type="button"
            aria-label="Close"
            onClick={props.onClose}
            style={{
              border: 0,
              background: "none",
              color: t.muted,
              fontSize: 20,
              cursor: "pointer",
            }}
          >
            ×
          </button>
        </div>
        {props.hasMultipleThreads && (
          <div
            role="radiogroup"
            aria-label="Scope"
            style={{ display: "flex", gap: 4, marginTop: 12 }}
          >
            {(
              [
                ["active", "Active board"],
                ["all", "All boards"],
              ] as const
            ).map(([value, label]) => (
              <button
                key={value}
                type="button"
                role="radio"
                aria-checked={scope === value}
                onClick={() => setScope(value)}
                style={{
                  ...tile(t),
                  flexDirection: "row",
                  padding: "5px 12px",
                  borderRadius: 999,
                  background: scope === value ? t.accent : t.field,
                  color: scope === value ? "#ffffff" : t.fg,
                }}
              >
                {label}
              </button>
            ))}
          </div>
        )}
        <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 8, marginTop: 14 }}>
          {EXPORT_FORMATS.map((f) => {
            const dim = all && !f.allBoards;
            return (
              <button
                key={f.id}
                type="button"
                data-format={f.id}
                style={tile(t, dim)}
                onClick={() => props.onExport(f.id, all && f.allBoards ? "all" : "active")}
              >
                <strong style={{ fontSize: 13 }}>{f.title}</strong>
                <span style={{ fontSize: 11, color: t.muted }}>{f.description}</span>
                {dim && (
                  <span style={{ fontSize: 10, color: t.muted, fontStyle: "italic" }}>
                    Active board only
                  </span>
                )}
              </button>
            );
          })}
        </div>
        {(props.onStoryBible || props.onCompile) && (
          <div style={{ display: "grid", gap: 8, marginTop: 14 }}>
            {props.onStoryBible && (
              <button
                type="button"
                data-tour="export-bible"
                style={tile(t)}
                onClick={closeThen(props.onStoryBible)}
              >
                <strong style={{ fontSize: 13 }}>Story Bible</strong>
                <span style={{ fontSize: 11, color: t.muted }}>
                  Characters, locations, SQ/PP/KN, chapters, relationships — PDF or Markdown folder
                </span>
              </button>
            )}
            {props.onCompile && (
              <button
                type="button"
                data-tour="export-compile"
                style={tile(t)}
                onClick={closeThen(props.onCompile)}
              >
                <strong style={{ fontSize: 13 }}>Compile Manuscript</strong>
                <span style={{ fontSize: 11, color: t.muted }}>
                  Submission-ready Word manuscript or EPUB with cover: chapters, designed front
                  &amp; back matter, research beats excluded
                </span>
              </button>
            )}
          </div>
        )}
      </div>
    </div>
  );
}
