// Clear Track and Clear All: the two destructive board edits behind their confirmation dialogs.
import { newBoard, type Board } from "./external";
import type { PlannerState } from "./boardTypes";
import { ORPHAN_TRACK } from "./boardState";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { inverseMap } from "./registryOps";
import { reorderSlots } from "./slotMap";
import { blankCell } from "./pileOps";
import { trackGroupsOf } from "./slotOps";
import { createPlannerState } from "./boards";
import { emptyStoryRecords } from "@/story/model/records";

/** The active track's title and slot range, or null when tracks exist but none is selected. */
export function clearTrackTarget(s: PlannerState): {
  title: string | null;
  start: number;
  end: number;
  cards: number;
} | null {
  const b = s.board;
  const titled = b.chapterTitles.some((t) => t != null);
  const g = s.view.activeTrack != null ? trackGroupsOf(s)[s.view.activeTrack] : null;
  if (titled && !g) return null;
  const start = g ? g.slotIndices[0] : 0;
  let end = start + 1;
  while (end < b.slots.length && b.chapterTitles[end] == null) end++;
  if (!g) end = b.slots.length;
  let cards = 0;
  for (let i = start; i < Math.min(end, b.slots.length); i++)
    cards += (b.slots[i] ? 1 : 0) + (b.stacks[i]?.length ?? 0);
  return { title: g?.title ?? null, start, end, cards };
}

/** Every chapter name some slot or stacked card of the board still carries. */
function chaptersInUse(s: PlannerState): Set<string> {
  const used = new Set<string>();
  for (const t of s.board.slotChapterTags) if (t) used.add(t);
  for (const list of s.board.stackChapterTags) for (const t of list ?? []) if (t) used.add(t);
  return used;
}

/**
 * Removes the active track's cards. A titled track keeps its first cell, emptied; the untitled
 * lead-in loses every cell. Everything pointing at later slots shifts with them.
 */
export const clearTrack = boardOp((s: PlannerState) => {
  const target = clearTrackTarget(s);
  if (!target) return s;
  const { start, end, title } = target;
  let next = pushUndo(s);
  const n = next.board.slots.length;
  const keep = title != null ? start : -1;
  const order = Array.from({ length: n }, (_, k) => k).filter(
    (k) => k < start || k >= end || k === keep,
  );
  const f = inverseMap(order);
  next = reorderSlots(next, order, {
    f,
    markers: f,
    trackKeys: f,
    actMarkers: f,
    dropEmptyChapters: true,
    notes: "unlink",
  });
  if (keep >= 0) next = { ...next, board: blankCell(next.board, keep) };
  const used = chaptersInUse(next);
  const chapterOrder = next.board.chapterOrder.filter((c) => used.has(c));
  return { ...next, board: { ...next.board, chapterOrder } };
});

/** The one board the project becomes: three cells of "Track 1" and an Orphan Scenes cell. */
export function startFreshBoard(): Board {
  const b = newBoard("Board", 4);
  const slotIds = [null, null, null, -1];
  return { ...b, slotIds, chapterTitles: ["Track 1", null, null, ORPHAN_TRACK] };
}

/**
 * Wipes the project to one blank board. The undo step pushed first carries the whole project as
 * it was (`projectText`, the project file), so undo brings everything back.
 */
export function clearAll(s: PlannerState, projectText: string): PlannerState {
  const undo = pushUndo(s).undo.slice();
  undo[undo.length - 1] = { ...undo[undo.length - 1], project: projectText };
  const board = startFreshBoard();
  const fresh = createPlannerState([board], board.id, emptyStoryRecords(), {
    projectId: s.projectId,
  });
  return { ...fresh, undo, view: { ...fresh.view, activeTrack: null } };
}
