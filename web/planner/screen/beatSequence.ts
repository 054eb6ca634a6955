// The order the beat writer steps through: each slot holding a card, then each card of its
// stack, in board order.
import { LEGACY_CHAPTER_HEADER_ID } from "@/cards/model/cardId";
import type { BoardState } from "@/planner/model/boardTypes";
import type { NavBeat } from "@/writer/editor/writerLayout";

/** A beat's title in the writer's navigation (title, else card name); stack −1 is the slot's card. */
export function beatTitle(b: BoardState, slot: number, stack: number): string {
  if (stack < 0) return b.slotTitles[slot] || b.slots[slot]?.name || `Scene ${slot + 1}`;
  return b.stackTitles[slot]?.[stack] || b.stacks[slot]?.[stack]?.name || `Stack ${stack + 1}`;
}

export function beatSequence(b: BoardState): NavBeat[] {
  const out: NavBeat[] = [];
  b.slots.forEach((card, s) => {
    // Empty cells and the old chapter-header cards hold no beat to write.
    if (!card || card.id === LEGACY_CHAPTER_HEADER_ID) return;
    out.push({ slotIdx: s, stackIdx: -1, title: beatTitle(b, s, -1) });
    (b.stacks[s] ?? []).forEach((c, k) => {
      if (c) out.push({ slotIdx: s, stackIdx: k, title: beatTitle(b, s, k) });
    });
  });
  return out;
}

/** The beats before and after the open one; a beat not in the sequence has neither. */
export function beatNeighbours(
  seq: readonly NavBeat[],
  slotIdx: number | null | undefined,
  stackIdx: number | null | undefined,
): { prev: NavBeat | null; next: NavBeat | null } {
  const stack = typeof stackIdx === "number" && stackIdx >= 0 ? stackIdx : -1;
  const i = seq.findIndex((x) => x.slotIdx === slotIdx && x.stackIdx === stack);
  if (i < 0) return { prev: null, next: null };
  return { prev: seq[i - 1] ?? null, next: seq[i + 1] ?? null };
}
