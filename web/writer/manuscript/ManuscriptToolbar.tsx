"use client";
// The manuscript view's toolbar: mode, page, layout steps, find, filter, sprint and export, and
// in Edit mode the format row.
import { useEffect, useRef, useState, type CSSProperties } from "react";
import { FONT_STEPS, SPACING_STEPS, stepValue } from "./viewLayout";

export type DocMode = "review" | "edit";

export interface ManuscriptToolbarProps {
  mode: DocMode;
  onMode: (m: DocMode) => void;
  dark: boolean;
  onDark: () => void;
  titles: boolean;
  onTitles: () => void;
  focus: boolean;
  onFocus: () => void;
  fontSize: number;
  lineSpacing: number;
  onFontSize: (v: number) => void;
  onLineSpacing: (v: number) => void;
  findOpen: boolean;
  onFind: () => void;
  typewriter: boolean;
  onTypewriter: () => void;
  onSceneInfo?: () => void;
  sceneInfoOpen: boolean;
  onOpenFilter?: () => void;
  filterActive: boolean;
  onSprint?: () => void;
  onCompile?: () => void;
  onCompileReview?: () => void;
  onOpml: () => void;
  onMarkdown: () => void;
  /** A format command on the edited beat. */
  onFormat: (cmd: string, value?: string) => void;
  onClose: () => void;
}

export function ManuscriptToolbar(p: ManuscriptToolbarProps) {
  const [exportOpen, setExportOpen] = useState(false);
  const menuRef = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    if (!exportOpen) return;
    const down = (e: MouseEvent) => {
      if (!menuRef.current?.contains(e.target as Node)) setExportOpen(false);
    };
    document.addEventListener("mousedown", down);
    return () => document.removeEventListener("mousedown", down);
  }, [exportOpen]);
  const btn = (on = false, disabled = false): CSSProperties => ({
    font: "inherit",
    fontSize: 12,
    padding: "4px 8px",
    borderRadius: 6,
    border: "1px solid rgba(127,127,127,0.3)",
    background: on ? "rgba(59,130,246,0.18)" : "transparent",
    color: "inherit",
    cursor: disabled ? "default" : "pointer",
    opacity: disabled ? 0.4 : 1,
  });
  const font = (dir: 1 | -1) => stepValue(p.fontSize, dir, FONT_STEPS);
  const spacing = (dir: 1 | -1) => stepValue(p.lineSpacing, dir, SPACING_STEPS);
  const step = (v: number | null, set: (v: number) => void) => () => v !== null && set(v);
  const keep = (e: React.MouseEvent) => e.preventDefault();
  const exportItem = (label: string, hint: string, run: () => void) => (
    <button
      role="menuitem"
      onClick={() => {
        setExportOpen(false);
        run();
      }}
      style={{
        ...btn(),
        display: "block",
        width: "100%",
        textAlign: "left",
        border: "none",
        padding: "6px 10px",
      }}
    >
      <div style={{ fontWeight: 600 }}>{label}</div>
      <div style={{ fontSize: 11, opacity: 0.65 }}>{hint}</div>
    </button>
  );
  return (
    <div
      data-testid="doc-toolbar"
      data-tour="manuscript-toolbar"
      style={{ borderBottom: "1px solid rgba(127,127,127,0.2)", fontSize: 12 }}
    >
      <div
        style={{
          display: "flex",
          alignItems: "center",
          gap: 6,
          padding: "8px 12px",
          flexWrap: "wrap",
        }}
      >
        <button style={btn()} onClick={p.onClose}>
          Planner
        </button>
        <span role="group" aria-label="Mode" style={{ display: "inline-flex", gap: 2 }}>
          <button
            style={btn(p.mode === "review")}
            aria-pressed={p.mode === "review"}
            title="Review: read the manuscript. Nothing can be changed."
            onClick={() => p.onMode("review")}
          >
            Review
          </button>
          <button
            style={btn(p.mode === "edit")}
            aria-pressed={p.mode === "edit"}
            title="Edit: change the text, tag it, and capture from it."
            onClick={() => p.onMode("edit")}
          >
            Edit
          </button>
        </span>
        {p.onSceneInfo && (
          <button
            style={btn(p.sceneInfoOpen)}
            title="Notes, stems, tasks and scene context"
            onClick={p.onSceneInfo}
          >
            Scene info
          </button>
        )}
        <button style={btn(p.titles)} aria-pressed={p.titles} onClick={p.onTitles}>
          Beat titles
        </button>
        <button style={btn()} title={p.dark ? "Light page" : "Dark page"} onClick={p.onDark}>
          {p.dark ? "☀" : "🌙"}
        </button>
        <button style={btn(p.focus)} aria-pressed={p.focus} onClick={p.onFocus}>
          Focus
        </button>
        <span style={{ display: "inline-flex", alignItems: "center", gap: 3 }}>
          <button
            style={btn(false, font(-1) === null)}
            disabled={font(-1) === null}
            aria-label="Smaller text"
            onClick={step(font(-1), p.onFontSize)}
          >
            −
          </button>
          <span data-testid="doc-font-size" style={{ minWidth: 22, textAlign: "center" }}>
            {p.fontSize}
          </span>
          <button
            style={btn(false, font(1) === null)}
            disabled={font(1) === null}
            aria-label="Larger text"
            onClick={step(font(1), p.onFontSize)}
          >
            +
          </button>
        </span>
        <span style={{ display: "inline-flex", alignItems: "center", gap: 3 }}>
          <span aria-hidden>≡</span>
          <button
            style={btn(false, spacing(-1) === null)}
            disabled={spacing(-1) === null}
            aria-label="Tighter lines"
            onClick={step(spacing(-1), p.onLineSpacing)}
          >
            −
          </button>
          <span data-testid="doc-line-spacing" style={{ minWidth: 24, textAlign: "center" }}>
            {p.lineSpacing.toFixed(1)}
          </span>
          <button
            style={btn(false, spacing(1) === null)}
            disabled={spacing(1) === null}
            aria-label="Looser lines"
            onClick={step(spacing(1), p.onLineSpacing)}
          >
            +
          </button>
        </span>
        <button style={btn(p.findOpen)} aria-pressed={p.findOpen} onClick={p.onFind}>
          Find
        </button>
        {p.onOpenFilter && (
          <button style={btn(p.filterActive)} title="Filter beats" onClick={p.onOpenFilter}>
            Filter
          </button>
        )}
        {p.onSprint && (
          <button style={btn()} title="Sprint Timer" onClick={p.onSprint}>
            ⏱ Sprint Timer
          </button>
        )}
        <span ref={menuRef} style={{ position: "relative" }}>
          <button
            style={btn(exportOpen)}
            title="Export this manuscript"
            aria-expanded={exportOpen}
            onClick={() => setExportOpen(!exportOpen)}
          >
            Export ▾
          </button>
          {exportOpen && (
            <div
              role="menu"
              style={{
                position: "absolute",
                top: "calc(100% + 6px)",
                left: 0,
                minWidth: 290,
                zIndex: 5,
                background: p.dark ? "#1e1e28" : "#fff",
                border: "1px solid rgba(127,127,127,0.3)",
                borderRadius: 8,
                boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
                padding: "4px 0",
              }}
            >
              {p.onCompile &&
                exportItem(
                  "Compile Manuscript…",
                  "Word, EPUB or plain text — a clean copy",
                  p.onCompile,
                )}
              {p.onCompileReview &&
                exportItem(
                  "Compile for Review…",
                  "Word with per-beat anchors, for edits to come back in",
                  p.onCompileReview,
                )}
              {exportItem("OPML", "Outline for Scrivener", p.onOpml)}
              {exportItem("Markdown", "This view as a .md file", p.onMarkdown)}
            </div>
          )}
        </span>
        <span style={{ flex: 1 }} />
        <button
          style={{ ...btn(), border: "none", fontSize: 16 }}
          title="Close"
          onClick={p.onClose}
        >
          ×
        </button>
      </div>
      {p.mode === "edit" && (
        <div style={{ display: "flex", alignItems: "center", gap: 4, padding: "0 12px 8px" }}>
          <span style={{ opacity: 0.6 }}>Format:</span>
          <button
            style={{ ...btn(), fontWeight: 700 }}
            onMouseDown={keep}
            onClick={() => p.onFormat("bold")}
          >
            B
          </button>
          <button
            style={{ ...btn(), fontStyle: "italic" }}
            onMouseDown={keep}
            onClick={() => p.onFormat("italic")}
          >
            I
          </button>
          <button
            style={{ ...btn(), textDecoration: "underline" }}
            onMouseDown={keep}
            onClick={() => p.onFormat("underline")}
          >
            U
          </button>
          <button style={btn()} onMouseDown={keep} onClick={() => p.onFormat("formatBlock", "h2")}>
            H2
          </button>
          <button style={btn()} onMouseDown={keep} onClick={() => p.onFormat("formatBlock", "p")}>
            ¶
          </button>
          <span style={{ opacity: 0.6, marginLeft: 12 }}>Writing mode:</span>
          <button
            style={btn(p.typewriter)}
            aria-pressed={p.typewriter}
            title="Typewriter mode — keeps the active beat centred as you write"
            onMouseDown={keep}
            onClick={p.onTypewriter}
          >
            Typewriter
          </button>
        </div>
      )}
    </div>
  );
}
