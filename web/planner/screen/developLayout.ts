// Labels and widths of the Develop view's lanes.
import type { TrackGroup } from "@/planner/model/boardState";
import { labelsShown, trackLetters, twoDigitNumber as two } from "@/planner/model/sceneNumbers";
import type { StoryMarker } from "@/planner/model/boardTypes";

export { labelsShown, trackLetters };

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
