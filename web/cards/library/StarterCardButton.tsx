"use client";
import type { DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { StarterCardIcon } from "./StarterCardIcon";
import { withAlpha } from "./cardParts";

export interface StarterCardButtonProps {
  card: Card;
  onDragStart?: (e: DragEvent) => void;
  onDragEnd?: () => void;
  onAdd: () => void;
  dark?: boolean;
  /** The bar's width step: 1 hides the hint, 2 also the name (icon 1.5 ×). */
  stage?: 0 | 1 | 2;
  tour?: string;
}

/** The card face shown under the pointer while a starter card is dragged (192 × 256). */
export function buildDragFace(card: Card): HTMLElement {
  const lens = card.lensColor ?? "#94a3b8";
  const el = document.createElement("div");
  el.setAttribute("data-drag-face", "");
  Object.assign(el.style, {
    position: "fixed",
    top: "-1000px",
    left: "-1000px",
    width: "192px",
    height: "256px",
    boxSizing: "border-box",
    borderRadius: "12px",
    border: "1px solid #e2e8f0",
    borderTop: `3px dashed ${withAlpha(lens, "80") ?? lens}`,
    background: `linear-gradient(to top, ${withAlpha(lens, "25") ?? "transparent"} 0%, #fbfbfd 55%)`,
    display: "flex",
    flexDirection: "column",
    alignItems: "center",
    justifyContent: "center",
    gap: "10px",
    font: "600 13px system-ui, sans-serif",
    color: "#334155",
    letterSpacing: "0.06em",
  });
  const mark = document.createElement("div");
  mark.textContent = "⊞";
  mark.style.fontSize = "28px";
  mark.style.color = lens;
  const name = document.createElement("div");
  name.textContent = card.name.toUpperCase();
  el.append(mark, name);
  return el;
}

export function StarterCardButton({
  card,
  onDragStart,
  onDragEnd,
  onAdd,
  dark,
  stage = 0,
  tour,
}: StarterCardButtonProps) {
  const lens = card.lensColor ?? "#94a3b8";
  return (
    <button
      type="button"
      draggable
      data-tour={tour}
      data-starter-card={card.id}
      title={`${card.name} — drag to arc or click to add`}
      onClick={onAdd}
      onDragStart={(e) => {
        const face = buildDragFace(card);
        document.body.appendChild(face);
        e.dataTransfer.setDragImage(face, 96, 128);
        requestAnimationFrame(() => face.remove());
        onDragStart?.(e);
      }}
      onDragEnd={onDragEnd}
      style={{
        height: 36,
        display: "inline-flex",
        alignItems: "center",
        gap: 6,
        padding: "0 10px",
        borderRadius: 8,
        border: `1px dashed ${dark ? "#6b7280" : "#cbd5e1"}`,
        background: dark ? "#444a52" : "#fff",
        color: dark ? "#f1f5f9" : "#334155",
        cursor: "grab",
        whiteSpace: "nowrap",
        fontSize: 12,
        flexShrink: 0,
      }}
    >
      <StarterCardIcon id={card.id} color={lens} size={stage >= 2 ? 21 : 14} />
      {stage < 2 && <span className="qx-sb-name">{card.name}</span>}
      {stage < 1 && (
        <span className="qx-sb-hint" style={{ opacity: 0.6, fontSize: 10 }}>
          drag · click
        </span>
      )}
    </button>
  );
}
