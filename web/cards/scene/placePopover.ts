// Where a pop-over of w × h goes under (or, without room, over) its anchor, kept inside the
// window below the desktop title-bar inset.

export interface AnchorRect {
  top: number;
  bottom: number;
  left: number;
  right: number;
}

export const POPOVER_INSET_DESKTOP = 36;

export function placePopover(
  anchor: AnchorRect,
  w: number,
  h: number,
  gap = 8,
  win: { width: number; height: number } = { width: window.innerWidth, height: window.innerHeight },
  inset = POPOVER_INSET_DESKTOP,
): { top: number; left: number } {
  const centre = (anchor.left + anchor.right) / 2;
  const left = Math.max(8, Math.min(centre - w / 2, win.width - w - 8));
  let top = anchor.bottom + gap;
  if (anchor.bottom + gap + h > win.height - 8) top = anchor.top - h - gap;
  top = Math.max(inset, Math.min(top, win.height - h - 8));
  return { top, left };
}
