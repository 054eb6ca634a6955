// Small immutable edits of the active board's arrays.
import type { Card } from "./external";
import { BLANK_SCENE_CARD, withCardUid } from "./external";
import type { BoardState, PlannerState } from "./boardTypes";
import { padArray } from "./boardState";
import { fieldByName, type SlotFieldName, type SlotFieldValues } from "./slotFieldRegistry";

export const blankCard = (): Card => withCardUid({ ...BLANK_SCENE_CARD })!;

/** Sets one slot's entry of a registry array, padding it first. */
export function withField<K extends SlotFieldName>(
  b: BoardState,
  name: K,
  i: number,
  v: SlotFieldValues[K],
): BoardState {
  const a = padArray(
    b[name] as SlotFieldValues[K][],
    i + 1,
    fieldByName(name).fill as SlotFieldValues[K],
  );
  a[i] = v;
  return { ...b, [name]: a };
}

export function withSlotCard(b: BoardState, i: number, card: Card | null): BoardState {
  const slots = padArray(b.slots, i + 1, null);
  slots[i] = card;
  return { ...b, slots };
}

export function withStack(b: BoardState, i: number, stack: Card[] | null): BoardState {
  const stacks = padArray(b.stacks, i + 1, null);
  stacks[i] = stack && stack.length ? stack : null;
  return { ...b, stacks };
}

export const withBoard = (s: PlannerState, board: BoardState): PlannerState => ({ ...s, board });

export const sdtOverride = (c: Card) =>
  c.pacingDelta != null || c.cognitiveLoad != null || c.powerSuspense != null
    ? { s: c.pacingDelta, w: c.cognitiveLoad, t: c.powerSuspense }
    : null;

/**
 * Sets a slot's title (empty stores null). Stacked cards still untitled, or titled like the slot
 * was, take the new title with it.
 */
export function withSlotTitle(b: BoardState, i: number, text: string | null): BoardState {
  const title = text || null;
  const prev = b.slotTitles[i] ?? null;
  const out = withField(b, "slotTitles", i, title);
  const len = b.stacks[i]?.length ?? 0;
  if (!len || title === prev) return out;
  const row = padArray(b.stackTitles[i] ?? [], len, null).map((t) =>
    t == null || t === prev ? title : t,
  );
  const stackTitles = padArray(b.stackTitles, i + 1, null);
  stackTitles[i] = row;
  return { ...out, stackTitles };
}

export const setSlotTitle = (s: PlannerState, i: number, text: string | null): PlannerState =>
  withBoard(s, withSlotTitle(s.board, i, text));
