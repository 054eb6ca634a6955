// How story records see the cards of a project: positions on the active board by uid,
// and which uids belong to the project's other boards (never to be re-pinned or shifted).

export interface CardPos {
  slotIdx: number;
  stackIdx: number | null;
}

export interface CardLocator {
  activeId: string;
  posOf(uid: string): CardPos | undefined;
  uidAt(slot: number | null | undefined, stack: number | null | undefined): string | null;
  /** True when the uid sits on another board of the project. */
  foreign(uid: string): boolean;
}

/** Slot index map for positional data: old slot → new slot, or null when the slot vanished. */
export type SlotFn = (oldSlot: number) => number | null;

/** Whether an element is kept for the active board: no boards listed, or the active one among them. */
export function homeOnActive(plannerIds: string[] | null | undefined, activeId: string): boolean {
  return !plannerIds || plannerIds.length === 0 || plannerIds.includes(activeId);
}

/**
 * fill(uid, slot, stack): a uid that is known anywhere is kept; only a missing uid is filled from
 * the card at the position, and only for records that belong to the active board.
 */
export function fillUid(
  uid: string | null | undefined,
  slot: number | null | undefined,
  stack: number | null | undefined,
  loc: CardLocator,
  home: boolean,
): string | null {
  if (uid) return uid;
  if (!home || slot == null) return null;
  return loc.uidAt(slot, stack);
}

/** An end moves with the active board's slots when its card is there, or it has no card but belongs here. */
export function endIsLocal(
  uid: string | null | undefined,
  loc: CardLocator,
  home: boolean,
): boolean {
  if (uid) return loc.posOf(uid) !== undefined || (!loc.foreign(uid) && home);
  return home;
}
