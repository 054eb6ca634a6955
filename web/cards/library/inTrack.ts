import type { Card } from "@/cards/model/card";
import { isPsychCardId, isTechniqueId } from "@/cards/model/cardId";

export interface InTrackCard extends Card {
  /** The title of the slot where the card was first found. */
  sceneTitle: string | null;
}

/**
 * The catalogue cards of a board, each id once, in board order: every slot card, then the
 * cards stacked under that slot.
 */
export function inTrackCards(board: {
  slots: readonly (Card | null)[];
  stacks: readonly (readonly Card[] | null)[];
  slotTitles?: readonly (string | null | undefined)[];
}): InTrackCard[] {
  const out: InTrackCard[] = [];
  const seen = new Set<number>();
  board.slots.forEach((slot, i) => {
    const title = board.slotTitles?.[i]?.trim() || null;
    for (const c of [slot, ...(board.stacks[i] ?? [])]) {
      if (!c || c.placeholder || seen.has(c.id)) continue;
      if (!isTechniqueId(c.id) && !isPsychCardId(c.id)) continue;
      seen.add(c.id);
      const { uid: _u, ...card } = c;
      out.push({ ...card, sceneTitle: title });
    }
  });
  return out;
}
