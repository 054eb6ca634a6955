// Where slot boundaries lie on screen in the Chapters view, from its measured chapter blocks.

export interface MeasuredBlock {
  first: number;
  count: number;
  left: number;
  width: number;
}

/** x of a slot: inside its block, the block's columns share its width evenly. */
export function blockPosOf(blocks: readonly MeasuredBlock[], slot: number): number | null {
  if (!blocks.length) return null;
  const inside = blocks.find((b) => b.first <= slot && slot < b.first + b.count);
  if (inside) return inside.left + ((slot - inside.first) / inside.count) * inside.width;
  const after = blocks.find((b) => b.first > slot);
  if (after) return after.left;
  const last = blocks[blocks.length - 1];
  return last.left + last.width;
}

/** Blocks read from elements: first slot, slot count, left edge and width. */
export function readBlocks(
  els: readonly { first: string | null; count: string | null; left: number; width: number }[],
  hostLeft: number,
): MeasuredBlock[] {
  return els
    .map((e) => ({
      first: Number(e.first),
      count: Math.max(1, Number(e.count) || 1),
      left: e.left - hostLeft,
      width: e.width,
    }))
    .filter((b) => Number.isFinite(b.first) && b.first >= 0)
    .sort((a, b) => a.first - b.first);
}

export const sameBlocks = (a: readonly MeasuredBlock[], b: readonly MeasuredBlock[]) =>
  a.length === b.length &&
  a.every((x, i) => x.first === b[i].first && x.left === b[i].left && x.width === b[i].width);

export const HOVER_REACH = 40;

/**
 * The free boundary a hover at x offers for a new node: the nearest of 1 … n − 1 (first wins a
 * tie), within 40 px and not already a node; else null.
 */
export function hoverCandidate(
  x: number,
  n: number,
  markers: readonly number[],
  pos: (b: number) => number,
): number | null {
  let best = -1;
  let dist = Infinity;
  for (let e = 1; e < n; e++) {
    const d = Math.abs(pos(e) - x);
    if (d < dist) {
      dist = d;
      best = e;
    }
  }
  if (best < 0 || dist > HOVER_REACH || markers.includes(best)) return null;
  return best;
}

/** Stage boundaries: 0, the markers strictly inside, n. */
export function stageBoundaries(markers: readonly number[], n: number): number[] {
  return [0, ...markers.filter((m) => m > 0 && m < n), n];
}

/** Tick x positions along the strip's foot: scene counts per block, plus the last block's end. */
export function tickPositions(
  blocks: readonly MeasuredBlock[],
  cardCounts: Record<number, number> | undefined,
): number[] {
  const out: number[] = [];
  for (const b of blocks) {
    const k = Math.max(1, cardCounts?.[b.first] ?? b.count);
    for (let j = 0; j < k; j++) out.push(b.left + (j * b.width) / k);
  }
  const last = blocks[blocks.length - 1];
  if (last) out.push(last.left + last.width);
  return out;
}
