// Thread ends and middle steps written from a scene or stack card.
import type { ArcElement, ArcKind } from "@/story/model/records";
import { arcEnds, withArcEnds } from "@/story/model/arcElements";

type PosOf = (uid: string) => { slotIdx: number } | undefined;

/** Start: slot, stack and uid; cleared, the slot and uid go and the stack stays. End: slot and uid. */
export function setEndpointFromCard<T extends ArcElement>(
  kind: ArcKind,
  el: T,
  which: "start" | "end",
  slot: number | null,
  stack: number | null,
  uid: string | null,
): T {
  if (which === "end")
    return withArcEnds(kind, el, { end: slot, endUid: slot == null ? null : uid });
  if (slot == null) return withArcEnds(kind, el, { start: null, startUid: null });
  return withArcEnds(kind, el, { start: slot, startStack: stack, startUid: uid });
}

/**
 * With a uid the card's uid is added or removed and the middle slots become those of the uids on
 * the board; without one the slot itself is added or removed.
 */
export function toggleStageFromCard<T extends ArcElement>(
  kind: ArcKind,
  el: T,
  slot: number,
  uid: string | null | undefined,
  posOf: PosOf,
): T {
  const e = arcEnds(kind, el);
  if (!uid) {
    const mids = e.mids.includes(slot) ? e.mids.filter((m) => m !== slot) : [...e.mids, slot];
    return withArcEnds(kind, el, { mids });
  }
  const uids = (e.midUids ?? []).filter((u): u is string => !!u);
  const next = uids.includes(uid) ? uids.filter((u) => u !== uid) : [...uids, uid];
  const mids = next.map((u) => posOf(u)?.slotIdx).filter((s): s is number => s != null);
  return withArcEnds(kind, el, { mids, midUids: next });
}
