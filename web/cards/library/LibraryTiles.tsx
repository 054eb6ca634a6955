"use client";
// The 3:4 tiles of techniques and psychology cards in the library panel's grids.
import type { DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { demandStep, psychStep, SDT, speedStep, tensionStep } from "@/cards/model/sdt";
import { FavouriteHeart, PsychFavouriteButton } from "./FavouriteHeart";
import { FittedHeading } from "./FittedHeading";
import { tintFromBottom } from "./cardParts";
import type { PsychView } from "./records";
import {
  DotColumns,
  HoverBar,
  ScrollingDefinition,
  TileShell,
  useDragClickGuard,
} from "./tileParts";

const removeBtn = {
  position: "absolute" as const,
  top: 6,
  right: 6,
  border: "none",
  background: "rgba(241,245,249,0.9)",
  borderRadius: 10,
  width: 20,
  height: 20,
  cursor: "pointer",
  fontSize: 11,
};

function TitleButton({ text, onOpen }: { text: string; onOpen?: () => void }) {
  const heading = <FittedHeading text={text} />;
  if (!onOpen) return heading;
  return (
    <button
      type="button"
      onClick={(e) => (e.stopPropagation(), onOpen())}
      style={{
        border: "none",
        background: "none",
        padding: 0,
        textAlign: "left",
        cursor: "pointer",
        color: "inherit",
        paddingRight: 20,
      }}
    >
      {heading}
    </button>
  );
}

export interface LibraryTechniqueCardProps {
  tech: Card;
  isBeingDragged?: boolean;
  onDragStart?: (e: DragEvent) => void;
  onDragEnd?: () => void;
  onDragOver?: (e: DragEvent) => void;
  onAdd?: () => void;
  onRemove?: () => void;
  onOpenTech?: (id: number) => void;
  showHeart?: boolean;
  /** A line under the tile's foot (the In Track tab's scene). */
  below?: string | null;
}

export function LibraryTechniqueCard(p: LibraryTechniqueCardProps) {
  const guard = useDragClickGuard();
  const t = p.tech;
  const open = p.onOpenTech ? () => p.onOpenTech!(t.id) : undefined;
  return (
    <div>
      <TileShell
        title={`${t.name} — drag to add · click to view`}
        data-library-tile={t.id}
        draggable
        faded={p.isBeingDragged}
        background={tintFromBottom(t.lensColor ?? "#94a3b8", "28", 60)}
        onDragStart={p.onDragStart}
        onDragEnd={() => (guard.ended(), p.onDragEnd?.())}
        onDragOver={p.onDragOver}
        onClick={() => !guard.justDragged() && open?.()}
      >
        {p.onRemove ? (
          <button
            type="button"
            className="qx-lib-hover"
            title="Remove from saved"
            style={removeBtn}
            onClick={(e) => (e.stopPropagation(), p.onRemove!())}
          >
            ✕
          </button>
        ) : (
          p.showHeart && (
            <span style={{ position: "absolute", top: 6, right: 6 }}>
              <FavouriteHeart id={t.id} overlay />
            </span>
          )
        )}
        <TitleButton text={t.name} onOpen={open} />
        <ScrollingDefinition text={t.definition} />
        <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 10 }}>
          <span style={{ opacity: 0.6 }}>{t.techniqueNumber}</span>
          <span
            style={{
              flex: 1,
              opacity: 0.75,
              overflow: "hidden",
              textOverflow: "ellipsis",
              whiteSpace: "nowrap",
            }}
          >
            {t.categoryName}
          </span>
          <DotColumns
            columns={[
              { name: "Speed", color: SDT.S.color, step: speedStep(t.pacingDelta) },
              { name: "Demand", color: SDT.D.color, step: demandStep(t.cognitiveLoad) },
              { name: "Tension", color: SDT.T.color, step: tensionStep(t.powerSuspense) },
            ]}
          />
        </div>
        <HoverBar onPreview={open} onAdd={p.onAdd} />
      </TileShell>
      {p.below && <div style={{ fontSize: 11, opacity: 0.7, marginTop: 4 }}>↳ {p.below}</div>}
    </div>
  );
}

export interface LibraryPsychCardProps {
  card: PsychView;
  onRemove?: () => void;
  onDragStart?: (e: DragEvent) => void;
  onDragEnd?: () => void;
  onAdd?: () => void;
  onOpenPsych?: () => void;
  showHeart?: boolean;
}

export function LibraryPsychCard(p: LibraryPsychCardProps) {
  const guard = useDragClickGuard();
  const c = p.card;
  const lens = c.lensColor ?? "#0369a1";
  return (
    <TileShell
      title={`${c.title} — drag to add · click to view`}
      data-library-psych-tile={c.id}
      draggable={!!p.onDragStart}
      background={tintFromBottom(lens, "28", 60)}
      onDragStart={p.onDragStart}
      onDragEnd={() => (guard.ended(), p.onDragEnd?.())}
      onClick={() => !guard.justDragged() && p.onOpenPsych?.()}
    >
      {p.showHeart ? (
        <span style={{ position: "absolute", top: 6, right: 6 }}>
          <PsychFavouriteButton id={c.id} overlay />
        </span>
      ) : (
        p.onRemove && (
          <button
            type="button"
            className="qx-lib-hover"
            title="Remove from saved"
            style={removeBtn}
            onClick={(e) => (e.stopPropagation(), p.onRemove!())}
          >
            ✕
          </button>
        )
      )}
      <TitleButton text={c.title} onOpen={p.onOpenPsych} />
      <ScrollingDefinition text={c.definition} />
      <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 10 }}>
        <span style={{ opacity: 0.6 }}>{c.cardNum}</span>
        <span
          style={{
            flex: 1,
            color: lens,
            overflow: "hidden",
            textOverflow: "ellipsis",
            whiteSpace: "nowrap",
          }}
        >
          {c.lensName}
        </span>
        <DotColumns
          columns={[
            { name: SDT.S.name, color: SDT.S.color, step: psychStep(c.powerLogic) },
            { name: SDT.D.name, color: SDT.D.color, step: psychStep(c.powerEmpathy) },
            { name: SDT.T.name, color: SDT.T.color, step: psychStep(c.powerSuspense) },
          ]}
        />
      </div>
      <HoverBar onPreview={p.onOpenPsych} onAdd={p.onAdd} />
    </TileShell>
  );
}
