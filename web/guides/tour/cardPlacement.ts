// Where the tour's card sits beside its spotlight, and when it is shown.
import type { TourPlacement } from "./tourSteps";

export const CARD_WIDTH = 440;
/** The card's height before it has been measured. */
export const UNMEASURED_HEIGHT = 300;
/** How long a step waits for its target before showing the card without it. */
export const TARGET_WAIT_MS = 700;

const MARGIN = 16;
const GAP = 20;
const HALF = CARD_WIDTH / 2;

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface CardPosition {
  top: number;
  left: number;
}

export interface Viewport {
  width: number;
  height: number;
}

export function placeTourCard(
  placement: TourPlacement,
  rect: Rect | null,
  cardHeight: number,
  view: Viewport,
): CardPosition {
  const { width: W, height: H } = view;
  const h = cardHeight;
  if (!rect || placement === "center") return { top: H / 2 - h / 2, left: W / 2 - HALF };
  const cx = rect.x + rect.w / 2;
  const cy = rect.y + rect.h / 2;
  const centredLeft = Math.max(MARGIN, Math.min(cx - HALF, W - CARD_WIDTH - MARGIN));
  const besideTop = Math.max(MARGIN, Math.min(cy - h / 2, H - h - MARGIN));
  switch (placement) {
    case "bottom":
      return { top: Math.min(rect.y + rect.h + GAP, H - h - MARGIN), left: centredLeft };
    case "top":
      return { top: Math.max(MARGIN, rect.y - h - GAP), left: centredLeft };
    case "right": {
      const right = rect.x + rect.w + GAP;
      const left = right + CARD_WIDTH + MARGIN > W ? rect.x - CARD_WIDTH - GAP : right;
      return { top: besideTop, left: Math.max(MARGIN, left) };
    }
    case "left":
      return { top: besideTop, left: Math.max(MARGIN, rect.x - CARD_WIDTH - GAP) };
  }
}

/** The target's rectangle grown by `pad` on every side. */
export const padRect = (r: Rect, pad: number): Rect => ({
  x: r.x - pad,
  y: r.y - pad,
  w: r.w + 2 * pad,
  h: r.h + 2 * pad,
});

export interface ShowInput {
  /** This frame's position: the step is centred or its target was found. */
  found: CardPosition | null;
  /** The position last remembered during this step. */
  remembered: CardPosition | null;
  /** Milliseconds since the step began. */
  elapsed: number;
  centre: CardPosition;
}

/** Where to show the card this frame, or null to keep it hidden. */
export function cardToShow(i: ShowInput): CardPosition | null {
  if (i.found) return i.found;
  if (i.elapsed < TARGET_WAIT_MS) return null;
  return i.remembered ?? i.centre;
}
