"use client";
import { useRef, useState, type ComponentType } from "react";
import type { Card } from "@/cards/model";
import { isLightColor, parseColorSpec, type WritingStyle } from "@/writer/format";
import { ColorSwatches, colorDotBackground } from "./ColorSwatches";
import type { StageMarkerProps } from "./sceneCardParts";
import { stopDown } from "./useOutsideClose";

export interface CollapsedSceneCardProps {
  slot: Card | null;
  title?: string | null;
  status?: string | null;
  colorLabel?: string | null;
  sceneLabel?: string | null;
  isObsidian?: boolean;
  dimmed?: boolean;
  active?: boolean;
  onOpen?: () => void;
  onSetStatus?: (status: string | null) => void;
  onColorChange?: (spec: string | null) => void;
  beatStyle?: WritingStyle | null;
  StageMarker?: ComponentType<StageMarkerProps>;
  BeatWriterButtonIcon?: ComponentType<{ style?: string | null; size?: number; alt?: string }>;
}

/** The text a collapsed card shows: the title, else the card's name, else "Untitled". */
export const collapsedText = (title: string | null | undefined, slot: Card | null) =>
  title?.trim() || slot?.name || "Untitled";

/** The slim rail card standing for a slot of a collapsed track. */
export function CollapsedSceneCard(p: CollapsedSceneCardProps) {
  const [colorOpen, setColorOpen] = useState(false);
  const btn = useRef<HTMLButtonElement>(null);
  const text = collapsedText(p.title, p.slot);
  const spec = parseColorSpec(p.colorLabel);
  const fill = spec?.mode === "fill" ? spec.hex : null;
  const background = fill ?? (p.isObsidian ? "rgb(43,62,80)" : "#ffffff");
  const color = fill
    ? isLightColor(fill)
      ? "#1b1e28"
      : "#ffffff"
    : p.isObsidian
      ? "#e2e8f0"
      : "#1b1e28";
  const r = btn.current?.getBoundingClientRect();
  const Icon = p.BeatWriterButtonIcon;
  return (
    <div
      className="qx-collapsed-card"
      title={text}
      role="button"
      tabIndex={0}
      aria-label={text}
      onClick={p.onOpen}
      onKeyDown={(e) => e.key === "Enter" && p.onOpen?.()}
      style={{
        position: "relative",
        width: 42,
        height: 499,
        boxSizing: "border-box",
        borderRadius: 8,
        background,
        color,
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        gap: 9,
        padding: "8px 0",
        cursor: "pointer",
        opacity: p.dimmed ? 0.32 : 1,
        border: p.active ? "1.5px solid #5b6abf" : "1px solid rgba(100,116,139,0.25)",
        boxShadow: p.active ? "0 2px 10px rgba(91,106,191,0.25)" : undefined,
        borderLeft: spec?.mode === "accent" ? `4px solid ${spec.hex}` : undefined,
      }}
    >
      <span style={{ fontSize: 11, fontWeight: 700 }}>{p.sceneLabel}</span>
      {p.StageMarker && (
        <span onClick={(e) => e.stopPropagation()} onMouseDown={stopDown}>
          <p.StageMarker status={p.status ?? null} onSetStatus={p.onSetStatus} variant="card" />
        </span>
      )}
      {p.onColorChange && (
        <button
          ref={btn}
          type="button"
          title="Card colour"
          aria-label="Card colour"
          onMouseDown={stopDown}
          onClick={(e) => {
            e.stopPropagation();
            setColorOpen(true);
          }}
          style={{
            width: 16,
            height: 16,
            borderRadius: 3,
            border: "1px solid rgba(0,0,0,0.15)",
            padding: 0,
            cursor: "pointer",
            background: colorDotBackground(p.colorLabel, "rgba(148,163,184,0.15)"),
          }}
        />
      )}
      <span
        style={{
          writingMode: "vertical-rl",
          fontSize: 13,
          flex: 1,
          minHeight: 0,
          overflow: "hidden",
          textOverflow: "ellipsis",
          whiteSpace: "nowrap",
        }}
      >
        {text}
      </span>
      <button
        type="button"
        title="Open beat writer"
        aria-label="Open beat writer"
        onMouseDown={stopDown}
        onClick={(e) => {
          e.stopPropagation();
          p.onOpen?.();
        }}
        style={{
          border: "none",
          background: "none",
          cursor: "pointer",
          color: "inherit",
          padding: 0,
        }}
      >
        {Icon ? <Icon style={p.beatStyle} size={18} /> : "✎"}
      </button>
      {colorOpen && (
        <>
          <div
            aria-hidden
            onClick={(e) => {
              e.stopPropagation();
              setColorOpen(false);
            }}
            style={{ position: "fixed", inset: 0, zIndex: 69, background: "transparent" }}
          />
          <div
            role="dialog"
            aria-label="Card colour"
            onClick={(e) => e.stopPropagation()}
            onMouseDown={stopDown}
            style={{
              position: "fixed",
              top: (r?.bottom ?? 0) + 4,
              left: Math.min(r?.left ?? 0, window.innerWidth - 214),
              width: 204,
              zIndex: 70,
              background: "#fff",
              color: "#1b1e28",
              borderRadius: 10,
              padding: 8,
              boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
              boxSizing: "border-box",
            }}
          >
            <ColorSwatches
              value={p.colorLabel}
              split={false}
              onPick={(v) => {
                p.onColorChange?.(v);
                setColorOpen(false);
              }}
            />
          </div>
        </>
      )}
    </div>
  );
}
