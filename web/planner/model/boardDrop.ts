// What a drop on a cell or into the gap between two cells does, by what is being dragged. Each
// drop is one board operation with one undo step; the steps themselves live in pileOps.
import type { Card } from "./external";
import { withCardUid } from "./external";
import type { BoardState, PlannerState } from "./boardTypes";
import { ORPHAN_TRACK, orphanTrackStart, padArray, trackRange } from "./boardState";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { editStack, insertFillAt } from "./registryOps";
import { blankCard, sdtOverride, withField, withSlotCard } from "./boardEdit";
import {
  moveSlot,
  moveStackCardTo,
  openCellInGap,
  stackSlotOnto,
  swapSlots,
  unstackIntoGap,
  unstackToSlot,
} from "./pileOps";
import { rememberCard } from "@/cards/model/cardCache";

export type DragSource = "slot" | "empty-slot" | "fav" | "search" | "stack" | "note";

/** The one drag in progress. */
export interface DragPayload {
  source: DragSource;
  slotIndex?: number;
  stackIndex?: number;
  /** The dragged card; null for an empty cell. */
  tech: Card | null;
  noteText?: string;
}

export interface DropResult {
  state: PlannerState;
  /** Where the dropped card now sits (a removed Orphan Scenes cell can shift the target). */
  landed: number | null;
}

const isSlotBound = (p: DragPayload) =>
  p.source === "slot" || p.source === "empty-slot" || p.source === "stack";

/** The card a library, search or note drag puts on the board, stored in the card cache. */
function libraryCard(p: DragPayload): Card | null {
  const card = p.source === "note" ? (p.tech ?? blankCard()) : p.tech;
  if (!card) return null;
  rememberCard(card);
  return withCardUid({ ...card, uid: undefined });
}

/**
 * Stack position of a stacked card (slot s, position p) dropped at position q of a pile: within
 * its own stack the positions count after the card has left it.
 */
export function stackDropIndex(
  s: number,
  p: number,
  t: number,
  q: number | null | undefined,
  targetLength: number,
): number {
  if (s !== t) return q ?? targetLength;
  const after = targetLength - 1;
  if (q == null || q === p || q === p + 1) return Math.min(p, after);
  return q > p + 1 ? q - 1 : q;
}

/** A library or note card onto a cell: the slot card of an empty cell, else into its stack. */
const placeLibraryCard = boardOp(
  (st: PlannerState, card: Card, t: number, q: number | null, noteText: string | null) => {
    let next = pushUndo(st);
    let board = next.board;
    if (!board.slots[t]) {
      board = withSlotCard(board, t, card);
      if (noteText != null) board = withField(board, "slotTitles", t, noteText);
      const desc = board.slotBeatDescs[t];
      if (desc && !board.slotNotes[t]) {
        board = withField(board, "slotNotes", t, desc);
        board = withField(board, "slotBeatDescs", t, null);
      }
      if (card.pacingDelta != null || card.cognitiveLoad != null || card.powerSuspense != null)
        board = withField(board, "slotSwt", t, sdtOverride(card));
      next = { ...next, board };
      return next;
    }
    const len = board.stacks[t]?.length ?? 0;
    const at = q == null ? len : Math.max(0, Math.min(q, len));
    board = editStack(board, t, (entry, field) => {
      if (!field) {
        const out = entry.slice();
        out.splice(at, 0, card);
        return out;
      }
      const list = insertFillAt(at)(padArray(entry, len, field.fill), field) as unknown[];
      if (field.name === "stackTitles" && noteText != null) list[at] = noteText;
      return list;
    });
    return { ...next, board };
  },
);

/** A drop on cell t (at stack position q of its pile, when the drop names one). */
export function dropOnSlot(
  st: PlannerState,
  p: DragPayload,
  t: number,
  q?: number | null,
): DropResult {
  const b = st.board;
  const unchanged = { state: st, landed: null };
  if (t < 0 || t >= b.slots.length) return unchanged;
  if (p.source === "slot" || p.source === "empty-slot") {
    const s = p.slotIndex;
    if (s == null || s === t || s >= b.slots.length) return unchanged;
    if (p.source === "slot" && b.slots[s] && b.slots[t]) {
      const state = stackSlotOnto(st, s, t);
      const removed = state.board.slots.length < b.slots.length;
      return { state, landed: removed && s < t ? t - 1 : t };
    }
    const own = b.chapterTitles[s] ?? null;
    // The Orphan Scenes lane is drawn apart from the board, so its first cell swaps like any other
    // and keeps the lane's title: the card lands where it was dropped and no lane moves.
    if (!b.slots[t] && (own == null || own === ORPHAN_TRACK))
      return { state: collapseEmptiedOrphans(st, swapSlots(st, s, t)), landed: t };
    return { state: collapseEmptiedOrphans(st, moveSlot(st, s, t)), landed: t };
  }
  if (p.source === "stack") {
    const s = p.slotIndex;
    const k = p.stackIndex;
    if (s == null || k == null || !b.stacks[s]?.[k]) return unchanged;
    if (!b.slots[t]) return { state: unstackToSlot(st, s, k, t), landed: t };
    const at = stackDropIndex(s, k, t, q, b.stacks[t]?.length ?? 0);
    return { state: moveStackCardTo(st, s, k, t, at), landed: t };
  }
  const card = libraryCard(p);
  if (!card) return unchanged;
  const note = p.source === "note" ? (p.noteText ?? "") : null;
  return { state: placeLibraryCard(st, card, t, q ?? null, note), landed: t };
}

const libraryIntoGap = boardOp((st: PlannerState, card: Card, i: number, note: string | null) => {
  let next = openCellInGap(pushUndo(st), i);
  let board = withSlotCard(next.board, i, card);
  if (note != null) board = withField(board, "slotTitles", i, note);
  next = { ...next, board };
  return next;
});

/** The first cell of the track after Orphan Scenes, whose gap lies in that track. */
function firstCellAfterOrphans(b: BoardState): number | null {
  const o = orphanTrackStart(b);
  const end = o == null ? null : trackRange(b, o).end;
  return end != null && end < b.slots.length ? end : null;
}

/**
 * Whether gap i lies beside cell s in its lane (dropping there leaves the cell where it is). The
 * Orphan Scenes lane is drawn apart, so the gap after its last cell lies in the next track.
 */
export function gapBesideCell(b: BoardState, s: number, i: number): boolean {
  return i === s || (i === s + 1 && i !== firstCellAfterOrphans(b));
}

/** Dragging the last card out of Orphan Scenes collapses the lane, as removing it does. */
function collapseEmptiedOrphans(before: PlannerState, after: PlannerState): PlannerState {
  const o = orphanTrackStart(after.board);
  if (o == null || after === before || after.view.collapsedChapters.includes(o)) return after;
  const holdsCard = (b: BoardState, start: number) => {
    const r = trackRange(b, start);
    return b.slots.slice(r.start, r.end).some((c) => !!c);
  };
  const o0 = orphanTrackStart(before.board);
  if (o0 == null || !holdsCard(before.board, o0) || holdsCard(after.board, o)) return after;
  return {
    ...after,
    view: { ...after.view, collapsedChapters: [...after.view.collapsedChapters, o] },
  };
}

/**
 * A drop into gap i (the new cell's index). A cell dropped into a gap beside itself stays put
 * unless `force`.
 */
export function dropInGap(st: PlannerState, p: DragPayload, i: number, force = false) {
  const b = st.board;
  const n = b.slots.length;
  if (i < 0 || i > n) return st;
  if (isSlotBound(p) && p.slotIndex == null) return st;
  if (p.source === "stack") {
    if (p.stackIndex == null) return st;
    return unstackIntoGap(st, p.slotIndex!, p.stackIndex, i);
  }
  if (p.source === "slot" || p.source === "empty-slot") {
    const s = p.slotIndex!;
    if (s >= n || (!force && gapBesideCell(b, s, i))) return st;
    const o = orphanTrackStart(b);
    // The board's last gap is drawn under the last lane, never in the Orphan Scenes lane.
    if (i === n && o != null && o > 0 && trackRange(b, o).end === n) i = o;
    const opensNext = i === firstCellAfterOrphans(b);
    const r = s < i ? i - 1 : i;
    if (!opensNext && r !== s && !b.slots[r] && b.chapterTitles[s] == null)
      return collapseEmptiedOrphans(st, swapSlots(st, s, r));
    return collapseEmptiedOrphans(st, moveSlot(st, s, r, opensNext, true));
  }
  const card = libraryCard(p);
  if (!card) return st;
  return libraryIntoGap(st, card, i, p.source === "note" ? (p.noteText ?? "") : null);
}

/** Auto-scroll step for a pointer at (x, y) in a window of w × h: ∓18 px per frame at the edges. */
export function autoScrollStep(x: number, y: number, w: number, h: number) {
  const EDGE = 80;
  const axis = (pos: number, size: number) => {
    if (pos < EDGE) return -18 * (1 - Math.max(0, pos) / EDGE);
    if (size - pos < EDGE) return 18 * (1 - Math.max(0, size - pos) / EDGE);
    return 0;
  };
  return { dx: axis(x, w), dy: axis(y, h) };
}
