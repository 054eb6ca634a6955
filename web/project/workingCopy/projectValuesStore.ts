// The working copy of the project-level values (date zones, saved views, the writing record,
// export snapshots, the shared-copy marker, the chapter-to-act map): written under the open
// project's id whenever one changes, once the project is loaded, and read back by the restore.
// Saved views keep their own key and mirror file; the other values share one key.
import { IS_DESKTOP } from "../bridge/isDesktop";
import { isPlainObject } from "../plainObject";
import type { ProjectValues } from "../projectFileTypes";
import {
  emptyProjectValues,
  PROJECT_VALUE_KEYS,
  readProjectValues,
  savedViewsOfBoards,
} from "../projectValues";
import { isSafeId } from "../safeIds";
import { saveSavedViews } from "./globalStores";
import { readMirror } from "./mirrorFiles";
import { currentProjectId, storesWritable } from "./session";
import { readJsonKey, writeJsonKey } from "./store";
import { mirrorFileOf, StorageKeys } from "./storageKeys";

const VIEW_KEYS: ReadonlySet<keyof ProjectValues> = new Set(["savedViews", "defaultViewId"]);

let baseline: { projectId: string; values: ProjectValues | null } = {
  projectId: "",
  values: null,
};

const changed = (a: ProjectValues | null, b: ProjectValues, keys: (keyof ProjectValues)[]) =>
  !a || keys.some((k) => a[k] !== b[k]);

/** Writes the stores of project p whose values differ from `prev` (all of them without it). */
export function saveProjectValues(p: string, values: ProjectValues, prev: ProjectValues | null) {
  if (!isSafeId(p)) return;
  const own = PROJECT_VALUE_KEYS.filter((k) => !VIEW_KEYS.has(k));
  if (changed(prev, values, own))
    writeJsonKey(StorageKeys.projectValues(p), Object.fromEntries(own.map((k) => [k, values[k]])));
  if (changed(prev, values, [...VIEW_KEYS]))
    saveSavedViews(p, { views: values.savedViews, defaultViewId: values.defaultViewId });
}

/** Takes the given values as already stored for project p. */
export function primeProjectValues(p: string, values: ProjectValues): void {
  baseline = { projectId: p, values };
}

/** Writes what changed since the last call; idle until the project is loaded. */
export function persistProjectValues(values: ProjectValues): void {
  const p = currentProjectId();
  if (!storesWritable() || !isSafeId(p)) return;
  if (baseline.projectId === p) saveProjectValues(p, values, baseline.values);
  baseline = { projectId: p, values };
}

/**
 * The restore's read: the values key, and saved views from their key, else their file, else
 * the lists older projects kept in the board records. An unreadable key counts as none.
 */
export async function restoreProjectValues(
  p: string,
  boards: readonly object[] = [],
): Promise<ProjectValues> {
  if (!isSafeId(p)) return emptyProjectValues();
  const stored = readJsonKey(StorageKeys.projectValues(p));
  const viewsKey = StorageKeys.savedViews(p);
  let views = readJsonKey(viewsKey);
  if (!isPlainObject(views) && IS_DESKTOP)
    views = await readMirror(mirrorFileOf(viewsKey), "object");
  const own = isPlainObject(views)
    ? { savedViews: views.views, defaultViewId: views.defaultViewId }
    : savedViewsOfBoards(boards);
  return readProjectValues({ ...(isPlainObject(stored) ? stored : {}), ...own });
}

/** Forgets what was written (tests; a fresh start). */
export function resetProjectValuesWriter(): void {
  baseline = { projectId: "", values: null };
}
