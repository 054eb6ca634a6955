// Widths of the beat writer's side panels and the focus requests of its notes panel.
export const PANEL_MIN = 220;
export const PANEL_MAX = 450;
/** An open note needs room for its option rows. */
export const PANEL_EDITING_MIN = 340;

export const clampPanelWidth = (w: number) =>
  Math.round(Math.min(PANEL_MAX, Math.max(PANEL_MIN, Number.isFinite(w) ? w : PANEL_MIN)));

/** The width a side panel is drawn at: beside the split pane it gives the room back. */
export function shownPanelWidth(dragged: number, o: { editing?: boolean; split?: boolean }) {
  if (o.split) return PANEL_MIN;
  const w = clampPanelWidth(dragged);
  return o.editing ? Math.max(PANEL_EDITING_MIN, w) : w;
}

/** The width a drag from `start` by `dx` pixels asks for; a right-hand panel grows leftwards. */
export const draggedPanelWidth = (start: number, dx: number, side: "left" | "right") =>
  clampPanelWidth(side === "left" ? start + dx : start - dx);

let lastTick = 0;
/**
 * One counter for every request to focus a note, wherever it comes from (a click in the text,
 * a card's "Note" button, the panel's add button), so the latest request always wins.
 */
export const nextFocusTick = () => ++lastTick;

export type FocusNote = { id: string; tick: number };
export const latestFocus = (...f: (FocusNote | null | undefined)[]) =>
  f.reduce<FocusNote | null>((a, b) => (b && (!a || b.tick > a.tick) ? b : a), null);
