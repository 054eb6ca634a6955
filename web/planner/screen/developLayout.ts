// Labels and widths of the Develop view's lanes.
import type { TrackGroup } from "@/planner/model/boardState";
import { ORPHAN_TRACK } from "@/planner/model/boardState";
import type { StoryMarker } from "@/planner/model/boardTypes";

const LETTERS = ["", "b", "c", "d", "e", "f", "g", "h"];

/** Labels show when there is more than one track, or the only one has a title. */
export const labelsShown = (groups: readonly TrackGroup[]) =>
  groups.length > 1 || (groups.length === 1 && groups[0].title != null);

/** Track letters by first slot: titled tracks other than "Orphan Scenes", in display order. */
export function trackLetters(groups: readonly TrackGroup[]): Map<number, string> {
  const out = new Map<number, string>();
  let k = 0;
  for (const g of groups) {
    if (g.title == null || g.title === ORPHAN_TRACK || g.chapterIdx == null) continue;
    out.set(g.chapterIdx, k < LETTERS.length ? LETTERS[k] : String(k + 1));
    k++;
  }
  return out;
}

const two = (n: number) => String(n).padStart(2, "0");

/** The label of a cell: board position under a beat filter, else lane position and track letter. */
export function cellLabel(opts: {
  slot: number;
  laneIndex: number;
  letter: string | undefined;
  labels: boolean;
  filterActive: boolean;
}): string | null {
  if (opts.filterActive) return two(opts.slot + 1);
  if (!opts.labels) return null;
  return two(opts.laneIndex + 1) + (opts.letter ?? "");
}

/** Board width: cell columns, story markers and fanned stacks. */
export function boardWidth(opts: {
  groups: readonly TrackGroup[];
  slotCount: number;
  markers: readonly StoryMarker[];
  fanned: readonly number[];
  stackLength: (slot: number) => number;
}): number {
  const many = opts.groups.length >= 2;
  const cols = many ? Math.max(0, ...opts.groups.map((g) => g.slotIndices.length)) : opts.slotCount;
  let markers = opts.markers.length;
  if (many) {
    markers = Math.max(
      0,
      ...opts.groups.map(
        (g) => opts.markers.filter((m) => g.slotIndices.includes(m.position)).length,
      ),
    );
  }
  let fans = 0;
  for (const s of opts.fanned) {
    const n = opts.stackLength(s);
    if (n > 0) fans += 16 + 4 * n + 200 * n;
  }
  return 200 * cols + 28 * markers + fans;
}
