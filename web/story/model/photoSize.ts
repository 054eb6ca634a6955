// Target sizes and limits of stored photos.

export const PHOTO_MAX_BYTES = 6291456;

/** Character photos fit in 512 × 512 and are never enlarged. */
export function characterPhotoSize(w: number, h: number): { w: number; h: number } {
  const k = Math.min(512 / w, 512 / h, 1);
  return { w: Math.round(w * k), h: Math.round(h * k) };
}

/** Location photos: the longer side at most 800 (a square counts its width). */
export function locationPhotoSize(w: number, h: number): { w: number; h: number } {
  if (w >= h) return w > 800 ? { w: 800, h: Math.round((h * 800) / w) } : { w, h };
  return h > 800 ? { w: Math.round((w * 800) / h), h: 800 } : { w, h };
}
