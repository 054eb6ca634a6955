// Boards of the built-in example stories ("demo-<story>-<role>"). Their stacked beat texts and
// beat descriptions can be read back from the story itself, so the board list may leave them
// out, but only when they are still exactly the story's: a writer's own edits, and boards whose
// story is unknown, keep theirs.
import type { Board } from "../boardRecord";

export type ExampleBoardLookup = (boardId: string) => Board | null;

let lookup: ExampleBoardLookup = () => null;

/** Installed by the example stories: the built-in board with that id, or null. */
export function setExampleBoardLookup(fn: ExampleBoardLookup | null): void {
  lookup = fn ?? (() => null);
  sameMap = new WeakMap();
}

export const isExampleBoardId = (id: unknown): boolean =>
  typeof id === "string" && id.startsWith("demo-");

export function builtInBoard(id: string): Board | null {
  if (!isExampleBoardId(id)) return null;
  try {
    return lookup(id);
  } catch {
    return null;
  }
}

// Comparison results per list object; page lists are replaced, never changed in place.
let sameMap = new WeakMap<object, boolean>();

const json = (v: unknown) => JSON.stringify(v ?? null);

/** True when the board's list equals the built-in story's, so it may be read back from there. */
export function matchesBuiltIn(board: Board, key: "stackNotes" | "beatDescs"): boolean {
  const own = board[key];
  if (own == null) return false;
  const hit = sameMap.get(own);
  if (hit !== undefined) return hit;
  const ref = builtInBoard(board.id);
  const same = !!ref && json(ref[key]) === json(own);
  sameMap.set(own, same);
  return same;
}
