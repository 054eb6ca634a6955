// Speed/Demand/Tension of stacked cards across reloads. The board record stores stacked cards
// as ids only, so a per-stack override list `stackSwt` (the stack counterpart of `slotSwt`,
// same {s, w, t} entries) carries the values a writer set on a stacked card.
import type { Card } from "@/cards/model/card";
import { applySwtOverride, swtOverrideOf, type SwtOverride } from "@/cards/model/swtOverride";

export type StackSwt = ((SwtOverride | null)[] | null)[];

/** The stacks with each stored override laid over its card (at board load). */
export function applyStackSwt<C extends Card>(
  stacks: readonly (readonly C[] | null)[],
  stackSwt: unknown,
): (C[] | null)[] {
  const rows = Array.isArray(stackSwt) ? stackSwt : [];
  return stacks.map((pile, i) => {
    if (!pile) return null;
    const row = Array.isArray(rows[i]) ? (rows[i] as unknown[]) : [];
    return pile.map((card, k) => applySwtOverride(card, (row[k] as SwtOverride | null) ?? null));
  });
}

/** The override list after a stacked card's Speed/Demand/Tension changed through its editor. */
export function withStackSwt(
  stackSwt: StackSwt | null | undefined,
  slot: number,
  stackIdx: number,
  card: Card,
  stackLength: number,
): StackSwt {
  const out: StackSwt = Array.isArray(stackSwt)
    ? stackSwt.map((r) => (Array.isArray(r) ? [...r] : r))
    : [];
  while (out.length <= slot) out.push(null);
  const row = out[slot] ?? [];
  while (row.length < stackLength) row.push(null);
  row[stackIdx] = swtOverrideOf(card);
  out[slot] = row;
  return out;
}
