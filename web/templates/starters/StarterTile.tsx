"use client";
import type { ProjectStarter } from "./projectStarters";
import { ActBar } from "./ActBar";
import { tilePills } from "./starterSummary";

export function StarterTile(props: {
  starter: ProjectStarter;
  selected: boolean;
  onSelect: () => void;
}) {
  const s = props.starter;
  return (
    <button
      onClick={props.onSelect}
      aria-pressed={props.selected}
      style={{
        textAlign: "left",
        display: "flex",
        flexDirection: "column",
        gap: 8,
        padding: 14,
        borderRadius: 12,
        cursor: "pointer",
        border: props.selected ? "2px solid #94a3b8" : "1px solid #e2e8f0",
        background: props.selected ? "#f1f5f9" : "#fff",
        boxShadow: props.selected ? "0 0 0 4px rgba(148,163,184,0.25)" : "none",
        color: "#1e293b",
      }}
    >
      {s.tracks?.length ? (
        s.tracks.map((t) => (
          <ActBar key={t.name} slotCount={t.slotCount} actMarkers={t.actMarkers} />
        ))
      ) : (
        <ActBar slotCount={s.slotCount} actMarkers={s.actMarkers} />
      )}
      <span style={{ fontSize: 15, fontWeight: 700 }}>{s.name}</span>
      <span
        style={{
          fontSize: 12.5,
          color: "#64748b",
          display: "-webkit-box",
          WebkitLineClamp: 3,
          WebkitBoxOrient: "vertical",
          overflow: "hidden",
        }}
      >
        {s.description}
      </span>
      <span style={{ display: "flex", gap: 6, flexWrap: "wrap" }}>
        {tilePills(s).map((p) => (
          <span
            key={p}
            style={{ fontSize: 11, padding: "2px 8px", borderRadius: 10, background: "#e2e8f0" }}
          >
            {p}
          </span>
        ))}
      </span>
    </button>
  );
}
