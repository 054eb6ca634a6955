// Card locator over the planner state: active-board positions by uid, other boards' uids.
import type { Board } from "./external";
import type { PlannerState } from "./boardTypes";
import { cardPositionByUid, uidAt } from "./boardState";
import type { CardLocator } from "@/story/model/cardLocator";

const boardUidCache = new WeakMap<Board, Set<string>>();

/** Uids stored in one board record. */
export function recordUids(b: Board): Set<string> {
  let s = boardUidCache.get(b);
  if (s) return s;
  s = new Set<string>();
  const slotUids = Array.isArray(b.slotUids) ? b.slotUids : [];
  for (const u of slotUids) if (typeof u === "string") s.add(u);
  const stackUids = Array.isArray(b.stackUids) ? b.stackUids : [];
  for (const list of stackUids)
    if (Array.isArray(list)) for (const u of list) if (typeof u === "string") s.add(u);
  boardUidCache.set(b, s);
  return s;
}

export function locatorOf(state: Pick<PlannerState, "board" | "boards" | "activeId">): CardLocator {
  const pos = cardPositionByUid(state.board);
  const others = state.boards.filter((b) => b.id !== state.activeId);
  return {
    activeId: state.activeId,
    posOf: (uid) => pos.get(uid),
    uidAt: (slot, stack) => uidAt(state.board, slot, stack),
    foreign: (uid) => !pos.has(uid) && others.some((b) => recordUids(b).has(uid)),
  };
}
