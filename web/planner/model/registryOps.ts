// Walks over the slot field registry: every slot-shaped change goes through these, so the cards,
// the stacks and all 34 arrays always move together.
import type { Card } from "./external";
import type { BoardState } from "./boardTypes";
import { padArray } from "./boardState";
import {
  SLOT_FIELD_REGISTRY,
  STACK_FIELDS,
  type SlotField,
  type SlotFieldName,
} from "./slotFieldRegistry";

type Arr = unknown[];
type Fields = Record<SlotFieldName, Arr>;

export const fieldsOf = (b: BoardState) => b as unknown as Fields;

/** Replaces every registry array a by f(a, field). */
export function forEachSlotField(b: BoardState, f: (a: Arr, field: SlotField) => Arr): BoardState {
  const out = { ...b } as unknown as Fields;
  for (const field of SLOT_FIELD_REGISTRY) out[field.name] = f(fieldsOf(b)[field.name], field);
  return out as unknown as BoardState;
}

/** Step: pad to i with the fill, then insert the fill at i. */
export const insertFillAt = (i: number) => (a: Arr, field: SlotField) => {
  const out = padArray(a, i, field.fill);
  out.splice(i, 0, field.fill);
  return out;
};

export const appendFill = (a: Arr, field: SlotField) => [...a, field.fill];

/** Map that opens one empty cell at i on a board of n slots. */
export function insertionIndexMap(n: number, i: number): (number | null)[] {
  const map: (number | null)[] = [];
  for (let k = 0; k < i; k++) map.push(k < n ? k : null);
  map.push(null);
  for (let k = i; k < n; k++) map.push(k);
  return map;
}

/** Map that removes slot i. */
export function removalIndexMap(n: number, i: number): (number | null)[] {
  const map: (number | null)[] = [];
  for (let k = 0; k < n; k++) if (k !== i) map.push(k);
  return map;
}

/** Inverse of a new→old map: old slot → new slot, or null when it vanished. */
export function inverseMap(map: readonly (number | null)[]): (old: number) => number | null {
  const inv = new Map<number, number>();
  map.forEach((old, i) => {
    if (old != null && !inv.has(old)) inv.set(old, i);
  });
  return (old) => inv.get(old) ?? null;
}

/** Rebuilds every array in a new slot order (map: new index → old index or null for a new cell). */
export function reorderSlotArrays(b: BoardState, map: readonly (number | null)[]): BoardState {
  const pick = <T>(a: readonly T[], fill: T) =>
    map.map((o) => (o == null || o >= a.length ? fill : a[o]));
  const out = forEachSlotField(b, (a, f) => pick(a, f.fill));
  out.slots = pick(b.slots, null);
  out.stacks = pick(b.stacks, null);
  return out;
}

function setAt<T>(a: readonly T[], i: number, v: T, fill: T): T[] {
  const out = padArray(a, i + 1, fill);
  out[i] = v;
  return out;
}

/** Replaces the slot's entry of the stack and of every per-stack field by f(entry or []). */
export function editStack(
  b: BoardState,
  slot: number,
  f: (entry: Arr, field: SlotField | null) => Arr | null,
): BoardState {
  const out = { ...b } as unknown as Fields & BoardState;
  const norm = (v: Arr | null) => (v && v.length ? v : null);
  out.stacks = setAt(b.stacks, slot, norm(f(b.stacks[slot] ?? [], null)) as Card[] | null, null);
  for (const field of STACK_FIELDS) {
    const a = fieldsOf(b)[field.name] as (Arr | null)[];
    const entry = f(a[slot] ?? [], field);
    (out as unknown as Record<string, unknown>)[field.name] = setAt(
      a,
      slot,
      entry && entry.length ? entry : null,
      null,
    );
  }
  return out;
}

/** The slot's stack in a new order of old stack positions (null = no card). */
export function reorderStack(
  b: BoardState,
  slot: number,
  order: readonly (number | null)[],
): BoardState {
  const stackLen = b.stacks[slot]?.length ?? 0;
  return editStack(b, slot, (entry, field) => {
    const out = order.map((o) => (o == null ? null : (entry[o] ?? null)));
    if (field === null) {
      const cards = out.filter((c) => c != null);
      return cards.length ? cards : null;
    }
    // Per-stack lists stay parallel to the cards: positions whose card is missing drop out too.
    const kept = out.filter((_, k) => order[k] != null && order[k]! < stackLen);
    return kept.length ? kept : null;
  });
}

/** Moves one stacked card (and its per-stack entries) to the end of another slot's stack. */
export function moveStackCard(b: BoardState, from: number, pos: number, to: number): BoardState {
  const card = b.stacks[from]?.[pos];
  if (!card) return b;
  const taken = new Map<string, unknown>();
  let out = editStack(b, from, (entry, field) => {
    taken.set(field ? field.name : "", entry[pos] ?? (field ? field.fill : null));
    return entry.filter((_, k) => k !== pos);
  });
  out = editStack(out, to, (entry, field) => {
    const len = out.stacks[to]?.length ?? 0;
    const list = field ? padArray(entry, len, field.fill) : entry;
    return [...list, taken.get(field ? field.name : "")];
  });
  return out;
}
