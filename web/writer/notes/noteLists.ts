// Which notes a beat's panel lists, and how a reordered sub-list is written back.
import type { StickyNote } from "@/planner/model/boardTypes";

/**
 * The notes of one beat of the active board. A stacked beat holds the notes pinned to its card
 * (or, before they carry a uid, to its position); the slot card holds every note of the slot.
 */
export function beatNotes(
  notes: readonly StickyNote[],
  at: { slot: number; stack: number | null; uid: string | null },
  activeBoardId: string,
): StickyNote[] {
  return notes.filter((n) => {
    if (n.boardId != null && n.boardId !== activeBoardId) return false;
    if (n.slotIndex !== at.slot) return false;
    if (at.stack == null || at.stack < 0) return true;
    return n.cardUid ? n.cardUid === at.uid : n.stackPos === at.stack;
  });
}

/**
 * The full list after the notes of `shown` were put in `reordered` order: they take the positions
 * the shown notes held, every other note (done ones a list hides included) stays where it was.
 */
export function writeBackOrder<T extends { id: string }>(
  all: readonly T[],
  shown: readonly T[],
  reordered: readonly T[],
): T[] {
  const ids = new Set(shown.map((n) => n.id));
  const queue = [...reordered];
  return all.map((n) => (ids.has(n.id) ? (queue.shift() ?? n) : n));
}

/** `list` with the item at `from` moved in front of the item at `to` (or to the end). */
export function moveItem<T>(list: readonly T[], from: number, to: number): T[] {
  const out = [...list];
  const [item] = out.splice(from, 1);
  if (item === undefined) return [...list];
  out.splice(to > from ? to - 1 : to, 0, item);
  return out;
}
