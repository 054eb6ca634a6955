// The splash covers the window from the document's first paint, which comes before any script
// has run; its two seconds are counted from then, not from when the page's scripts are ready.

export const FADE_AT_MS = 2000;
export const REMOVE_AT_MS = 2400;

/**
 * Delays from now until the splash fades and is removed. `firstPaint` is when the document was
 * first painted, on the same clock as `now` (the page's performance timeline); without it, or
 * when it is not in the past, the splash counts from now.
 */
export function splashDelays(
  now: number,
  firstPaint: number | null,
): { fade: number; remove: number } {
  const shown = firstPaint !== null && firstPaint >= 0 && firstPaint <= now ? now - firstPaint : 0;
  return {
    fade: Math.max(0, FADE_AT_MS - shown),
    remove: Math.max(REMOVE_AT_MS - FADE_AT_MS, REMOVE_AT_MS - shown),
  };
}

/** When this document was first painted, on the performance timeline; null before that. */
export function documentFirstPaint(): number | null {
  if (typeof performance === "undefined") return null;
  const entry = performance.getEntriesByName?.("first-contentful-paint")[0];
  return entry ? entry.startTime : null;
}
