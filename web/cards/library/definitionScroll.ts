// How a tile's overflowing definition moves and fades. The planner's library panel and the
// library pages pace it differently: the pages move faster and fade both ends while moving.
import type { CSSProperties } from "react";

export type DefinitionPace = "panel" | "page";

/** Seconds the hover scroll takes for an overflow of `px`. */
export const scrollSeconds = (px: number, pace: DefinitionPace = "panel"): number =>
  pace === "page" ? Math.max(2, Math.min(px / 50, 9)) : Math.max(4, Math.min(16, px / 25));

/** Below this many pixels of overflow a definition counts as fitting. */
export const OVERFLOW_SLACK = 4;

export interface DefinitionLook {
  scrolls: boolean;
  maskClass?: string;
  boxStyle: CSSProperties;
  textStyle: CSSProperties;
}

const PANEL_MASK_MOVING =
  "linear-gradient(to bottom, transparent, #000 12%, #000 88%, transparent)";
const REST_MASK = "linear-gradient(to bottom, #000 55%, transparent)";

export function definitionScroll(
  overflow: number,
  moving: boolean,
  pace: DefinitionPace,
): DefinitionLook {
  const scrolls = overflow > OVERFLOW_SLACK;
  if (!scrolls) return { scrolls, boxStyle: {}, textStyle: { transform: "translateY(0)" } };
  const textStyle: CSSProperties = {
    transform: moving ? `translateY(-${overflow}px)` : "translateY(0)",
    transition: moving
      ? `transform ${scrollSeconds(overflow, pace)}s linear`
      : pace === "page"
        ? "transform 0.6s ease-in-out"
        : "transform 0.6s ease",
  };
  if (pace === "panel")
    return { scrolls, boxStyle: { maskImage: moving ? PANEL_MASK_MOVING : REST_MASK }, textStyle };
  // The page's mask is drawn from three registered properties (TILE_CSS) so it can fade
  // between its two shapes instead of jumping.
  const vars = moving
    ? { "--qx-def-top": 0, "--qx-def-from": "15%", "--qx-def-to": "85%" }
    : { "--qx-def-top": 1, "--qx-def-from": "0%", "--qx-def-to": "55%" };
  return { scrolls, maskClass: "qx-def-mask", boxStyle: vars as CSSProperties, textStyle };
}
