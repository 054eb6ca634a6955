// Upkeep after every board change: cards get uids, and everything pinned to a card follows it.
import type { PlannerState } from "./boardTypes";
import { withCardUid } from "./external";
import { cardPositionByUid } from "./boardState";
import { locatorOf } from "./locator";
import { syncNoteAnchors } from "./stickyNotes";
import { syncArcList } from "@/story/model/arcElements";
import { reanchorProfileLinks } from "@/story/model/profileLinks";

function withUids(state: PlannerState): PlannerState {
  const b = state.board;
  const needSlot = b.slots.some((c) => c && !c.uid);
  const needStack = b.stacks.some((s) => s?.some((c) => !c.uid));
  if (!needSlot && !needStack) return state;
  return {
    ...state,
    board: {
      ...b,
      slots: needSlot ? b.slots.map((c) => (c && !c.uid ? withCardUid(c) : c)) : b.slots,
      stacks: needStack
        ? b.stacks.map((s) => (s?.some((c) => !c.uid) ? s.map((c) => withCardUid(c)!) : s))
        : b.stacks,
    },
  };
}

/** Runs the upkeep; `prev` tells which cards were on the board before the change. */
export function syncAnchors(prev: PlannerState | null, next: PlannerState): PlannerState {
  const s = withUids(next);
  const loc = locatorOf(s);
  const before = prev ? cardPositionByUid(prev.board) : null;
  const notes = syncNoteAnchors(s.notes, loc, (uid) => !!before?.has(uid));
  const sq = syncArcList("sq", s.story.storyQuestions, loc);
  const pp = syncArcList("pp", s.story.plantPayoffs, loc);
  const kn = syncArcList("kn", s.story.knowledgeItems, loc);
  let story = s.story;
  if (sq !== story.storyQuestions || pp !== story.plantPayoffs || kn !== story.knowledgeItems)
    story = { ...story, storyQuestions: sq, plantPayoffs: pp, knowledgeItems: kn };
  story = reanchorProfileLinks(story, loc);
  if (notes === s.notes && story === s.story) return s;
  return { ...s, notes, story };
}

/** Wraps an operation so that its result always passes the upkeep; a refused operation returns the same state. */
export function boardOp<A extends unknown[]>(
  f: (state: PlannerState, ...args: A) => PlannerState,
): (state: PlannerState, ...args: A) => PlannerState {
  return (state, ...args) => {
    const next = f(state, ...args);
    return next === state ? state : syncAnchors(state, next);
  };
}
