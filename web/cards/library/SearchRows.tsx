"use client";
// One technique or psychology row of the library search's result list.
import type { DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { psychIdToCardId } from "@/cards/model/cardId";
import { safeCssColor } from "@/cards/model/cssColor";
import { psychTerm, techniqueTerm, type GlossaryTerm } from "./glossary";
import { matchingAlias, searchResultCard } from "./librarySearch";

type Rec = Record<string, unknown>;
const s = (v: unknown) => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");

export const rowStyle = {
  display: "flex",
  alignItems: "center",
  gap: 8,
  padding: "6px 12px",
  cursor: "pointer",
  fontSize: 13,
};
export const dot = (c: string) => ({
  width: 8,
  height: 8,
  borderRadius: 4,
  background: c,
  flexShrink: 0,
});
export const smallButton = {
  border: "1px solid #e2e8f0",
  background: "#fff",
  borderRadius: 6,
  padding: "2px 6px",
  fontSize: 11,
  cursor: "pointer",
};

interface HoverProps {
  onHover: (el: HTMLElement, term: GlossaryTerm) => void;
  onLeave: () => void;
}

export function TechniqueRow(
  p: HoverProps & {
    record: Rec;
    query: string;
    favourite: boolean;
    onFavourite: (card: Card) => void;
    onTrack: (record: Rec) => void;
    onDragStart: (e: DragEvent, card: Card) => void;
    onDragEnd: () => void;
  },
) {
  const card = searchResultCard(p.record);
  const alias = matchingAlias(p.record.aliases, p.query);
  const color = safeCssColor(p.record.lensColor, "#94a3b8");
  return (
    <div
      role="option"
      aria-selected={false}
      data-technique-row={card.id}
      className="qx-lib-tile"
      style={rowStyle}
      draggable
      onDragStart={(e) => {
        e.dataTransfer.effectAllowed = "copy";
        p.onDragStart(e, card);
      }}
      onDragEnd={p.onDragEnd}
      onMouseEnter={(e) => p.onHover(e.currentTarget, techniqueTerm(p.record, color))}
      onMouseLeave={p.onLeave}
    >
      <i style={dot(color)} />
      <span style={{ flex: 1, minWidth: 0 }}>
        <b>{card.name}</b>
        <div style={{ fontSize: 11, opacity: 0.65 }}>
          {card.techniqueNumber} · {alias ? <i>aka {alias}</i> : card.categoryName}
        </div>
      </span>
      <span style={{ fontSize: 10, opacity: 0.6 }}>Add to:</span>
      <button type="button" style={smallButton} onClick={() => p.onFavourite(card)}>
        {p.favourite ? "♥ Saved" : "♡ Favourites"}
      </button>
      <button type="button" style={smallButton} onClick={() => p.onTrack(p.record)}>
        + Track
      </button>
      <span className="qx-lib-hover" style={{ fontSize: 10, opacity: 0.5 }}>
        or drag
      </span>
    </div>
  );
}

export function PsychRow(
  p: HoverProps & { record: Rec; query: string; onSave: (id: number) => void },
) {
  const id = Number(p.record.id);
  const alias = matchingAlias(p.record.aliases, p.query);
  const color = safeCssColor(p.record.lensColor, "#0369a1");
  return (
    <div
      role="option"
      aria-selected={false}
      data-psych-row={psychIdToCardId(id)}
      style={rowStyle}
      onMouseEnter={(e) => p.onHover(e.currentTarget, psychTerm(p.record, color))}
      onMouseLeave={p.onLeave}
      onClick={() => p.onSave(id)}
    >
      <i style={dot(color)} />
      <span style={{ flex: 1 }}>
        <b>{s(p.record.title)}</b>
        <div style={{ fontSize: 11, opacity: 0.65 }}>
          {s(p.record.cardNum)} · {alias ? <i>aka {alias}</i> : s(p.record.lensName)}
        </div>
      </span>
      <span style={{ fontSize: 11, color: "#e11d48" }}>♥ save</span>
    </div>
  );
}
