"use client";
// Read-only rows of the story elements linked to a stacked card; a click opens the element's path.
import type { ArcElement } from "@/story/model/records";
import type { LinkedRow } from "./linkedRows";

export function LinkedElements({
  rows,
  onOpen,
}: {
  rows: LinkedRow[];
  onOpen?: (el: ArcElement) => void;
}) {
  if (!rows.length) return null;
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 3 }}>
      {rows.map((r) => {
        const faded = r.done || r.dropped;
        return (
          <div
            key={`${r.kind}:${r.id}`}
            data-linked={r.kind}
            role={onOpen ? "button" : undefined}
            title={r.tooltip}
            onMouseDown={(e) => e.stopPropagation()}
            onClick={(e) => {
              e.stopPropagation();
              onOpen?.(r.element);
            }}
            style={{
              display: "flex",
              gap: 4,
              alignItems: "stretch",
              borderRadius: 4,
              background:
                r.kind === "sq" && r.done ? "rgba(148,163,184,0.08)" : "rgba(148,163,184,0.14)",
              cursor: onOpen ? "pointer" : "default",
              overflow: "hidden",
            }}
          >
            <i style={{ width: 3, flex: "none", background: r.color, opacity: faded ? 0.35 : 1 }} />
            <span style={{ flex: 1, minWidth: 0, padding: "2px 0" }}>
              <span
                style={{
                  display: "-webkit-box",
                  WebkitLineClamp: 2,
                  WebkitBoxOrient: "vertical",
                  overflow: "hidden",
                  fontSize: 9,
                  lineHeight: 1.25,
                  textDecoration: r.dropped ? "line-through" : undefined,
                }}
              >
                {r.text}
              </span>
              <span style={{ display: "block", fontSize: 7, opacity: 0.6 }}>{r.caption}</span>
            </span>
            {(r.done || r.dropped) && (
              <span
                style={{ fontSize: 9, padding: "2px 3px", color: r.done ? "#10b981" : "#94a3b8" }}
              >
                {r.done ? "✓" : "–"}
              </span>
            )}
          </div>
        );
      })}
    </div>
  );
}
