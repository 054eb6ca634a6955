"use client";
// The strip of starter cards under the planner's toolbar.
import { useLayoutEffect, useRef, useState, type DragEvent } from "react";
import type { Card } from "@/cards/model/card";
import { STARTER_CARDS } from "@/cards/model/builtinCards";
import { HeartIcon } from "./FavouriteToast";
import { StarterCardButton } from "./StarterCardButton";
import { StoryAtlasIcon } from "./StarterCardIcon";

export const ATLAS_WAVE_FLAG = "atlas-play-wave";

export interface BarWidth {
  stage: 0 | 1 | 2;
  narrow: boolean;
  wide: boolean;
}

export function barWidth(px: number): BarWidth {
  return { stage: px < 1000 ? 2 : px < 1200 ? 1 : 0, narrow: px < 1200, wide: px >= 1250 };
}

/** The window's own rules: at most 1280 px hides the hints, at most 960 px the names. */
export function effectiveStage(bar: BarWidth, windowWidth: number): 0 | 1 | 2 {
  const byWindow = windowWidth <= 960 ? 2 : windowWidth <= 1280 ? 1 : 0;
  return Math.max(bar.stage, byWindow) as 0 | 1 | 2;
}

export interface StarterBarProps {
  onAdd: (card: Card) => void;
  onCardDragStart?: (e: DragEvent, card: Card) => void;
  onCardDragEnd?: () => void;
  onAddMarker: () => void;
  onMarkerDragStart?: (e: DragEvent) => void;
  onMarkerDragEnd?: () => void;
  /** Goes to a card-library page. */
  navigate: (route: string) => void;
  projectOpen: boolean;
  onJumpToFavourites: () => void;
}

const linkStyle = {
  display: "inline-flex",
  alignItems: "center",
  gap: 5,
  border: "none",
  background: "transparent",
  color: "#e2e8f0",
  fontSize: 12,
  cursor: "pointer",
  whiteSpace: "nowrap" as const,
  flexShrink: 0,
};

export function StarterBar(p: StarterBarProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [bar, setBar] = useState<BarWidth>(barWidth(1300));
  const [win, setWin] = useState(1600);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const measure = () => {
      setBar(barWidth(el.getBoundingClientRect().width));
      setWin(window.innerWidth);
    };
    measure();
    const ro = typeof ResizeObserver !== "undefined" ? new ResizeObserver(measure) : null;
    ro?.observe(el);
    window.addEventListener("resize", measure);
    return () => {
      ro?.disconnect();
      window.removeEventListener("resize", measure);
    };
  }, []);
  const stage = effectiveStage(bar, win);
  const toAtlas = (route: string) => {
    try {
      window.sessionStorage.setItem(ATLAS_WAVE_FLAG, "1");
    } catch {
      // Without session storage the atlas simply opens without its wave.
    }
    p.navigate(route);
  };
  return (
    <div
      ref={ref}
      data-tour="starter-beats-bar"
      data-starter-bar=""
      className={stage === 2 ? "sb-stage2" : stage === 1 ? "sb-stage1" : undefined}
      style={{
        margin: "0 40px",
        padding: "6px 12px",
        borderRadius: "0 0 12px 12px",
        background: "#2f343b",
        display: "flex",
        alignItems: "center",
        gap: 8,
        overflowX: "auto",
      }}
    >
      {!bar.narrow && (
        <button
          type="button"
          title="Open the Story Atlas — writing techniques"
          style={linkStyle}
          onClick={() => toAtlas("/talewright/development")}
        >
          <StoryAtlasIcon /> Techniques
        </button>
      )}
      {!bar.narrow && bar.wide && (
        <button
          type="button"
          title="Open the Story Atlas — psychology & emotion"
          style={linkStyle}
          onClick={() => toAtlas("/sea/surface")}
        >
          <StoryAtlasIcon /> Psychology
        </button>
      )}
      <span style={{ flex: 1 }} />
      {STARTER_CARDS.map((c, i) => (
        <StarterCardButton
          key={c.id}
          card={c}
          dark
          stage={stage}
          tour={`starter-beat-${i}`}
          onAdd={() => p.onAdd(c)}
          onDragStart={(e) => p.onCardDragStart?.(e, c)}
          onDragEnd={p.onCardDragEnd}
        />
      ))}
      <button
        type="button"
        draggable
        data-tour="starter-marker"
        title="Timeline Marker — drag to position between cards, or click to add at end"
        onClick={p.onAddMarker}
        onDragStart={(e) => {
          e.dataTransfer.effectAllowed = "copy";
          const img = document.createElement("div");
          img.textContent = "| Drop between cards";
          Object.assign(img.style, {
            position: "fixed",
            top: "-1000px",
            padding: "4px 8px",
            background: "#fff",
            font: "12px system-ui",
            borderRadius: "6px",
          });
          document.body.appendChild(img);
          e.dataTransfer.setDragImage(img, 10, 10);
          requestAnimationFrame(() => img.remove());
          p.onMarkerDragStart?.(e);
        }}
        onDragEnd={p.onMarkerDragEnd}
        style={{
          ...linkStyle,
          height: 36,
          border: "1px dashed #6b7280",
          borderRadius: 8,
          padding: "0 10px",
          background: "#444a52",
        }}
      >
        <b>|</b> Marker
      </button>
      <span style={{ flex: 1 }} />
      {!bar.narrow && (
        <button
          type="button"
          disabled={!p.projectOpen}
          title={p.projectOpen ? "Jump to your favourites" : "Open a project to use favourites"}
          onClick={p.onJumpToFavourites}
          style={{ ...linkStyle, opacity: p.projectOpen ? 1 : 0.5 }}
        >
          <HeartIcon filled size={13} color="#fb7185" /> Favourites
        </button>
      )}
    </div>
  );
}
