"use client";
// A list of techniques as tiles, rows or the quick scan, shared by the atlas and the Index.
import { getLensColor } from "@/cards/model/lensColors";
import type { StageTechnique } from "../model/stageFilters";
import { TechniqueRow } from "../tiles/TechniqueRow";
import { TechniqueTile } from "../tiles/TechniqueTile";

export type ResultView = "grid" | "list" | "scan";

export const VIEW_OPTIONS: { value: ResultView; label: string; title: string }[] = [
  { value: "grid", label: "⊞", title: "Card grid" },
  { value: "list", label: "☰", title: "List view" },
  { value: "scan", label: "≡≡", title: "Quick scan — names only" },
];

export const TILE_GRID = {
  display: "grid",
  gap: 16,
  gridTemplateColumns: "repeat(auto-fill, minmax(220px, 1fr))",
} as const;

export function TechniqueResults({
  list,
  view,
  onOpen,
}: {
  list: StageTechnique[];
  view: ResultView;
  onOpen: (index: number) => void;
}) {
  if (view === "list")
    return (
      <div style={{ display: "grid", gap: 8 }}>
        {list.map((t, i) => (
          <TechniqueRow key={t.id} {...t} onClick={() => onOpen(i)} showFavourite />
        ))}
      </div>
    );
  if (view === "scan")
    return (
      <div style={{ display: "grid", gap: 6, gridTemplateColumns: "repeat(4, minmax(0, 1fr))" }}>
        {list.map((t, i) => (
          <button
            key={t.id}
            type="button"
            data-quick-scan={t.id}
            onClick={() => onOpen(i)}
            style={{
              textAlign: "left",
              padding: "6px 8px",
              border: "1px solid #e2e8f0",
              borderLeft: `3px solid ${t.lensColor || getLensColor(t.categoryName)}`,
              borderRadius: 6,
              background: "transparent",
              color: "inherit",
              cursor: "pointer",
            }}
          >
            <span style={{ opacity: 0.6, marginRight: 6 }}>{t.techniqueNumber}</span>
            {t.name}
          </button>
        ))}
      </div>
    );
  return (
    <div style={TILE_GRID}>
      {list.map((t, i) => (
        <TechniqueTile key={t.id} {...t} onClick={() => onOpen(i)} showFavourite />
      ))}
    </div>
  );
}
