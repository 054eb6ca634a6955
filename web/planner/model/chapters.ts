// The chapter-layer helpers that slot operations call.
import type { BoardState, PlannerState } from "./boardTypes";
import { CHAPTER_PALETTE } from "./external";

function firstTaggedSlot(b: BoardState, name: string): number {
  return b.slotChapterTags.indexOf(name);
}

/** Inserts a chapter into the manuscript order by the slot where it first appears, and gives it a colour. */
export function addChapterToOrder(b: BoardState, name: string, slot: number): BoardState {
  if (b.chapterOrder.includes(name)) return b;
  const order = b.chapterOrder.slice();
  const at = order.findIndex((c) => {
    const f = firstTaggedSlot(b, c);
    return f < 0 || f > slot;
  });
  if (at < 0) order.push(name);
  else order.splice(at, 0, name);
  const colors = { ...b.chapterColorMap };
  if (!colors[name]) {
    const used = new Set(Object.values(colors));
    colors[name] =
      CHAPTER_PALETTE.find((c) => !used.has(c)) ??
      CHAPTER_PALETTE[Object.keys(colors).length % CHAPTER_PALETTE.length];
  }
  return { ...b, chapterOrder: order, chapterColorMap: colors };
}

/** The slot's stacked cards lose its chapter; a chapter nobody carries any more leaves the order and act map. */
export function removeSlotFromChapters(state: PlannerState, slot: number): PlannerState {
  const b = state.board;
  const c = b.slotChapterTags[slot];
  if (!c) return state;
  const stackChapterTags = b.stackChapterTags.slice();
  const own = stackChapterTags[slot];
  if (own?.includes(c)) stackChapterTags[slot] = own.map((t) => (t === c ? null : t));
  const stillUsed =
    b.slotChapterTags.some((t, i) => i !== slot && t === c) ||
    stackChapterTags.some((l, i) => i !== slot && l?.includes(c));
  let chapterActMap = state.chapterActMap;
  let chapterOrder = b.chapterOrder;
  if (!stillUsed) {
    chapterOrder = chapterOrder.filter((x) => x !== c);
    // The act map is shared by the project's boards: another board's chapter of that name keeps its act.
    if (c in chapterActMap && !otherBoardsUseChapter(state, c)) {
      chapterActMap = { ...chapterActMap };
      delete chapterActMap[c];
    }
  }
  return { ...state, chapterActMap, board: { ...b, stackChapterTags, chapterOrder } };
}

export function otherBoardsUseChapter(state: PlannerState, name: string): boolean {
  return state.boards.some((r) => {
    if (r.id === state.activeId) return false;
    const slots = Array.isArray(r.slotChapterTags) ? r.slotChapterTags : [];
    const stacks = Array.isArray(r.stackChapterTags) ? r.stackChapterTags : [];
    return slots.includes(name) || stacks.some((l) => Array.isArray(l) && l.includes(name));
  });
}

/**
 * Chapter names in manuscript order: the board's chapter order first (names no slot carries any
 * more included), then the slot chapter tags it lacks, in slot order.
 */
export function allChapterNamesOrdered(
  b: Pick<BoardState, "chapterOrder" | "slotChapterTags">,
): string[] {
  const out = [...new Set(b.chapterOrder)];
  for (const t of b.slotChapterTags) if (t != null && !out.includes(t)) out.push(t);
  return out;
}
