// Which cells of a large board are drawn: those near what the board shows. Cells far out of view
// cost style, layout and memory at every redraw of the board, so they stand as placeholders that
// hold their place until they are scrolled near.
import { CARD_GAP, CARD_WIDTH } from "@/cards/scene/sceneCardLogic";

/** A cell or placeholder as laid out: its slot and its box in the board's own coordinates. */
export interface PlacedCell {
  slot: number;
  left: number;
  width: number;
}

/** A lane's cells and its vertical extent in the window's coordinates. */
export interface PlacedLane {
  top: number;
  bottom: number;
  cells: readonly PlacedCell[];
}

/** What the board scroller shows across, and the window's height. */
export interface BoardView {
  left: number;
  width: number;
  height: number;
}

/** Cells within this many view widths (and lanes within this many window heights) are drawn. */
export const NEAR = 1;
/** Drawn cells stay until they are this many view widths away, so a scroll back and forth does
 * not draw the same cells again and again. */
export const KEEP = 2;

const within = (lo: number, hi: number, from: number, to: number) => hi > from && lo < to;

/**
 * The slots to draw for a view: cells near it in lanes near the window, the drawn cells not yet
 * far enough to let go, and the pinned ones (a cell being shown, the cell holding the focus).
 */
export function cellsToDraw(
  lanes: readonly PlacedLane[],
  view: BoardView,
  drawn: ReadonlySet<number>,
  pinned: Iterable<number> = [],
): Set<number> {
  const out = new Set<number>(pinned);
  const reach = (n: number) => [view.left - n * view.width, view.left + (n + 1) * view.width];
  const [nearFrom, nearTo] = reach(NEAR);
  const [keepFrom, keepTo] = reach(KEEP);
  for (const lane of lanes) {
    const laneNear = within(lane.top, lane.bottom, -NEAR * view.height, (NEAR + 1) * view.height);
    const laneKept = within(lane.top, lane.bottom, -KEEP * view.height, (KEEP + 1) * view.height);
    for (const c of lane.cells) {
      const right = c.left + c.width;
      if (laneNear && within(c.left, right, nearFrom, nearTo)) out.add(c.slot);
      else if (laneKept && drawn.has(c.slot) && within(c.left, right, keepFrom, keepTo))
        out.add(c.slot);
    }
  }
  return out;
}

/**
 * One step from the drawn cells towards the target: every cell let go, every cell in the view
 * itself (after a jump, or when the board has just grown large enough to be drawn in steps),
 * and at most `step` more, nearest the middle of the view first (pinned cells come at once).
 */
export function stepTowards(
  drawn: ReadonlySet<number>,
  target: ReadonlySet<number>,
  lanes: readonly PlacedLane[],
  view: BoardView,
  step: number,
  pinned: Iterable<number> = [],
): Set<number> {
  const next = new Set([...drawn].filter((s) => target.has(s)));
  for (const s of pinned) next.add(s);
  const middle = view.left + view.width / 2;
  // A lane out of the window comes after every cell of the lanes in it.
  const missing = lanes
    .flatMap((l) => {
      const shown = within(l.top, l.bottom, 0, view.height);
      const away = shown ? 0 : view.width * (NEAR + KEEP + 2);
      return l.cells.map((c) => ({
        slot: c.slot,
        seen: shown && within(c.left, c.left + c.width, view.left, view.left + view.width),
        d: away + Math.abs(c.left + c.width / 2 - middle),
      }));
    })
    .filter((c) => target.has(c.slot) && !next.has(c.slot))
    .sort((a, b) => a.d - b.d);
  for (const c of missing) if (c.seen) next.add(c.slot);
  for (const c of missing.filter((c) => !c.seen).slice(0, step)) next.add(c.slot);
  return next;
}

export const sameSet = (a: ReadonlySet<number>, b: ReadonlySet<number>) =>
  a.size === b.size && [...a].every((x) => b.has(x));

/** A cell's laid-out size, kept for the placeholder that stands in for it. */
export interface CellSize {
  width: number;
  height: number;
}

/** The fan card's width on the board, beside the scene card with the board's gap. */
const FAN_WIDTH = CARD_WIDTH;

/**
 * A placeholder's size: the cell's own as last measured in the same shape (its `shape` says what
 * changes the size: height mode, fanned cards, …), else its width worked out and no height (the
 * lane's drawn cells give the lane its height).
 */
export function placeholderSize(
  measured: ReadonlyMap<number, { shape: string; size: CellSize }>,
  slot: number,
  shape: string,
  fannedCards: number,
): { width: number; height?: number } {
  const m = measured.get(slot);
  if (m && m.shape === shape) return m.size;
  return { width: CARD_WIDTH + fannedCards * (FAN_WIDTH + CARD_GAP) };
}
