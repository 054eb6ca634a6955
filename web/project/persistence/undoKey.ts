// The undo key: Ctrl/Cmd+Z outside text fields takes back the board model's newest snapshot.
// A snapshot that carries the whole project (Clear All) reloads it in place.
import type { PlannerState } from "@/planner/model/boardTypes";
import { isUndoKey, undo } from "@/planner/model/undo";

export interface UndoKeyTarget {
  getState(): PlannerState | null;
  setState(next: PlannerState): void;
  loadProjectTextInPlace(text: string): void | Promise<void>;
}

/**
 * Handles one keydown; true when it undid a step (the event is then consumed). A press some
 * view already took for its own undo (the character map) is left to that view.
 */
export function handleUndoKey(e: KeyboardEvent, t: UndoKeyTarget): boolean {
  if (e.defaultPrevented || !isUndoKey(e)) return false;
  const state = t.getState();
  if (!state || state.undo.length === 0) return false;
  e.preventDefault();
  const result = undo(state);
  t.setState(result.state);
  if (result.projectText) void t.loadProjectTextInPlace(result.projectText);
  return true;
}
