// Story markers: named, coloured flags that stand before a slot ("Day 1", "Next morning").
import type { PlannerState, StoryMarker } from "./boardTypes";
import { CHAPTER_PALETTE } from "./external";
import { displaySlotCount } from "./boardState";
import { pushUndo } from "./undo";

export const NEW_MARKER_LABEL = "Day 1";
export const DEFAULT_MARKER_COLOR = CHAPTER_PALETTE[0];

export const markerId = (now = Date.now()) => `m-${now}-${Math.random().toString(36).slice(2, 8)}`;

const withMarkers = (s: PlannerState, storyMarkers: StoryMarker[]): PlannerState => ({
  ...s,
  board: { ...s.board, storyMarkers },
});

/** Appends a new "Day 1" marker before `position`; returns its id so its label can open for editing. */
export function placeStoryMarker(
  s: PlannerState,
  position: number,
  color: string,
): { state: PlannerState; id: string } {
  const id = markerId();
  const m: StoryMarker = { id, label: NEW_MARKER_LABEL, color, position };
  return { state: withMarkers(s, [...s.board.storyMarkers, m]), id };
}

/** "Add at the end": a new marker after the last drawn cell. */
export const addStoryMarkerAtEnd = (s: PlannerState, color: string) =>
  placeStoryMarker(s, displaySlotCount(s.board), color);

export function moveStoryMarker(s: PlannerState, id: string, position: number): PlannerState {
  if (!s.board.storyMarkers.some((m) => m.id === id)) return s;
  return withMarkers(
    s,
    s.board.storyMarkers.map((m) => {
      if (m.id !== id) return m;
      const { stackPos: _gone, ...rest } = m;
      return { ...rest, position };
    }),
  );
}

function editMarker(s: PlannerState, id: string, patch: Partial<StoryMarker>): PlannerState {
  if (!s.board.storyMarkers.some((m) => m.id === id)) return s;
  return withMarkers(
    s,
    s.board.storyMarkers.map((m) => (m.id === id ? { ...m, ...patch } : m)),
  );
}

export const renameStoryMarker = (s: PlannerState, id: string, label: string) =>
  editMarker(s, id, { label });
export const recolourStoryMarker = (s: PlannerState, id: string, color: string) =>
  editMarker(s, id, { color });

/** Removes a marker; one undo step. */
export function removeStoryMarker(s: PlannerState, id: string): PlannerState {
  if (!s.board.storyMarkers.some((m) => m.id === id)) return s;
  const next = pushUndo(s);
  return withMarkers(
    next,
    next.board.storyMarkers.filter((m) => m.id !== id),
  );
}

/** The marker drag in progress: a new one from the marker tool, or an existing one by id. */
export interface MarkerDrag {
  placing: boolean;
  movingId: string | null;
}

/**
 * A drop of the marker tool or a dragged marker at a slot: moves the dragged marker there, or
 * places a new one. `editId` names a marker whose label should open for editing.
 */
export function dropStoryMarker(
  s: PlannerState,
  slot: number,
  drag: MarkerDrag,
  color: string,
): { state: PlannerState; editId: string | null } {
  if (drag.movingId) return { state: moveStoryMarker(s, drag.movingId, slot), editId: null };
  if (!drag.placing) return { state: s, editId: null };
  const r = placeStoryMarker(s, slot, color);
  return { state: r.state, editId: r.id };
}

/** Markers standing before slot i. */
export const markersAt = (markers: readonly StoryMarker[], i: number) =>
  markers.filter((m) => m.position === i);
