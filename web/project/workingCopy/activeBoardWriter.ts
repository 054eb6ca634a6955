// Writing the active board after every change of it (or of the sticky notes, the saved views or
// the active board id): the board list is stored at once, and held back 300 ms before it
// becomes the page's own list; a newer write restarts the wait, a save commits it at once.
import type { Board } from "../boardRecord";
import { saveBoardList } from "./saveBoardList";
import { boardWritable } from "./session";

export const BOARD_LIST_HOLD_MS = 300;

export interface ActiveBoardWriterHost {
  /** Marks the project dirty and notes the time of the change. */
  markDirty(): void;
  /** Counts one development change while writing-record tracking is on and no session runs. */
  countDevChange?(): void;
  /** The held-back list becomes the page's board list. */
  commit(boards: Board[], activeId: string): void;
}

export interface ActiveBoardWriter {
  /**
   * `boards` is the page's list with the active board's record rebuilt from the page and every
   * board's sticky notes recomputed. Returns false when the writer is idle (not loaded, a load
   * running, or no project open).
   */
  persist(boards: Board[], activeId: string): boolean;
  /** Commits a held-back list now (the save does this first); returns it, or null. */
  commitHeld(): { boards: Board[]; activeId: string } | null;
  /** The list waiting to be committed, if any. */
  held(): { boards: Board[]; activeId: string } | null;
  /** Drops the timer; a held list is committed first so nothing is left behind. */
  dispose(): void;
}

export function createActiveBoardWriter(host: ActiveBoardWriterHost): ActiveBoardWriter {
  let waiting: { boards: Board[]; activeId: string } | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;

  const commitHeld = () => {
    if (timer) clearTimeout(timer);
    timer = null;
    const w = waiting;
    waiting = null;
    if (w) host.commit(w.boards, w.activeId);
    return w;
  };

  return {
    persist(boards, activeId) {
      if (!boardWritable()) return false;
      host.markDirty();
      saveBoardList(boards, activeId);
      host.countDevChange?.();
      waiting = { boards, activeId };
      if (timer) clearTimeout(timer);
      timer = setTimeout(commitHeld, BOARD_LIST_HOLD_MS);
      return true;
    },
    commitHeld,
    held: () => waiting,
    dispose: () => {
      commitHeld();
    },
  };
}
