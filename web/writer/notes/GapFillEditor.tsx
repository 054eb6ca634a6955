"use client";
// The box through which a gap note's placeholder is named, filled in the text, or un-filled.
import { useEffect, useState } from "react";
import { GAP_GLYPH } from "@/writer/format/gaps";

export interface GapContext {
  before: string;
  after: string;
}

export interface GapFillEditorProps {
  gapLabel: string | null | undefined;
  value: string;
  onChange: (v: string) => void;
  context: GapContext | null;
  isDark?: boolean;
  siblingCount: number;
  applyAll: boolean;
  onApplyAllChange: (v: boolean) => void;
  onConfirm: () => void;
  filledText: string | null;
  onUndo: () => void;
  onLabelChange?: (label: string) => void;
}

const field = {
  width: "100%",
  boxSizing: "border-box",
  border: "1px solid rgba(0,0,0,.2)",
  borderRadius: 6,
  padding: "4px 6px",
  fontSize: 12,
  background: "transparent",
  color: "inherit",
} as const;

export function GapFillEditor(p: GapFillEditorProps) {
  const [name, setName] = useState(p.gapLabel ?? "");
  useEffect(() => setName(p.gapLabel ?? ""), [p.gapLabel]);
  const commitName = () => {
    const t = name.trim();
    if (t !== (p.gapLabel ?? "").trim()) p.onLabelChange?.(t);
  };
  const fill = p.value.trim();
  const filled = p.filledText != null;
  const quote = p.gapLabel ? `“${p.gapLabel}”` : "";
  return (
    <div
      data-gap-fill-editor=""
      style={{
        border: `1px dashed ${p.isDark ? "#94a3b8" : "#94a3b8"}`,
        borderRadius: 8,
        padding: 8,
        display: "grid",
        gap: 6,
        fontSize: 12,
      }}
    >
      <strong>Gap</strong>
      {!filled && p.onLabelChange && (
        <input
          aria-label="Name this gap (optional)"
          placeholder="Name this gap (optional)"
          value={name}
          onChange={(e) => setName(e.target.value)}
          onBlur={commitName}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              commitName();
            }
          }}
          style={field}
        />
      )}
      {filled ? (
        <>
          <div data-gap-preview="">
            …{p.context?.before ?? ""}
            <mark>{p.filledText || "(empty)"}</mark>
            {p.context?.after ?? ""}…
          </div>
          <button type="button" onClick={p.onUndo}>
            Undo the fill
          </button>
        </>
      ) : p.context ? (
        <>
          <input
            aria-label="The words that replace […]"
            placeholder="The words that replace […]"
            value={p.value}
            onChange={(e) => p.onChange(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter" && fill) {
                e.preventDefault();
                p.onConfirm();
              }
            }}
            style={field}
          />
          <div data-gap-preview="">
            …{p.context.before}
            <mark>{fill || GAP_GLYPH}</mark>
            {p.context.after}…
          </div>
          {p.gapLabel && p.siblingCount > 0 && (
            <label style={{ display: "flex", gap: 6, alignItems: "center" }}>
              <input
                type="checkbox"
                checked={p.applyAll}
                onChange={(e) => p.onApplyAllChange(e.target.checked)}
              />
              Also replace {p.siblingCount} other {p.siblingCount === 1 ? "gap" : "gaps"} named{" "}
              {quote}
            </label>
          )}
          <button
            type="button"
            disabled={!fill}
            title={fill ? "Write this into the manuscript" : "Type the replacement above first"}
            onClick={p.onConfirm}
          >
            Replace in manuscript
          </button>
        </>
      ) : (
        <div>
          This gap is no longer in the text — it was filled or deleted. Nothing left to swap.
        </div>
      )}
    </div>
  );
}
