"use client";
// "Character Mentions": characters named in scenes and beats that do not list them yet; the
// writer unticks over-matched names and applies the rest.
import { useState } from "react";
import type { MentionResult } from "@/planner/model/mentionScan";

const plural = (n: number, one: string) => `${n} ${one}${n === 1 ? "" : "s"}`;

export function mentionsSummary(
  results: readonly MentionResult[],
  checked: ReadonlySet<string>,
): string {
  const on = results.filter((r) => checked.has(r.name));
  if (!on.length) return "Nothing selected";
  const tags = on.reduce((n, r) => n + r.matches.length, 0);
  return `${plural(tags, "tag")} across ${plural(on.length, "character")}`;
}

export function CharacterMentionsDialog({
  results,
  onApply,
  onClose,
}: {
  results: MentionResult[];
  onApply: (chosen: MentionResult[]) => void;
  onClose: () => void;
}) {
  const [checked, setChecked] = useState(() => new Set(results.map((r) => r.name)));
  const chosen = results.filter((r) => checked.has(r.name));
  const toggle = (name: string) =>
    setChecked((c) => {
      const next = new Set(c);
      if (!next.delete(name)) next.add(name);
      return next;
    });
  return (
    <div
      data-testid="mentions-backdrop"
      onMouseDown={(e) => e.target === e.currentTarget && onClose()}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 120,
        background: "rgba(15,23,42,0.45)",
        backdropFilter: "blur(3px)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="Character Mentions"
        style={{
          width: "min(460px, 94vw)",
          maxHeight: "80vh",
          display: "flex",
          flexDirection: "column",
          background: "var(--tw-panel-bg, #fff)",
          color: "var(--tw-panel-text, #1e293b)",
          borderRadius: 12,
          boxShadow: "0 20px 60px rgba(0,0,0,0.3)",
        }}
      >
        <div style={{ display: "flex", alignItems: "center", padding: "14px 16px 4px" }}>
          <b style={{ flex: 1, fontSize: 15 }}>Character Mentions</b>
          <button
            aria-label="Close"
            onClick={onClose}
            style={{
              border: "none",
              background: "transparent",
              fontSize: 18,
              cursor: "pointer",
              color: "inherit",
            }}
          >
            ×
          </button>
        </div>
        <div style={{ padding: "0 16px 8px", fontSize: 12, opacity: 0.7 }}>
          {results.length
            ? `${plural(results.length, "character")} found in beat titles or text, not yet tagged`
            : "No new mentions found — every match is already tagged."}
        </div>
        {results.length > 0 && (
          <>
            <div style={{ padding: "0 16px 8px", fontSize: 12 }}>
              Uncheck any name that looks over-matched (common words as names can catch ordinary
              sentences) before applying.
            </div>
            <div style={{ overflow: "auto", padding: "0 16px" }}>
              {results.map((r) => (
                <label
                  key={r.name}
                  style={{
                    display: "flex",
                    gap: 8,
                    alignItems: "center",
                    padding: "4px 0",
                    fontSize: 13,
                  }}
                >
                  <input
                    type="checkbox"
                    checked={checked.has(r.name)}
                    onChange={() => toggle(r.name)}
                  />
                  <span style={{ flex: 1 }}>{r.name}</span>
                  <span style={{ opacity: 0.6, fontSize: 12 }}>
                    {plural(r.matches.length, "card")}
                  </span>
                </label>
              ))}
            </div>
          </>
        )}
        <div
          style={{
            display: "flex",
            alignItems: "center",
            gap: 8,
            padding: "12px 16px",
            borderTop: "1px solid rgba(127,127,127,0.2)",
            marginTop: 8,
          }}
        >
          <span data-testid="mentions-summary" style={{ flex: 1, fontSize: 12, opacity: 0.75 }}>
            {mentionsSummary(results, checked)}
          </span>
          <button
            disabled={!chosen.length}
            onClick={() => onApply(chosen)}
            style={{
              font: "inherit",
              fontSize: 13,
              padding: "5px 14px",
              borderRadius: 6,
              border: "none",
              background: chosen.length ? "#4f46e5" : "#cbd5e1",
              color: "#fff",
              cursor: chosen.length ? "pointer" : "default",
            }}
          >
            Apply
          </button>
        </div>
      </div>
    </div>
  );
}
