// Working-copy values that are not per project: the recently active boards, the favourite
// order, the Chapters view flag and the Close Project marker; plus the two per-board and
// per-project stores the board model writes (track order, saved views).
import { IS_DESKTOP } from "../bridge/isDesktop";
import { isSafeId } from "../safeIds";
import { writeMirror } from "./mirrorFiles";
import { readKey, readStored, removeKey, writeJsonKey, writeKey } from "./store";
import {
  CHAPTER_VIEW_KEY,
  FAV_ORDER_KEY,
  mirrorFileOf,
  PROJECT_CLOSED_KEY,
  RECENTS_KEY,
  StorageKeys,
} from "./storageKeys";

export const RECENTS_LIMIT = 8;

/** Moves a newly active board to the front of `qx-recents-v1`, at most eight entries. */
export function noteActiveBoard(boardId: string): void {
  if (!boardId) return;
  const list = readStored<unknown[]>(RECENTS_KEY, "list", () => []).filter(
    (x): x is string => typeof x === "string" && x !== boardId,
  );
  writeJsonKey(RECENTS_KEY, [boardId, ...list].slice(0, RECENTS_LIMIT));
}

export const readRecentBoards = (): string[] =>
  readStored<unknown[]>(RECENTS_KEY, "list", () => []).filter(
    (x): x is string => typeof x === "string",
  );

/** Storage errors are ignored. */
export function saveFavouriteOrder(ids: readonly number[]): void {
  writeJsonKey(FAV_ORDER_KEY, ids);
}

export const readFavouriteOrder = (): number[] =>
  readStored<unknown[]>(FAV_ORDER_KEY, "list", () => []).filter(
    (x): x is number => typeof x === "number",
  );

/** Only a switch between the board and the Chapters view writes this, never a mount. */
export function saveChapterView(on: boolean): void {
  writeKey(CHAPTER_VIEW_KEY, on ? "1" : "0");
}

export const readChapterView = (): boolean => readKey(CHAPTER_VIEW_KEY) === "1";

export const isProjectClosed = (): boolean => readKey(PROJECT_CLOSED_KEY) === "1";
export const markProjectClosed = (): void => void writeKey(PROJECT_CLOSED_KEY, "1");
export const clearProjectClosed = (): void => removeKey(PROJECT_CLOSED_KEY);

/** A board's track order: key and, on the desktop, its mirror file. */
export function saveTrackOrder(boardId: string, order: readonly string[]): void {
  if (!isSafeId(boardId)) return;
  const key = StorageKeys.trackOrder(boardId);
  writeJsonKey(key, order);
  if (IS_DESKTOP) writeMirror(mirrorFileOf(key), order);
}

/** A board's track order as the working copy keeps it; [] when none is stored. */
export const readTrackOrder = (boardId: string): string[] =>
  isSafeId(boardId)
    ? readStored<unknown[]>(StorageKeys.trackOrder(boardId), "list", () => []).filter(
        (x): x is string => typeof x === "string",
      )
    : [];

export interface StoredSavedViews {
  views: unknown[];
  defaultViewId: string | null;
}

/** The project's saved views: key and, on the desktop, its mirror file. */
export function saveSavedViews(projectId: string, value: StoredSavedViews): void {
  if (!isSafeId(projectId)) return;
  const key = StorageKeys.savedViews(projectId);
  writeJsonKey(key, value);
  if (IS_DESKTOP) writeMirror(mirrorFileOf(key), value);
}
