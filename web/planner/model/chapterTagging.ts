// Tagging a slot with a chapter while keeping a chapter's scenes next to each other.
import type { BoardState, PlannerState } from "./boardTypes";
import { padArray } from "./boardState";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { inverseMap } from "./registryOps";
import { reorderSlots } from "./slotMap";
import { withField } from "./boardEdit";
import { addChapterToOrder, removeSlotFromChapters } from "./chapters";

/** The last slot tagged with the chapter, or −1. */
export function lastSlotOfChapter(s: PlannerState, chapter: string): number {
  return s.board.slotChapterTags.lastIndexOf(chapter);
}

function setTags(s: PlannerState, slot: number, chapter: string, act?: string | null) {
  let board = withField(s.board, "slotChapterTags", slot, chapter);
  let chapterActMap = s.chapterActMap;
  if (act) {
    board = withField(board, "slotActTags", slot, act);
    chapterActMap = { ...chapterActMap, [chapter]: act };
  }
  board = addChapterToOrder(board, chapter, slot);
  return { ...s, board, chapterActMap };
}

/**
 * Tags slot e with chapter c (and act a). When the chapter already has scenes and e does not follow
 * its last one, e moves to just after it; everything that points at slots follows the move.
 * One undo step.
 */
export const tagSlotChapter = boardOp(
  (s: PlannerState, e: number, chapter: string, act?: string | null): PlannerState => {
    const n = s.board.slots.length;
    if (e < 0 || e >= n || !chapter) return s;
    const r = lastSlotOfChapter(s, chapter);
    let next = pushUndo(s);
    if (r === -1 || e === r + 1 || e === r) return setTags(next, e, chapter, act);
    const rest = Array.from({ length: n }, (_, k) => k).filter((k) => k !== e);
    const order = rest.slice();
    order.splice(rest.indexOf(r) + 1, 0, e);
    // A moved track start hands its title to the next cell, so the track stays where it was.
    const titles = next.board.chapterTitles;
    if (titles[e] != null && e + 1 < n && titles[e + 1] == null) {
      let board = withField(next.board, "chapterTitles", e + 1, titles[e]);
      board = withField(board, "chapterTitles", e, null);
      next = { ...next, board };
    } else if (titles[e] != null) {
      next = { ...next, board: withField(next.board, "chapterTitles", e, null) };
    }
    const f = inverseMap(order);
    next = reorderSlots(next, order, { f, markers: f, trackKeys: f, actMarkers: f });
    return setTags(next, f(e)!, chapter, act);
  },
);

/**
 * The chapter setter of a card: an empty name takes the slot out of its chapter, a new name joins
 * the manuscript order. No undo step: a field edit.
 */
export const setSlotChapter = boardOp(
  (s: PlannerState, slot: number, name: string | null): PlannerState => {
    const tag = name?.trim() || null;
    if ((s.board.slotChapterTags[slot] ?? null) === tag) return s;
    if (!tag) {
      const next = removeSlotFromChapters(s, slot);
      return { ...next, board: withField(next.board, "slotChapterTags", slot, null) };
    }
    const board = addChapterToOrder(withField(s.board, "slotChapterTags", slot, tag), tag, slot);
    return { ...s, board };
  },
);

/** Chapter names in manuscript order, then names only slot tags use, in slot order. */
export function chapterNamesInOrder(b: BoardState): string[] {
  const out = b.chapterOrder.slice();
  for (const t of b.slotChapterTags) if (t && !out.includes(t)) out.push(t);
  return out;
}

/** Names some slot carries. */
export const usedChapterTags = (b: BoardState): string[] => [
  ...new Set(b.slotChapterTags.filter((t): t is string => !!t)),
];

/** A stacked card's own chapter; a new name joins the manuscript order. No undo step. */
export const setStackChapter = boardOp(
  (s: PlannerState, slot: number, k: number, name: string | null): PlannerState => {
    const tag = name?.trim() || null;
    const b = s.board;
    const len = b.stacks[slot]?.length ?? 0;
    if (k < 0 || k >= len) return s;
    const row = padArray(b.stackChapterTags[slot] ?? [], len, null);
    row[k] = tag;
    let board = withField(b, "stackChapterTags", slot, row);
    if (tag) board = addChapterToOrder(board, tag, slot);
    return { ...s, board };
  },
);
