// Carrying everything that points at slots through a change of the slot order.
import type { PlannerState, BeatRef } from "./boardTypes";
import { reorderSlotArrays, inverseMap } from "./registryOps";
import { remapNotes } from "./stickyNotes";
import { locatorOf } from "./locator";
import { remapArcList } from "@/story/model/arcElements";
import type { CardLocator, SlotFn } from "@/story/model/cardLocator";

export interface Carry {
  /** Old slot → new slot (null: the slot vanished) for elements, notes, chapter lists, template slot. */
  f: SlotFn;
  notes?: "unlink" | "delete" | "keep";
  elements?: boolean;
  chapterLists?: boolean;
  dropEmptyChapters?: boolean;
  /** Story-marker positions; null leaves them. Defaults to f. */
  markers?: SlotFn | null;
  /** Collapsed-track and track-height keys (−1 never moves); null leaves them. Defaults to f. */
  trackKeys?: SlotFn | null;
  /** Act markers (mapped, de-duplicated, sorted); null (default) leaves them. */
  actMarkers?: SlotFn | null;
  /** Locator from before the change, which judges which story ends lie on this board. */
  loc?: CardLocator;
}

export function mapChapterSlotOrder(
  order: Record<string, number[]>,
  f: SlotFn,
  dropEmpty = false,
): Record<string, number[]> {
  const out: Record<string, number[]> = {};
  for (const [ch, list] of Object.entries(order)) {
    const next = list.map(f).filter((x): x is number => x != null);
    if (dropEmpty && !next.length) continue;
    out[ch] = next;
  }
  return out;
}

export function mapChapterBeatOrder(
  order: Record<string, BeatRef[]>,
  f: SlotFn,
  dropEmpty = false,
): Record<string, BeatRef[]> {
  const out: Record<string, BeatRef[]> = {};
  for (const [ch, list] of Object.entries(order)) {
    const next: BeatRef[] = [];
    for (const e of list) {
      const s = f(e.slotIdx);
      if (s != null) next.push(s === e.slotIdx ? e : { ...e, slotIdx: s });
    }
    if (dropEmpty && !next.length) continue;
    out[ch] = next;
  }
  return out;
}

/** Track keys through a map; −1 (the lead-in) never moves, vanished keys drop. */
export function mapTrackKeys<V>(map: Record<string, V>, f: SlotFn): Record<string, V> {
  const out: Record<string, V> = {};
  for (const [k, v] of Object.entries(map)) {
    const n = Number(k);
    const to = n < 0 ? n : f(n);
    if (to != null) out[String(to)] = v;
  }
  return out;
}

export function mapKeyList(keys: number[], f: SlotFn): number[] {
  const out: number[] = [];
  for (const k of keys) {
    const to = k < 0 ? k : f(k);
    if (to != null && !out.includes(to)) out.push(to);
  }
  return out;
}

/** Track-key shift for inserting k slots at i (keys ≥ i grow) or removing slot i (keys > i shrink). */
export function shiftSlotIndexes(keys: number[], at: number, delta: number): number[] {
  return keys.map((k) =>
    k < 0 ? k : delta > 0 ? (k >= at ? k + delta : k) : k >= at + 1 ? k + delta : k,
  );
}

export const insertFn =
  (i: number, k = 1): SlotFn =>
  (x) =>
    x >= i ? x + k : x;
export const deleteFn =
  (i: number): SlotFn =>
  (x) =>
    x === i ? null : x > i ? x - 1 : x;
/** Delete for keys that stay put at the removed index (story markers, track keys). */
export const deleteKeepFn =
  (i: number): SlotFn =>
  (x) =>
    x > i ? x - 1 : x;

/** Moves every positional record of the active board through the carry's maps. */
export function carryPositions(state: PlannerState, c: Carry): PlannerState {
  const loc = c.loc ?? locatorOf(state);
  const b = state.board;
  const board = { ...b };
  if (c.chapterLists !== false) {
    board.chapterSlotOrder = mapChapterSlotOrder(b.chapterSlotOrder, c.f, c.dropEmptyChapters);
    board.chapterBeatOrder = mapChapterBeatOrder(b.chapterBeatOrder, c.f, c.dropEmptyChapters);
  }
  const mf = c.markers === undefined ? c.f : c.markers;
  if (mf) {
    board.storyMarkers = b.storyMarkers.flatMap((m) => {
      const p = mf(m.position);
      return p == null ? [] : [p === m.position ? m : { ...m, position: p }];
    });
  }
  const tf = c.trackKeys === undefined ? c.f : c.trackKeys;
  let view = state.view;
  if (tf) {
    board.trackHeights = mapTrackKeys(b.trackHeights, tf);
    view = { ...view, collapsedChapters: mapKeyList(view.collapsedChapters, tf) };
  }
  if (c.actMarkers) {
    const am = b.actMarkers.map(c.actMarkers).filter((x): x is number => x != null);
    board.actMarkers = [...new Set(am)].sort((x, y) => x - y);
  }
  if (view.templateStartSlot != null) {
    view = { ...view, templateStartSlot: c.f(view.templateStartSlot) };
  }
  let story = state.story;
  if (c.elements !== false) {
    story = {
      ...story,
      storyQuestions: remapArcList("sq", story.storyQuestions, c.f, loc),
      plantPayoffs: remapArcList("pp", story.plantPayoffs, c.f, loc),
      knowledgeItems: remapArcList("kn", story.knowledgeItems, c.f, loc),
    };
  }
  const notes =
    c.notes === "keep"
      ? state.notes
      : remapNotes(state.notes, c.f, state.activeId, c.notes ?? "unlink");
  return { ...state, board, view, story, notes };
}

/** Rebuilds the board in a new slot order (new index → old index) and carries every position. */
export function reorderSlots(
  state: PlannerState,
  map: readonly (number | null)[],
  carry: Omit<Carry, "f"> & { f?: SlotFn } = {},
): PlannerState {
  const loc = carry.loc ?? locatorOf(state);
  const moved = { ...state, board: reorderSlotArrays(state.board, map) };
  return carryPositions(moved, {
    trackKeys: null,
    markers: null,
    ...carry,
    f: carry.f ?? inverseMap(map),
    loc,
  });
}
