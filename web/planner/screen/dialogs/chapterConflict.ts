// A chapter name another card already holds: the card joins that chapter's stack, then its place
// among the chapter's beats is chosen. Every chapter picker of the page asks through here.
import type { PlannerState } from "@/planner/model/boardTypes";
import { moveCardToChapterStack, reorderPile } from "@/planner/model/pileOps";
import { pushUndo } from "@/planner/model/undo";

export interface ConflictAt {
  slotIdx: number;
  stackIdx?: number;
  title: string | null;
}

export interface ConflictRequest {
  name: string;
  apply: (name: string) => void;
  at?: ConflictAt;
}

// The page's dialog listens here; with none mounted the name is applied at once.
let listener: ((r: ConflictRequest) => void) | null = null;

export function askChapterConflict(name: string, apply: (name: string) => void, at?: ConflictAt) {
  if (listener) listener({ name, apply, at });
  else apply(name);
}

export function listenChapterConflicts(f: (r: ConflictRequest) => void): () => void {
  listener = f;
  return () => {
    if (listener === f) listener = null;
  };
}

export interface ReorderItem {
  key: string;
  label: string;
  isNew: boolean;
  /** The slot card of the target, or one of its stacked cards by position. */
  stackIdx: number | null;
}

export interface ReorderStage {
  name: string;
  tgtSlot: number;
  items: ReorderItem[];
}

/**
 * Moves the card into the chapter's first slot as a stacked beat and lists the beats to order;
 * null when there is no such slot or the move is refused, and the name is simply applied.
 */
export function moveIntoChapter(
  p: PlannerState,
  name: string,
  at: ConflictAt,
): { state: PlannerState; stage: ReorderStage } | null {
  const b = p.board;
  const first = b.chapterSlotOrder[name]?.[0] ?? b.slotChapterTags.indexOf(name);
  if (first == null || first < 0) return null;
  const s = at.slotIdx;
  const n = at.stackIdx;
  const own = n == null ? b.slotTitles[s] : b.stackTitles[s]?.[n];
  const moved = own?.trim() || at.title?.trim() || "New card";
  const pileTitles =
    n == null ? (b.stacks[s] ?? []).map((_, k) => b.stackTitles[s]?.[k] ?? null) : [];
  const before = (b.stacks[first] ?? []).length;
  const r = moveCardToChapterStack(pushUndo(p), s, n ?? null, name);
  if (!r) return null;
  const a = r.target;
  const nb = r.state.board;
  const items: ReorderItem[] = [
    {
      key: `slot-${a}`,
      label: nb.slotTitles[a]?.trim() || `Scene ${a + 1}`,
      isNew: false,
      stackIdx: null,
    },
  ];
  for (let i = 0; i < before; i++)
    items.push({
      key: `beat-${a}-${i}`,
      label: nb.stackTitles[a]?.[i]?.trim() || `Beat ${i + 1}`,
      isNew: false,
      stackIdx: i,
    });
  items.push({ key: `beat-${a}-${before}`, label: moved, isNew: true, stackIdx: before });
  pileTitles.forEach((t, j) =>
    items.push({
      key: `beat-${a}-${before + 1 + j}`,
      label: t?.trim() || `Beat ${j + 1}`,
      isNew: true,
      stackIdx: before + 1 + j,
    }),
  );
  const seen = new Set<string>();
  return {
    state: r.state,
    stage: { name, tgtSlot: a, items: items.filter((x) => !seen.has(x.key) && !!seen.add(x.key)) },
  };
}

/** Moves the item at `from` to `to` in the tile list. */
export function moveItem<T>(list: readonly T[], from: number, to: number): T[] {
  const out = list.slice();
  const [x] = out.splice(from, 1);
  out.splice(to, 0, x);
  return out;
}

/** "Done": the target's stack follows the tiles, and the chapter's beat order with it. */
export function finishReorder(p: PlannerState, stage: ReorderStage): PlannerState {
  let next = pushUndo(p);
  const a = stage.tgtSlot;
  const beats = stage.items.filter((x) => x.stackIdx != null).map((x) => x.stackIdx!);
  if (next.board.slots[a] && beats.length > 1) {
    // Bring each beat to its place in turn; pile position k + 1 is stack position k.
    let order = beats.slice().sort((x, y) => x - y);
    beats.forEach((want, t) => {
      const from = order.indexOf(want);
      if (from !== t) next = reorderPile(next, a, from + 1, t + 1);
      order = moveItem(order, from, t);
    });
    const board = next.board;
    return {
      ...next,
      board: {
        ...board,
        chapterBeatOrder: {
          ...board.chapterBeatOrder,
          [stage.name]: beats.map((_, k) => ({ slotIdx: a, stackIdx: k })),
        },
      },
    };
  }
  const board = next.board;
  return {
    ...next,
    board: {
      ...board,
      chapterBeatOrder: {
        ...board.chapterBeatOrder,
        [stage.name]: beats.map((k) => ({ slotIdx: a, stackIdx: k })),
      },
      chapterSlotOrder: {
        ...board.chapterSlotOrder,
        [stage.name]: stage.items.some((x) => x.stackIdx == null) ? [a] : [],
      },
    },
  };
}
