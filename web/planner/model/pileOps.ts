// Stacking, unstacking and reordering piles. A card moving between the slot position and a stack
// takes every paired field with it (the pair list of the registry), and every per-stack value when
// it moves between stacks.
import type { Card } from "./external";
import { stripBeatIdMarker, withCardUid } from "./external";
import type { BeatRef, BoardState, PlannerState } from "./boardTypes";
import { ORPHAN_TRACK, padArray, trackRange, orphanTrackStart } from "./boardState";
import { boardOp, syncAnchors } from "./anchors";
import { pushUndo } from "./undo";
import { editStack, fieldsOf, forEachSlotField, insertionIndexMap } from "./registryOps";
import { reorderSlots, insertFn } from "./slotMap";
import { withSlotCard, withStack } from "./boardEdit";
import { removeCellAt, deleteCell } from "./slotOps";
import {
  SLOT_STACK_PAIRS,
  STACK_FIELDS,
  fieldByName,
  type StackFieldName,
} from "./slotFieldRegistry";

/** One card of a pile with its per-stack values (a slot card's values come from its paired slot fields). */
export interface PileEntry {
  card: Card;
  v: Partial<Record<StackFieldName, unknown>>;
}

export function slotEntry(b: BoardState, i: number): PileEntry | null {
  const card = b.slots[i];
  if (!card) return null;
  const v: PileEntry["v"] = {};
  for (const f of STACK_FIELDS) v[f.name as StackFieldName] = f.fill;
  for (const [slotName, stackName] of SLOT_STACK_PAIRS)
    v[stackName] = fieldsOf(b)[slotName][i] ?? null;
  return { card, v };
}

export function stackEntry(b: BoardState, i: number, k: number): PileEntry | null {
  const card = b.stacks[i]?.[k];
  if (!card) return null;
  const v: PileEntry["v"] = {};
  for (const f of STACK_FIELDS)
    v[f.name as StackFieldName] = (fieldsOf(b)[f.name][i] as unknown[] | null)?.[k] ?? f.fill;
  return { card, v };
}

export function readPile(b: BoardState, i: number): PileEntry[] {
  const out: PileEntry[] = [];
  const top = slotEntry(b, i);
  if (top) out.push(top);
  (b.stacks[i] ?? []).forEach((_, k) => {
    const e = stackEntry(b, i, k);
    if (e) out.push(e);
  });
  return out;
}

/** Writes a slot card's paired values into the slot fields; fields without a pair are left. */
function writeSlotEntry(b: BoardState, i: number, e: PileEntry): BoardState {
  let out = withSlotCard(b, i, e.card);
  const f = { ...fieldsOf(out) };
  for (const [slotName, stackName] of SLOT_STACK_PAIRS) {
    const fill = fieldByName(slotName).fill;
    const a = padArray(f[slotName], i + 1, fill);
    a[i] = e.v[stackName] ?? fill;
    f[slotName] = a;
  }
  out = { ...out, ...(f as unknown as BoardState) };
  return out;
}

/** Replaces the slot's stack and every per-stack field by the entries. */
function writeStack(b: BoardState, i: number, entries: PileEntry[]): BoardState {
  return editStack(b, i, (_, field) =>
    field
      ? entries.map((e) => e.v[field.name as StackFieldName] ?? field.fill)
      : entries.map((e) => e.card),
  );
}

function stackEntries(b: BoardState, i: number): PileEntry[] {
  return (b.stacks[i] ?? []).map((_, k) => stackEntry(b, i, k)!).filter(Boolean);
}

/** Empties a cell: card and stack gone, every non-structural field at its fill. */
export function blankCell(b: BoardState, i: number): BoardState {
  const out = forEachSlotField(b, (a, f) => {
    if (f.structural || i >= a.length) return a;
    const next = a.slice();
    next[i] = f.fill;
    return next;
  });
  return withStack(withSlotCard(out, i, null), i, null);
}

/** Chapter beat entries of a slot follow a change of its stack positions (old → new, null = gone). */
function remapBeatsOfSlot(
  b: BoardState,
  slot: number,
  to: (k: number) => BeatRef | null,
): BoardState {
  const out: Record<string, BeatRef[]> = {};
  let changed = false;
  for (const [ch, list] of Object.entries(b.chapterBeatOrder)) {
    out[ch] = list.flatMap((e) => {
      if (e.slotIdx !== slot) return [e];
      const n = to(e.stackIdx);
      if (!n || n.slotIdx !== e.slotIdx || n.stackIdx !== e.stackIdx) changed = true;
      return n ? [n] : [];
    });
  }
  return changed ? { ...b, chapterBeatOrder: out } : b;
}

/** Tags and flags that place a card in the manuscript; a pile moved under another scene drops them. */
const PLACEMENT_FIELDS: readonly StackFieldName[] = [
  "stackActTags",
  "stackChapterTags",
  "stackChapterExclude",
];

/**
 * The whole pile of slot s joins the end of slot t's stack; s is left empty. The moved cards
 * follow their new scene's act and chapter.
 */
function pileOnto(b: BoardState, s: number, t: number): BoardState {
  const moving = readPile(b, s).map((e) => {
    const v = { ...e.v };
    for (const name of PLACEMENT_FIELDS) v[name] = null;
    return { ...e, v };
  });
  const base = b.stacks[t]?.length ?? 0;
  let out = writeStack(b, t, [...stackEntries(b, t), ...moving]);
  out = remapBeatsOfSlot(out, s, (k) => ({ slotIdx: t, stackIdx: base + 1 + k }));
  return blankCell(out, s);
}

export const duplicateIntoStack = boardOp((st: PlannerState, slot: number, p: number) => {
  const b = st.board;
  const src = p < 0 ? slotEntry(b, slot) : stackEntry(b, slot, p);
  if (!src) return st;
  const v: PileEntry["v"] = {};
  for (const f of STACK_FIELDS) {
    const name = f.name as StackFieldName;
    // Photos are copied here although a duplicated cell starts without one.
    v[name] = f.freshOnDuplicate && name !== "stackPhotos" ? f.fill : src.v[name];
  }
  const title = src.v.stackTitles as string | null;
  v.stackTitles = title ? `${title} (copy)` : null;
  const note = src.v.stackNotes as string | null;
  v.stackNotes = note ? stripBeatIdMarker(note) || null : null;
  if (p < 0) v.stackChapterExclude = null;
  const copy: PileEntry = { card: withCardUid({ ...src.card, uid: undefined })!, v };
  const list = stackEntries(b, slot);
  const q = p < 0 ? 0 : p + 1;
  list.splice(q, 0, copy);
  let board = writeStack(b, slot, list);
  board = remapBeatsOfSlot(board, slot, (k) => ({ slotIdx: slot, stackIdx: k >= q ? k + 1 : k }));
  return { ...st, board };
});

export const removeStackCard = boardOp((st: PlannerState, slot: number, p: number) => {
  if (!st.board.stacks[slot]?.[p]) return st;
  let board = editStack(st.board, slot, (entry) => entry.filter((_, k) => k !== p));
  board = remapBeatsOfSlot(board, slot, (k) =>
    k === p ? null : { slotIdx: slot, stackIdx: k > p ? k - 1 : k },
  );
  return { ...st, board };
});

/** Moves a stacked card, or the whole pile of s, to the end of slot t's stack. */
export const moveToOtherSlotStack = boardOp(
  (st: PlannerState, s: number, p: number | null, t: number) => {
    if (s === t) return st;
    const b = st.board;
    if (p != null && p >= 0) {
      const e = stackEntry(b, s, p);
      if (!e) return st;
      const base = b.stacks[t]?.length ?? 0;
      let board = writeStack(b, t, [...stackEntries(b, t), e]);
      board = writeStack(
        board,
        s,
        stackEntries(b, s).filter((_, k) => k !== p),
      );
      board = remapBeatsOfSlot(board, s, (k) =>
        k === p ? { slotIdx: t, stackIdx: base } : { slotIdx: s, stackIdx: k > p ? k - 1 : k },
      );
      return { ...st, board };
    }
    if (!b.slots[s]) return st;
    return { ...st, board: pileOnto(b, s, t) };
  },
);

export const reorderPile = boardOp((st: PlannerState, slot: number, from: number, to: number) => {
  const b = st.board;
  if (from === to || !b.slots[slot]) return st;
  const pile = readPile(b, slot);
  if (from < 0 || from >= pile.length) return st;
  const idx = pile.map((_, k) => k);
  const [moved] = idx.splice(from, 1);
  idx.splice(Math.max(0, Math.min(to, idx.length)), 0, moved);
  // The left-out flags stay with their stack positions; everything else travels with its card.
  const next = idx.map((k, pos) => {
    if (pos === 0) return pile[k];
    const flag = pile[pos]?.v.stackChapterExclude ?? null;
    return { ...pile[k], v: { ...pile[k].v, stackChapterExclude: flag } };
  });
  let board = writeSlotEntry(b, slot, next[0]);
  board = writeStack(board, slot, next.slice(1));
  // Old stack position k was pile position k + 1.
  board = remapBeatsOfSlot(board, slot, (k) => {
    const np = idx.indexOf(k + 1);
    return np <= 0 ? null : { slotIdx: slot, stackIdx: np - 1 };
  });
  return { ...st, board };
});

// Drag-and-drop steps. Each pushes one undo step, as a drop does.

/** A scene dropped on another scene: its pile joins the target's stack; the source goes or is cleared. */
export const stackSlotOnto = boardOp((st: PlannerState, s: number, t: number) => {
  if (s === t || !st.board.slots[s] || !st.board.slots[t]) return st;
  let next = pushUndo(st);
  // Anchors follow the moved pile first, so removing the emptied cell unlinks nothing of it.
  next = syncAnchors(st, { ...next, board: pileOnto(next.board, s, t) });
  const o = orphanTrackStart(next.board);
  if (o != null) {
    const r = trackRange(next.board, o);
    if (s >= r.start && s < r.end && r.end - r.start > 1) next = removeCellAt(next, s);
  }
  return next;
});

/** A stacked card dropped on an empty cell becomes its slot card with all its paired values. */
export const unstackToSlot = boardOp((st: PlannerState, s: number, p: number, t: number) => {
  const b = st.board;
  const e = stackEntry(b, s, p);
  if (!e || b.slots[t]) return st;
  const next = pushUndo(st);
  let board = writeStack(
    next.board,
    s,
    stackEntries(b, s).filter((_, k) => k !== p),
  );
  board = remapBeatsOfSlot(board, s, (k) =>
    k === p ? null : { slotIdx: s, stackIdx: k > p ? k - 1 : k },
  );
  board = writeSlotEntry(board, t, e);
  board = { ...board, slotSynopses: padArray(board.slotSynopses, t + 1, null) };
  board.slotSynopses[t] = null;
  return { ...next, board };
});

/** A stacked card dropped into a gap opens a new cell there holding it. */
export const unstackIntoGap = boardOp((st: PlannerState, s: number, p: number, gap: number) => {
  const e = stackEntry(st.board, s, p);
  if (!e) return st;
  let next = pushUndo(st);
  next = {
    ...next,
    board: writeStack(
      next.board,
      s,
      stackEntries(next.board, s).filter((_, k) => k !== p),
    ),
  };
  next = openCellInGap(next, gap);
  return { ...next, board: writeSlotEntry(next.board, gap, e) };
});

/**
 * Opens an empty cell at `gap`; dropped before a track's first cell, the new cell opens that
 * track. Everything positional shifts from `gap`.
 */
export function openCellInGap(st: PlannerState, gap: number): PlannerState {
  const n = st.board.slots.length;
  const f = insertFn(gap);
  let next = reorderSlots(st, insertionIndexMap(n, gap), { f, markers: f, trackKeys: f });
  if (next.board.chapterTitles[gap + 1] != null && gap + 1 < next.board.slots.length) {
    const titles = next.board.chapterTitles.slice();
    titles[gap] = titles[gap + 1];
    titles[gap + 1] = null;
    next = { ...next, board: { ...next.board, chapterTitles: titles } };
  }
  return next;
}

/** A stacked card dropped into a stack at position k keeps every per-stack value. */
export const moveStackCardTo = boardOp(
  (st: PlannerState, s: number, p: number, t: number, k: number) => {
    const e = stackEntry(st.board, s, p);
    if (!e) return st;
    const next = pushUndo(st);
    let board = writeStack(
      next.board,
      s,
      stackEntries(next.board, s).filter((_, x) => x !== p),
    );
    const list = stackEntries(board, t);
    const at = Math.max(0, Math.min(k, list.length));
    list.splice(at, 0, e);
    board = writeStack(board, t, list);
    return { ...next, board };
  },
);

/**
 * Opens an empty cell right after `from` and moves `from`'s pile into it, the track title staying
 * at `from`: a track whose only cell is dragged away keeps an empty cell instead of travelling with
 * the card.
 */
function leaveEmptyCell(st: PlannerState, from: number): PlannerState {
  const n = st.board.slots.length;
  const f = insertFn(from + 1);
  let next = reorderSlots(st, insertionIndexMap(n, from + 1), { f, markers: f, trackKeys: f });
  const titles = next.board.chapterTitles;
  const swap = Array.from({ length: n + 1 }, (_, k) =>
    k === from ? from + 1 : k === from + 1 ? from : k,
  );
  next = reorderSlots(next, swap);
  return { ...next, board: { ...next.board, chapterTitles: titles } };
}

/**
 * Moves cell `from` to index `to` of the shortened board. Everything pointing at slots follows,
 * the chapter slot and beat lists included; story markers and track keys stay where they are.
 * The moved cell never takes a title with it: a track start hands its title to the next cell, or
 * keeps an empty cell when it has none to hand on. With `opensNext` the moved cell opens the track
 * that follows it; otherwise only a backward move onto a track's first cell (not the Orphan Scenes
 * one when `keepOrphan`) takes that track's title.
 */
export const moveSlot = boardOp(
  (st: PlannerState, from: number, to: number, opensNext = false, keepOrphan = false) => {
    const n = st.board.slots.length;
    if (from < 0 || from >= n) return st;
    // In place, a track's first cell still leaves its track when the title passes on.
    if (from === to && !opensNext && st.board.chapterTitles[from] == null) return st;
    let next = pushUndo(st);
    const titles = padArray(next.board.chapterTitles, n, null);
    let src = from;
    let dest = to;
    if (titles[from] != null && from + 1 < n && titles[from + 1] == null) {
      titles[from + 1] = titles[from];
      titles[from] = null;
      next = { ...next, board: { ...next.board, chapterTitles: titles } };
    } else if (titles[from] != null) {
      next = leaveEmptyCell({ ...next, board: { ...next.board, chapterTitles: titles } }, from);
      src = from + 1;
      if (to > from || (to === from && opensNext)) dest = to + 1;
    }
    const len = next.board.slots.length;
    const order = Array.from({ length: len }, (_, k) => k).filter((k) => k !== src);
    const at = Math.max(0, Math.min(dest, order.length));
    order.splice(at, 0, src);
    next = reorderSlots(next, order);
    const t = next.board.chapterTitles;
    const after = at + 1 < len ? t[at + 1] : null;
    const takes =
      t[at] == null &&
      after != null &&
      (opensNext || (src > at && !(keepOrphan && after === ORPHAN_TRACK)));
    if (takes) {
      const moved = t.slice();
      moved[at] = after;
      moved[at + 1] = null;
      next = { ...next, board: { ...next.board, chapterTitles: moved } };
    }
    return next;
  },
);

/**
 * Swaps two cells with all their entries; titles stay in place unless asked. Positions of story
 * elements and the chapter lists are swapped with them.
 */
export const swapSlots = boardOp((st: PlannerState, a: number, b: number, withTitles = false) => {
  const n = Math.max(st.board.slots.length, a + 1, b + 1);
  if (a === b) return st;
  let next = pushUndo(st);
  if (n > next.board.slots.length) {
    next = reorderSlots(
      next,
      Array.from({ length: n }, (_, k) => (k < next.board.slots.length ? k : null)),
    );
  }
  const titles = next.board.chapterTitles;
  const order = Array.from({ length: n }, (_, k) => (k === a ? b : k === b ? a : k));
  next = reorderSlots(next, order);
  if (!withTitles) next = { ...next, board: { ...next.board, chapterTitles: titles } };
  return next;
});

/**
 * Moves a card into the first slot of a chapter as a stacked beat; a moved slot card's emptied cell
 * is deleted. When that delete is refused (the cell is the last of its track) nothing happens at all.
 */
export function moveCardToChapterStack(
  st: PlannerState,
  slot: number,
  stack: number | null,
  chapter: string,
): { state: PlannerState; target: number } | null {
  const b = st.board;
  const a = b.chapterSlotOrder[chapter]?.[0] ?? b.slotChapterTags.indexOf(chapter);
  if (a == null || a < 0 || a === slot) return null;
  const moved = moveToOtherSlotStack(st, slot, stack, a);
  if (moved === st) return null;
  if (stack != null && stack >= 0) return { state: moved, target: a };
  const deleted = deleteCell(moved, slot);
  // A refused delete (the last cell of a track) may still collapse a track: only a removed cell counts.
  if (deleted.board.slots.length === moved.board.slots.length) return null;
  return { state: deleted, target: slot < a ? a - 1 : a };
}
