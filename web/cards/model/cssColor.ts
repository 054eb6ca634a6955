// Colour strings come from catalogue records and project files; only these shapes may reach CSS,
// so a hostile value cannot smuggle in other declarations or url() requests.
const HEX = /^#(?:[0-9a-f]{3}|[0-9a-f]{4}|[0-9a-f]{6}|[0-9a-f]{8})$/i;
const NUM = String.raw`\s*-?(?:\d+(?:\.\d+)?|\.\d+)%?\s*`;
const FUNC = new RegExp(
  String.raw`^(?:rgb|rgba|hsl|hsla)\((?:${NUM},${NUM},${NUM}(?:,${NUM})?|${NUM}${NUM}${NUM}(?:/${NUM})?)\)$`,
  "i",
);

/** True for a hex colour (#rgb, #rgba, #rrggbb, #rrggbbaa). */
export function isHexColor(value: unknown): value is string {
  return typeof value === "string" && HEX.test(value.trim());
}

/** The trimmed colour when it is a hex or numeric rgb()/hsl() colour, else `fallback`. */
export function safeCssColor(value: unknown): string | null;
export function safeCssColor(value: unknown, fallback: string): string;
export function safeCssColor(value: unknown, fallback: string | null = null): string | null {
  if (typeof value !== "string") return fallback;
  const v = value.trim();
  if (v.length > 64) return fallback;
  if (HEX.test(v) || FUNC.test(v.replace(/\s+/g, " "))) return v;
  return fallback;
}

/** [r, g, b] of a hex colour (alpha ignored), or null. */
export function hexToRgb(hex: unknown): [number, number, number] | null {
  if (!isHexColor(hex)) return null;
  let h = hex.trim().slice(1);
  if (h.length <= 4) h = [...h.slice(0, 3)].map((c) => c + c).join("");
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16)) as [number, number, number];
}
