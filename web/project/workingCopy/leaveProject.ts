// Leaving the open project's working copy: before a new project or an example story replaces
// it, and on Close Project. Legacy beat snapshots are addressed by slot only, so they go with
// the project they came from.
import { LEGACY_SNAPSHOT_PREFIX } from "../safeIds";
import { cancelDebouncedWrites } from "./debouncedStoreWrite";
import { markProjectClosed } from "./globalStores";
import { clearProjectStores, pruneStorageKeys } from "./keyCleanup";
import { setBoardsMissingTexts, setCurrentProjectId, setSessionFlags } from "./session";
import { allKeys, removeKey } from "./store";
import { BOARD_LIST_KEY } from "./storageKeys";

export function clearLegacySnapshots(): void {
  for (const k of allKeys()) if (k.startsWith(LEGACY_SNAPSHOT_PREFIX)) removeKey(k);
}

/** The stores of project p and its boards go; its pending writes are dropped. */
export function leaveProjectStores(p: string, boardIds: readonly string[]): void {
  cancelDebouncedWrites();
  clearProjectStores(p, boardIds);
  clearLegacySnapshots();
}

/** Close Project: no board list, the closed marker, and no per-project key of any project. */
export function closeWorkingCopy(p: string, boardIds: readonly string[]): void {
  leaveProjectStores(p, boardIds);
  removeKey(BOARD_LIST_KEY);
  markProjectClosed();
  pruneStorageKeys("", []);
  setCurrentProjectId("");
  setBoardsMissingTexts([]);
  setSessionFlags({ startScreen: true });
}
