// The shared core of the persistence controller: its state, the save queue, the clock, the
// dirty flag and the save indicator. The other parts of the controller are built on it.
import { createSaveQueue, type SaveQueue } from "./saveQueue";
import { createStore, type Store } from "./store";
import {
  initialPersistenceState,
  type PersistenceState,
  type SaveStatus,
} from "./persistenceState";
import type { PersistenceHost } from "./persistenceHost";
import { createSlicer, PART_CHARS, SLICE_MS, type Slicer } from "./workSlices";

export const DIRTY_RESET_MS = 600;
/** However long a load's own changes keep coming, the reset waits no longer than this. */
export const DIRTY_SETTLE_CAP_MS = 4000;
export const INDICATOR_HIDE_MS = 2500;

export interface Core {
  store: Store<PersistenceState>;
  host: PersistenceHost;
  queue: SaveQueue;
  now(): number;
  /** A new clock for one save's work on the page's thread (see `workSlices`). */
  slicer(): Slicer;
  /** The length of the parts a saved text is handed to the shell in. */
  partChars: number;
  /** A project change: dirty, stamped now, unless no project is open. */
  noteChange(): void;
  /** Beat-writer typing moves the stamp without touching `dirty`. */
  onEditActivity(): void;
  /** Clears `dirty` only if nothing changed after the stamp was taken. */
  markSaved(stamp: number): void;
  /**
   * Clears `dirty` once the state changes of a load have settled: 600 ms after the last of them,
   * at most a few seconds after the load; a new call restarts it.
   */
  armDirtyReset(): void;
  cancelDirtyReset(): void;
  setStatus(status: SaveStatus): void;
  showSaveIndicator(stay: boolean): void;
  dispose(): void;
}

export function createCore(
  host: PersistenceHost,
  now: () => number = () => Date.now(),
  sliceMs = SLICE_MS,
  partChars = PART_CHARS,
): Core {
  const store = createStore(initialPersistenceState());
  let dirtyReset: ReturnType<typeof setTimeout> | null = null;
  let settleUntil = 0;
  let hideTimer: ReturnType<typeof setTimeout> | null = null;

  const cancelDirtyReset = () => {
    if (dirtyReset) clearTimeout(dirtyReset);
    dirtyReset = null;
  };
  const scheduleDirtyReset = () => {
    if (dirtyReset) clearTimeout(dirtyReset);
    dirtyReset = setTimeout(() => {
      dirtyReset = null;
      store.set({ dirty: false });
    }, DIRTY_RESET_MS);
  };
  const showSaveIndicator = (stay: boolean) => {
    if (hideTimer) clearTimeout(hideTimer);
    hideTimer = null;
    store.set({ indicatorVisible: true });
    if (!stay) {
      hideTimer = setTimeout(() => {
        hideTimer = null;
        store.set({ indicatorVisible: false });
      }, INDICATOR_HIDE_MS);
    }
  };

  // Each change gets a later stamp than the one before, even within one millisecond, so a save
  // never mistakes an edit made while it ran for the text it wrote.
  const nextStamp = () => Math.max(now(), store.get().lastChangeAt + 1);

  return {
    store,
    host,
    queue: createSaveQueue(),
    now,
    slicer: () => createSlicer(sliceMs),
    partChars,
    noteChange() {
      if (store.get().closed) return;
      store.set({ dirty: true, lastChangeAt: nextStamp() });
      // A load's own follow-up changes (anchors filled in, defaults written) can land after the
      // first quiet spell on a busy machine: while they keep coming the reset waits for them.
      if (dirtyReset && now() < settleUntil) scheduleDirtyReset();
    },
    onEditActivity() {
      // The writer is typing: what changes now is the writer's, never cleared as the load's.
      settleUntil = 0;
      cancelDirtyReset();
      store.set({ lastChangeAt: nextStamp() });
    },
    markSaved(stamp) {
      if (store.get().lastChangeAt === stamp) store.set({ dirty: false });
    },
    armDirtyReset() {
      settleUntil = now() + DIRTY_SETTLE_CAP_MS;
      scheduleDirtyReset();
    },
    cancelDirtyReset,
    setStatus(status) {
      store.set({ saveStatus: status });
      showSaveIndicator(status !== "saved");
    },
    showSaveIndicator,
    dispose() {
      cancelDirtyReset();
      if (hideTimer) clearTimeout(hideTimer);
      hideTimer = null;
    },
  };
}
