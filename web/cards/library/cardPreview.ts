// What the "🎓" openers, tiles and search rows open: a psychology card's record in the viewer,
// any other id in the technique detail modal.
import { cardIdToPsychId, isPsychCardId } from "@/cards/model/cardId";
import { getPsychRecords } from "./catalogueRequests";

export type PreviewTarget = { kind: "psych"; psychId: number } | { kind: "technique"; id: number };

export function previewTarget(cardId: number): PreviewTarget {
  return isPsychCardId(cardId)
    ? { kind: "psych", psychId: cardIdToPsychId(cardId) }
    : { kind: "technique", id: cardId };
}

/** The psychology record for a viewer, or null when the catalogue has none. */
export async function fetchPsychRecord(psychId: number): Promise<Record<string, unknown> | null> {
  const recs = await getPsychRecords([psychId]);
  return recs?.find((r) => Number(r.id) === psychId) ?? null;
}
