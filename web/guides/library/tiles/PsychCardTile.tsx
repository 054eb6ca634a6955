"use client";
// The library pages' psychology tile: level pill, fitted title, scrolling definition, scales.
import { FittedHeading, PsychFavouriteButton, levelColor } from "@/cards/library";
import { tintFromBottom, withAlpha } from "@/cards/library/cardParts";
import { DotColumns, ScrollingDefinition, TileShell } from "@/cards/library/tileParts";
import { psychStep, SDT } from "@/cards/model/sdt";
import { LEVEL_NAMES } from "../model/atlasTables";
import type { AreaCard } from "../model/areaFilters";
import { TileHoverPanel } from "./TileHoverPanel";

const INTENSITY: Record<string, string> = {
  Latent: "#94a3b8",
  Active: "#f59e0b",
  Consuming: "#f97316",
  Erupting: "#ef4444",
};

export function PsychCardTile({ card: c, onClick }: { card: AreaCard; onClick: () => void }) {
  const level = levelColor(c.level);
  return (
    <TileShell
      title={c.title}
      data-psych-tile={c.id}
      role="button"
      tabIndex={0}
      background={tintFromBottom(level, "28", 60)}
      onClick={onClick}
      onKeyDown={(e) => e.key === "Enter" && e.target === e.currentTarget && onClick()}
    >
      <span style={{ position: "absolute", top: 6, right: 6 }}>
        <PsychFavouriteButton id={c.id} overlay />
      </span>
      <span style={{ fontSize: 10 }}>
        <span
          data-level-pill=""
          style={{
            color: level,
            background: withAlpha(level, "22") ?? undefined,
            borderRadius: 8,
            padding: "1px 6px",
          }}
        >
          {LEVEL_NAMES[c.level] ?? c.level}
        </span>{" "}
        <span style={{ opacity: 0.6 }}>{c.cardNum}</span>
      </span>
      <span style={{ paddingRight: 20 }}>
        <FittedHeading text={c.title} />
      </span>
      <i style={{ fontSize: 11, opacity: 0.75 }}>{c.subtitle}</i>
      <ScrollingDefinition text={c.definition} pace="page" />
      <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 10 }}>
        <span style={{ fontVariant: "small-caps", opacity: 0.75 }}>{c.lensName}</span>
        <span data-intensity="" style={{ flex: 1, color: INTENSITY[c.intensity] ?? "#94a3b8" }}>
          {c.intensity}
        </span>
        <DotColumns
          columns={[
            { name: SDT.S.name, color: SDT.S.color, step: psychStep(c.powerLogic) },
            { name: SDT.D.name, color: SDT.D.color, step: psychStep(c.powerEmpathy) },
            { name: SDT.T.name, color: SDT.T.color, step: psychStep(c.powerSuspense) },
          ]}
        />
      </div>
      <TileHoverPanel onPreview={onClick} favouriteId={c.id} psych />
    </TileShell>
  );
}
