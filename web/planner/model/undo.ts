// Undo: up to ten shallow snapshots of the active board and the story threads, newest last.
import type { PlannerState, UndoSnapshot } from "./boardTypes";
import { SLOT_FIELD_REGISTRY, type SlotFieldArrays } from "./slotFieldRegistry";
import { noteBoardId } from "./stickyNotes";
import { restoreLinks, type RemovedLink } from "@/story/model/profileLinks";

export const UNDO_DEPTH = 10;

export function takeSnapshot(state: PlannerState): UndoSnapshot {
  const b = state.board;
  const fields: Partial<SlotFieldArrays> = {};
  for (const f of SLOT_FIELD_REGISTRY)
    (fields as Record<string, unknown[]>)[f.name] = b[f.name].slice();
  return {
    slots: b.slots.slice(),
    stackSlots: b.stacks.slice(),
    fields,
    stickyNotes: state.notes.filter((n) => noteBoardId(n, state.activeId) === state.activeId),
    chapterSlotOrder: { ...b.chapterSlotOrder },
    chapterBeatOrder: { ...b.chapterBeatOrder },
    chapterOrder: b.chapterOrder.slice(),
    chapterColorMap: { ...b.chapterColorMap },
    storyQuestions: state.story.storyQuestions.slice(),
    plantPayoffs: state.story.plantPayoffs.slice(),
    knowledgeItems: state.story.knowledgeItems.slice(),
    collapsedChapters: state.view.collapsedChapters.slice(),
    trackHeights: { ...b.trackHeights },
    structureMarkers: b.structureMarkers.slice(),
    structureLabels: b.structureLabels.slice(),
    structureArc: b.structureArc,
    storyMarkers: b.storyMarkers.slice(),
    actMarkers: b.actMarkers.slice(),
    actLabels: b.actLabels ? b.actLabels.slice() : null,
    actZones: b.actZones.slice(),
    actZoneBoundaries: b.actZoneBoundaries.slice(),
    chapterActMap: { ...state.chapterActMap },
  };
}

/** Pushes one snapshot; the oldest goes when ten are held. */
export function pushUndo(state: PlannerState): PlannerState {
  const undo = [...state.undo, takeSnapshot(state)];
  while (undo.length > UNDO_DEPTH) undo.shift();
  return { ...state, undo };
}

/** Records profile links removed by the step whose snapshot is newest. */
export function noteRemovedLinks(state: PlannerState, links: RemovedLink[]): PlannerState {
  if (!links.length || !state.undo.length) return state;
  const undo = state.undo.slice();
  const top = undo[undo.length - 1];
  undo[undo.length - 1] = { ...top, removedLinks: [...(top.removedLinks ?? []), ...links] };
  return { ...state, undo };
}

export const canUndo = (state: PlannerState) => state.undo.length > 0;

/** Whether a keydown is the undo key for the board (Ctrl/Cmd+Z outside editable targets, no Shift). */
export function isUndoKey(e: {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  target?: unknown;
}): boolean {
  const t = e.target as { isContentEditable?: boolean; tagName?: string } | null | undefined;
  if (t && (t.isContentEditable || t.tagName === "INPUT" || t.tagName === "TEXTAREA")) return false;
  return (e.ctrlKey || e.metaKey) && !e.shiftKey && e.key.toLowerCase() === "z";
}

/**
 * Takes the newest snapshot back. A snapshot carrying a whole project is returned for the caller to
 * reload; board state is left as it is then.
 */
export function undo(state: PlannerState): { state: PlannerState; projectText?: string } {
  if (!state.undo.length) return { state };
  const snap = state.undo[state.undo.length - 1];
  const rest = state.undo.slice(0, -1);
  if (snap.project) return { state: { ...state, undo: rest }, projectText: snap.project };
  const board = { ...state.board, ...(snap.fields as SlotFieldArrays) };
  board.slots = snap.slots;
  board.stacks = snap.stackSlots;
  board.chapterSlotOrder = snap.chapterSlotOrder;
  board.chapterBeatOrder = snap.chapterBeatOrder;
  board.chapterOrder = snap.chapterOrder;
  board.chapterColorMap = snap.chapterColorMap;
  board.trackHeights = snap.trackHeights;
  board.structureMarkers = snap.structureMarkers;
  board.structureLabels = snap.structureLabels;
  board.structureArc = snap.structureArc;
  board.storyMarkers = snap.storyMarkers;
  board.actMarkers = snap.actMarkers;
  board.actLabels = snap.actLabels;
  board.actZones = snap.actZones;
  board.actZoneBoundaries = snap.actZoneBoundaries;
  const others = state.notes.filter((n) => noteBoardId(n, state.activeId) !== state.activeId);
  let story = {
    ...state.story,
    storyQuestions: snap.storyQuestions,
    plantPayoffs: snap.plantPayoffs,
    knowledgeItems: snap.knowledgeItems,
  };
  if (snap.removedLinks) story = restoreLinks(story, snap.removedLinks);
  return {
    state: {
      ...state,
      board,
      notes: [...others, ...snap.stickyNotes],
      story,
      chapterActMap: snap.chapterActMap,
      view: { ...state.view, collapsedChapters: snap.collapsedChapters },
      undo: rest,
    },
  };
}
