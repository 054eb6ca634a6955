"use client";
// The library pages' 3:4 technique tile: heart, fitted name, scrolling definition, scales, usage.
import { FavouriteHeart, FittedHeading } from "@/cards/library";
import { tintFromBottom } from "@/cards/library/cardParts";
import { DotColumns, ScrollingDefinition, TileShell } from "@/cards/library/tileParts";
import { getLensColor } from "@/cards/model/lensColors";
import { demandStep, SDT, speedStep, tensionStep } from "@/cards/model/sdt";
import { useArcContext } from "@/frame/providers/ArcProvider";
import { CardUsagePill } from "./CardUsagePill";
import { TileHoverPanel } from "./TileHoverPanel";

export interface TechniqueTileProps {
  id: number;
  techniqueNumber: string;
  name: string;
  definition: string;
  categoryName: string;
  lensColor?: string | null;
  pacingDelta?: string | null;
  cognitiveLoad?: string | null;
  powerSuspense?: number | null;
  onClick: () => void;
  showFavourite?: boolean;
}

export function TechniqueTile(p: TechniqueTileProps) {
  const { getUsages } = useArcContext();
  const usages = getUsages(p.id);
  const lens = p.lensColor || getLensColor(p.categoryName);
  return (
    <TileShell
      title={p.name}
      data-technique-tile={p.id}
      role="button"
      tabIndex={0}
      background={tintFromBottom(lens, "28", 60)}
      onClick={p.onClick}
      onKeyDown={(e) => e.key === "Enter" && e.target === e.currentTarget && p.onClick()}
    >
      {p.showFavourite && (
        <span style={{ position: "absolute", top: 6, right: 6 }}>
          <FavouriteHeart id={p.id} overlay />
        </span>
      )}
      <span style={{ paddingRight: 20 }}>
        <FittedHeading text={p.name} />
      </span>
      <ScrollingDefinition text={p.definition} pace="page" />
      <span style={{ fontSize: 10, opacity: 0.6 }}>{p.techniqueNumber}</span>
      {usages.length > 0 && <CardUsagePill usages={usages} block />}
      <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 10 }}>
        <span style={{ flex: 1, fontVariant: "small-caps", opacity: 0.75 }}>{p.categoryName}</span>
        <DotColumns
          columns={[
            { name: "Speed", color: SDT.S.color, step: speedStep(p.pacingDelta) },
            { name: "Demand", color: SDT.D.color, step: demandStep(p.cognitiveLoad) },
            { name: "Tension", color: SDT.T.color, step: tensionStep(p.powerSuspense) },
          ]}
        />
      </div>
      <TileHoverPanel onPreview={p.onClick} favouriteId={p.showFavourite ? p.id : undefined} />
    </TileShell>
  );
}
