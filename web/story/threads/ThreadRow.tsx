"use client";
// One thread in a panel's list: its status, title and type; a click opens or closes its editor.
import { useEffect, useRef } from "react";
import type { ArcElement, ArcKind } from "@/story/model/records";
import { KINDS, typeRow } from "./model/kinds";

const DONE = { sq: "answered", pp: "paid-off", kn: "resolved" } as const;

export function ThreadRow(p: {
  kind: ArcKind;
  el: ArcElement;
  expanded: boolean;
  onToggle: () => void;
  onCycle: () => void;
}) {
  const { kind, el } = p;
  const ref = useRef<HTMLDivElement>(null);
  const title = String((el as unknown as Record<string, unknown>)[KINDS[kind].titleField] ?? "");
  const type = typeRow(kind, el.type);
  const done = el.status === DONE[kind];
  const dropped = el.status === "dropped";
  // Plants and knowledge bring the opened editor into view.
  useEffect(() => {
    if (!p.expanded || kind === "sq") return;
    const t = setTimeout(
      () => ref.current?.parentElement?.scrollIntoView?.({ block: "nearest", behavior: "smooth" }),
      50,
    );
    return () => clearTimeout(t);
  }, [p.expanded, kind]);
  const badge = (
    <span
      style={{
        flex: "none",
        fontSize: 9,
        fontWeight: 700,
        padding: "1px 5px",
        borderRadius: 4,
        color: type?.color ?? "#94a3b8",
        border: `1px solid ${type?.color ?? "#475569"}`,
      }}
    >
      {type?.label ?? el.type}
    </span>
  );
  return (
    <div
      ref={ref}
      role="button"
      aria-expanded={p.expanded}
      onClick={p.onToggle}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 6,
        padding: "5px 10px",
        cursor: "pointer",
        background: p.expanded ? "rgba(255,255,255,0.05)" : undefined,
      }}
    >
      {kind === "sq" ? (
        <button
          type="button"
          data-status-cycle=""
          title="Cycle: open → answered → dropped"
          onClick={(e) => {
            e.stopPropagation();
            p.onCycle();
          }}
          style={{
            flex: "none",
            width: 18,
            background: "none",
            border: "none",
            cursor: "pointer",
            color: done ? "#22c55e" : "#94a3b8",
          }}
        >
          {done ? "✓" : dropped ? "–" : "◌"}
        </button>
      ) : (
        badge
      )}
      <span
        data-row-title=""
        style={{
          flex: 1,
          minWidth: 0,
          overflow: "hidden",
          textOverflow: "ellipsis",
          whiteSpace: "nowrap",
          fontStyle: title ? undefined : "italic",
          textDecoration: dropped ? "line-through" : undefined,
          opacity: p.expanded ? 0.55 : done && kind !== "sq" ? 0.75 : 1,
        }}
      >
        {title || "Untitled"}
      </span>
      {kind === "sq" ? (
        badge
      ) : (
        <>
          {done && <span style={{ color: "#22c55e" }}>✓</span>}
          {dropped && <span style={{ color: "#94a3b8" }}>–</span>}
          <span style={{ fontSize: 9, transform: p.expanded ? "rotate(90deg)" : "none" }}>▶</span>
        </>
      )}
    </div>
  );
}
