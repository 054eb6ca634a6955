// Keeping the shared store from filling up with other projects' data: the stores of the project
// being left, every per-project and per-board key of projects that are not open, and the photo
// keys of boards that are not in the project. Global keys are never touched.
import { IS_DESKTOP } from "../bridge/isDesktop";
import { removeMirror } from "./mirrorFiles";
import { allKeys, pageStore, removeKey } from "./store";
import { BOARD_PREFIX, HISTORY_KEY_PREFIX, PROJECT_PREFIX, StorageKeys } from "./storageKeys";

/** Prefixes of the keys `pruneStorageKeys` considers. */
export const PRUNED_PREFIXES: readonly string[] = [
  PROJECT_PREFIX.charProfiles,
  PROJECT_PREFIX.charNotes,
  PROJECT_PREFIX.locationProfiles,
  PROJECT_PREFIX.charPhotos,
  PROJECT_PREFIX.charBios,
  PROJECT_PREFIX.charFacts,
  PROJECT_PREFIX.charBackstory,
  PROJECT_PREFIX.extraChars,
  PROJECT_PREFIX.extraLocations,
  PROJECT_PREFIX.charOrder,
  PROJECT_PREFIX.charPillOrder,
  PROJECT_PREFIX.storyQuestions,
  PROJECT_PREFIX.cmmState,
  PROJECT_PREFIX.charRelTree,
  PROJECT_PREFIX.savedViews,
  PROJECT_PREFIX.plantPayoffs,
  PROJECT_PREFIX.charColors,
  PROJECT_PREFIX.projectValues,
  BOARD_PREFIX.slotPhotos,
  BOARD_PREFIX.stackPhotos,
  BOARD_PREFIX.trackOrder,
  HISTORY_KEY_PREFIX,
];

/** Drops every per-project and per-board key that belongs neither to project p nor its boards. */
export function pruneStorageKeys(p: string, boardIds: readonly string[], store = pageStore()) {
  const ids = boardIds.filter((id) => id);
  const doomed = allKeys(store).filter(
    (k) =>
      PRUNED_PREFIXES.some((pre) => k.startsWith(pre)) &&
      !(p && k.includes(p)) &&
      !ids.some((id) => k.includes(id)),
  );
  for (const k of doomed) removeKey(k, store);
}

/** Drops the photo keys of boards that are not listed; an empty list drops nothing. */
export function prunePhotoKeys(boardIds: readonly string[], store = pageStore()): void {
  if (boardIds.length === 0) return;
  const keep = new Set(boardIds);
  const prefixes = [BOARD_PREFIX.slotPhotos, BOARD_PREFIX.stackPhotos];
  const doomed = allKeys(store).filter((k) =>
    prefixes.some((pre) => k.startsWith(pre) && !keep.has(k.slice(pre.length))),
  );
  for (const k of doomed) removeKey(k, store);
}

const PROJECT_KEYS_CLEARED = [
  StorageKeys.charProfiles,
  StorageKeys.charNotes,
  StorageKeys.locationProfiles,
  StorageKeys.charPhotos,
  StorageKeys.charBios,
  StorageKeys.charFacts,
  StorageKeys.charBackstory,
  StorageKeys.extraChars,
  StorageKeys.extraLocations,
  StorageKeys.charOrder,
  StorageKeys.plantPayoffs,
  StorageKeys.cmmState,
  StorageKeys.charRelTree,
  StorageKeys.storyQuestions,
  StorageKeys.charColors,
  StorageKeys.projectValues,
];

/** Drops the stores of the project being left; its boards' revision histories end with it. */
export function clearProjectStores(p: string, boardIds: readonly string[], store = pageStore()) {
  if (!p) return;
  for (const key of PROJECT_KEYS_CLEARED) removeKey(key(p), store);
  for (const b of boardIds) {
    removeKey(StorageKeys.slotPhotos(b), store);
    removeKey(StorageKeys.stackPhotos(b), store);
    removeKey(StorageKeys.historyKey(p, b), store);
    if (IS_DESKTOP) removeMirror(StorageKeys.historyFile(p, b));
  }
}

/** The restore's sweep: `history_v1_` keys whose board (fourth "_" part) is not in the project. */
export function sweepHistoryKeys(boardIds: readonly string[], store = pageStore()): void {
  const keep = new Set(boardIds);
  const doomed = allKeys(store).filter(
    (k) => k.startsWith(HISTORY_KEY_PREFIX) && !keep.has(k.split("_")[3] ?? ""),
  );
  for (const k of doomed) removeKey(k, store);
}

/** The stores Start fresh leaves behind: the character and location records of the wiped project. */
const START_FRESH_KEYS = [
  StorageKeys.locationProfiles,
  StorageKeys.charProfiles,
  StorageKeys.charNotes,
  StorageKeys.charBios,
  StorageKeys.charFacts,
  StorageKeys.charBackstory,
  StorageKeys.cmmState,
  StorageKeys.charRelTree,
  StorageKeys.charPhotos,
];

/**
 * Removes those stores under the old project id and under the fresh board's id, so no record of
 * the wiped project comes back on the next load.
 */
export function clearStartFreshStores(
  projectId: string,
  boardId: string,
  store = pageStore(),
): void {
  for (const id of [projectId, boardId].filter((x) => x))
    for (const key of START_FRESH_KEYS) removeKey(key(id), store);
}
