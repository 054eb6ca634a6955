export const TITLE_BAR_PX = 28;
export const MIN_THUMB_PX = 40;

export interface ThumbGeometry {
  visible: boolean;
  top: number;
  height: number;
  track: number;
}

/** Thumb of the overlay bar for content height H, viewport V and scroll position. */
export function thumbGeometry(
  contentHeight: number,
  viewport: number,
  scrollY: number,
): ThumbGeometry {
  const track = viewport - TITLE_BAR_PX;
  if (contentHeight <= viewport || track <= 0) return { visible: false, top: 0, height: 0, track };
  const height = Math.max(MIN_THUMB_PX, (viewport / contentHeight) * track);
  const range = contentHeight - viewport;
  const top = (Math.min(Math.max(scrollY, 0), range) / range) * (track - height);
  return { visible: true, top, height, track };
}

/** Scroll position while dragging the thumb `dy` pixels from where the press began. */
export function dragScroll(
  start: number,
  dy: number,
  g: ThumbGeometry,
  contentHeight: number,
  viewport: number,
) {
  const free = g.track - g.height;
  return free <= 0 ? start : start + (dy / free) * (contentHeight - viewport);
}

/** A wheel delta in pixels: line mode × 16, page mode × viewport height. */
export function wheelPixels(delta: number, mode: number, viewport: number): number {
  return mode === 1 ? delta * 16 : mode === 2 ? delta * viewport : delta;
}
