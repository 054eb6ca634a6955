"use client";
import { nameTooltip, type NameItem } from "./namesRequests";

const GRID = {
  display: "grid",
  gap: 8,
  gridTemplateColumns: "repeat(auto-fill, minmax(160px, 1fr))",
  margin: "8px 0",
} as const;

export function NameGrid({ names, onCopy }: { names: NameItem[]; onCopy: (name: string) => void }) {
  return (
    <div style={GRID}>
      {names.map((n) => (
        <button
          key={n.id}
          type="button"
          data-name={n.name}
          title={nameTooltip(n)}
          onClick={() => onCopy(n.name)}
          style={{ textAlign: "left", padding: 8, cursor: "pointer" }}
        >
          <strong>{n.name}</strong>
          <span
            style={{
              display: "-webkit-box",
              WebkitLineClamp: 2,
              WebkitBoxOrient: "vertical",
              overflow: "hidden",
              fontSize: 11,
              opacity: 0.7,
            }}
          >
            {[n.origin, n.meaning].filter(Boolean).join(" — ")}
          </span>
        </button>
      ))}
    </div>
  );
}

export function Placeholders({ n, bar }: { n: number; bar?: boolean }) {
  return (
    <div style={bar ? { display: "grid", gap: 8 } : GRID} data-placeholders={n}>
      {Array.from({ length: n }, (_, i) => (
        <div
          key={i}
          style={{ height: bar ? 40 : 48, borderRadius: 8, background: "rgba(148,163,184,0.2)" }}
        />
      ))}
    </div>
  );
}
