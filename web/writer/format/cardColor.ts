import { hexToRgb, isHexColor } from "@/cards/model/cssColor";

/**
 * Colour of a scene or stacked card: "fill:#rrggbb" (the face is filled), "accent:#rrggbb" (a strip
 * along the top edge), a bare hex colour (read as an accent), or null.
 */
export type ColorSpec = `fill:${string}` | `accent:${string}` | `#${string}` | null;

export type ColorMode = "fill" | "accent";

/** {hex, mode} of a spec; null for an empty spec or one whose colour is not a hex colour. */
export function parseColorSpec(spec: unknown): { hex: string; mode: ColorMode } | null {
  if (typeof spec !== "string") return null;
  const s = spec.trim();
  if (!s) return null;
  let mode: ColorMode = "accent";
  let hex = s;
  const m = /^(fill|accent):\s*(.*)$/i.exec(s);
  if (m) {
    mode = m[1].toLowerCase() as ColorMode;
    hex = m[2].trim();
  }
  return isHexColor(hex) ? { hex, mode } : null;
}

export function makeColorSpec(hex: string, mode: ColorMode): ColorSpec {
  return isHexColor(hex) ? `${mode}:${hex.trim()}` : null;
}

/** True when (299·R + 587·G + 114·B) / 1000 > 140; false for anything that is not a hex colour. */
export function isLightColor(hex: unknown): boolean {
  const rgb = hexToRgb(hex);
  if (!rgb) return false;
  return (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) / 1000 > 140;
}

/** Card text colour on a fill: near-black on light fills, white on dark ones. */
export function textColorOnFill(hex: unknown): string {
  return isLightColor(hex) ? "rgba(0, 0, 0, 0.9)" : "rgba(255, 255, 255, 0.96)";
}

export const CARD_FILL_COLORS: readonly string[] = [
  "#f1f5f9",
  "#f4f0e4",
  "#efe9e3",
  "#ffe08f",
  "#aaffc7",
  "#e7e1b1",
  "#bfddf0",
  "#ffcc55",
  "#bcd9a2",
  "#99b898",
  "#81a6c6",
  "#1ec1cb",
  "#cd6c84",
  "#ec4899",
  "#dd5e3f",
  "#9d6638",
  "#6c5b7b",
  "#605b51",
  "#4a4a4a",
  "#266210",
  "#872341",
  "#9b0f06",
  "#1d3866",
  "#1d1d1d",
];

export const CARD_PASTEL_COLORS: readonly string[] = [
  "#fce7f3",
  "#ffedd5",
  "#fef9c3",
  "#d1fae5",
  "#cffafe",
  "#dbeafe",
];
