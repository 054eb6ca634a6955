// The page's loading flags, kept here because they gate every writer of the working copy and
// because the first-mount rule must outlive the planner page: only a full start of the program
// shows the start screen regardless of the working copy.

export interface SessionFlags {
  /** The writers may run: set at the end of the first install or restore after a mount. */
  loaded: boolean;
  /** A load or new project is being installed: the active-board writer stays idle. */
  loading: boolean;
  /** No project is open. */
  startScreen: boolean;
  /** Shown while a file's project is installed and while the restore fetches cards. */
  overlay: boolean;
}

let flags: SessionFlags = { loaded: false, loading: false, startScreen: false, overlay: false };
let mountedBefore = false;
let projectId = "";
let boardIdsLost: string[] = [];
const listeners = new Set<() => void>();

export const sessionFlags = (): SessionFlags => flags;

export function setSessionFlags(patch: Partial<SessionFlags>): void {
  const next = { ...flags, ...patch };
  if (
    next.loaded === flags.loaded &&
    next.loading === flags.loading &&
    next.startScreen === flags.startScreen &&
    next.overlay === flags.overlay
  )
    return;
  flags = next;
  for (const l of [...listeners]) l();
}

/** For useSyncExternalStore: called after every change of the flags. */
export function subscribeSession(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** True exactly once per run of the program: on the first mount of the planner page. */
export function takeFirstMount(): boolean {
  const first = !mountedBefore;
  mountedBefore = true;
  return first;
}

/** The open project's id (its first board's id when loaded or created); "" when none. */
export const currentProjectId = (): string => projectId;
export const setCurrentProjectId = (id: string): void => {
  projectId = id;
};

/**
 * Boards restored without their beat texts (their text files were missing on the desktop).
 * Autosave must not write the project while any are listed: the project file still has them.
 */
export const boardsMissingTexts = (): readonly string[] => boardIdsLost;
export const setBoardsMissingTexts = (ids: string[]): void => {
  boardIdsLost = ids;
};
export const mayAutosave = (): boolean => boardIdsLost.length === 0;

/** The writers of per-project and per-board stores run only while this holds. */
export const storesWritable = (): boolean => flags.loaded && !flags.loading && !!projectId;

/** The active-board writer runs only while this holds. */
export const boardWritable = (): boolean => flags.loaded && !flags.loading && !flags.startScreen;

/** Back to the state of a fresh start (tests). */
export function resetSession(): void {
  flags = { loaded: false, loading: false, startScreen: false, overlay: false };
  mountedBefore = false;
  projectId = "";
  boardIdsLost = [];
}
