// Where each card uid sits on the active board record, for re-deriving story-thread positions.
import type { CardLocator, CardPos } from "@/story/model/cardLocator";
import type { Board } from "./boardRecord";

function uidsOf(board: Board): Set<string> {
  const out = new Set<string>();
  for (const u of board.slotUids ?? []) if (typeof u === "string" && u) out.add(u);
  for (const s of board.stackUids ?? []) {
    if (Array.isArray(s)) for (const u of s) if (typeof u === "string" && u) out.add(u);
  }
  return out;
}

export function boardLocator(active: Board, others: readonly Board[]): CardLocator {
  const pos = new Map<string, CardPos>();
  // A slot card counts only where a card is placed; uids of empty cells are leftovers.
  (active.slotUids ?? []).forEach((u, i) => {
    if (typeof u === "string" && u && !pos.has(u)) pos.set(u, { slotIdx: i, stackIdx: null });
  });
  (active.stackUids ?? []).forEach((s, i) => {
    if (!Array.isArray(s)) return;
    s.forEach((u, k) => {
      if (typeof u === "string" && u && !pos.has(u)) pos.set(u, { slotIdx: i, stackIdx: k });
    });
  });
  const foreign = new Set<string>();
  for (const b of others)
    if (b !== active && b.id !== active.id) for (const u of uidsOf(b)) foreign.add(u);
  return {
    activeId: active.id,
    posOf: (uid) => pos.get(uid),
    uidAt: (slot, stack) => {
      if (slot == null) return null;
      if (stack == null || stack < 0) return active.slotUids?.[slot] ?? null;
      const s = active.stackUids?.[slot];
      return Array.isArray(s) ? (s[stack] ?? null) : null;
    },
    foreign: (uid) => !pos.has(uid) && foreign.has(uid),
  };
}
