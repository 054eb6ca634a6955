// The Photo Card's picture: sizes, framing limits, photo types and what a type can add.

export interface SlotPhoto {
  dataUrl: string;
  cropX: number;
  cropY: number;
  scale: number;
  subtitle: string | null;
}

export const PHOTO_TYPES = [
  "Character",
  "Costume",
  "Creature",
  "Inspiration",
  "Location",
  "Object",
  "Symbol",
  "Technology",
] as const;

export const PHOTO_CARD_MAX = 700;
export const PHOTO_CARD_QUALITY = 0.52;

/** Fits inside 700 × 700 and is never enlarged. */
export function photoCardSize(w: number, h: number): { w: number; h: number } {
  const s = Math.min(PHOTO_CARD_MAX / w, PHOTO_CARD_MAX / h, 1);
  return { w: Math.round(w * s), h: Math.round(h * s) };
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));
export const clampCrop = (v: number) => clamp(v, -50, 50);
export const clampZoom = (v: number) => clamp(v, 0.2, 3);

/** The framing after a drag of (dx, dy) pixels over a frame `width` wide (3:4, so 4/3 as high). */
export function dragCrop(
  start: { cropX: number; cropY: number },
  dx: number,
  dy: number,
  width: number,
): { cropX: number; cropY: number } {
  const height = (width * 4) / 3;
  return {
    cropX: clampCrop(start.cropX + (dx / width) * 100),
    cropY: clampCrop(start.cropY + (dy / height) * 100),
  };
}

export const wheelZoom = (scale: number, deltaY: number) => clampZoom(scale - 0.003 * deltaY);

/** The CSS that draws a framed picture to cover its box. */
export function framingStyle(p: Pick<SlotPhoto, "cropX" | "cropY" | "scale">) {
  const at = `${50 - p.cropX}% ${50 - p.cropY}%`;
  return {
    objectFit: "cover" as const,
    objectPosition: at,
    transform: `scale(${p.scale})`,
    transformOrigin: at,
  };
}

/**
 * A stored photo is shown only when it is an image data URL, or an image the program ships (the
 * example stories' pictures, by a path on its own origin); a loaded file may hold anything.
 */
export const isShownPhotoUrl = (u: unknown): u is string =>
  typeof u === "string" &&
  (/^data:image\/[a-z0-9.+-]+[;,]/i.test(u) || /^\/(?![/\\])[^\s?#:]*\.(webp|png|jpe?g)$/i.test(u));

export function readSlotPhoto(v: unknown): SlotPhoto | null {
  if (!v || typeof v !== "object") return null;
  const r = v as Record<string, unknown>;
  if (!isShownPhotoUrl(r.dataUrl)) return null;
  const num = (x: unknown, d: number) => (typeof x === "number" && Number.isFinite(x) ? x : d);
  return {
    dataUrl: r.dataUrl,
    cropX: clampCrop(num(r.cropX, 0)),
    cropY: clampCrop(num(r.cropY, 0)),
    scale: clampZoom(num(r.scale, 1)),
    subtitle: typeof r.subtitle === "string" ? r.subtitle : null,
  };
}

export type AddAsTarget = "character" | "location" | "object" | "symbol";

export function addAsTarget(type: string): AddAsTarget | null {
  if (type === "Character" || type === "Creature") return "character";
  if (type === "Location") return "location";
  if (type === "Object") return "object";
  if (type === "Symbol") return "symbol";
  return null;
}

export const ADD_AS_TEXT: Record<AddAsTarget, { target: string; line: string }> = {
  character: {
    target: "the Character Engine",
    line: "A new character will be added to the Character Engine.",
  },
  location: {
    target: "your Location list",
    line: "A new location will be added to your location list.",
  },
  object: {
    target: "Plants & Payoffs",
    line: "A new item will be added as a plant in Plants & Payoffs.",
  },
  symbol: {
    target: "Plants & Payoffs",
    line: "A new item will be added as a plant in Plants & Payoffs.",
  },
};
