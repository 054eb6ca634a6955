// Reading the project-level values of a document or of their stored copy: each value that is
// missing or not of its kind takes its default, everything else is taken as it stands.
import type { OwnedRecord } from "./boardRecord";
import { isPlainObject } from "./plainObject";
import type { ProjectValues, SharedCopy } from "./projectFileTypes";

type Obj = Record<string, unknown>;

const list = (v: unknown): OwnedRecord[] => (Array.isArray(v) ? (v as OwnedRecord[]) : []);

function readSharedCopy(v: unknown): SharedCopy | null {
  if (!isPlainObject(v) || !Array.isArray(v.removed)) return null;
  return { at: typeof v.at === "string" ? v.at : "", removed: v.removed.map(String) };
}

const READERS: { [K in keyof ProjectValues]: (v: unknown) => ProjectValues[K] } = {
  chapterActMap: (v) => (isPlainObject(v) ? (v as Record<string, string>) : {}),
  storyDateZones: list,
  writingRecord: (v) => (isPlainObject(v) ? v : null),
  trackWritingRecord: (v) => v === true,
  savedViews: list,
  defaultViewId: (v) => (typeof v === "string" ? v : null),
  exportSnapshots: list,
  sharedCopy: readSharedCopy,
};

/** Every project value, once: a value of `ProjectValues` without its reader does not compile. */
export const PROJECT_VALUE_KEYS = Object.keys(READERS) as (keyof ProjectValues)[];

export function readProjectValues(raw: Obj): ProjectValues {
  const out = {} as Record<keyof ProjectValues, unknown>;
  for (const k of PROJECT_VALUE_KEYS) out[k] = READERS[k](raw[k]);
  return out as unknown as ProjectValues;
}

export const emptyProjectValues = (): ProjectValues => readProjectValues({});

/** The project values of a larger record (an installed or loaded project). */
export function pickProjectValues(from: ProjectValues): ProjectValues {
  const out = {} as Record<keyof ProjectValues, unknown>;
  for (const k of PROJECT_VALUE_KEYS) out[k] = from[k];
  return out as unknown as ProjectValues;
}

/**
 * The views older projects kept per board: each view takes its board's id and name where it
 * lacks them, and the first board's default view id found is the project's.
 */
export function savedViewsOfBoards(
  boards: readonly object[],
): Pick<ProjectValues, "savedViews" | "defaultViewId"> {
  const savedViews: OwnedRecord[] = [];
  let defaultViewId: string | null = null;
  for (const b of boards as Obj[]) {
    for (const v of list(b.savedViews)) {
      if (!isPlainObject(v)) continue;
      savedViews.push({ ...v, boardId: v.boardId ?? b.id, boardName: v.boardName ?? b.name });
    }
    if (defaultViewId === null && typeof b.defaultViewId === "string" && b.defaultViewId)
      defaultViewId = b.defaultViewId;
  }
  return { savedViews, defaultViewId };
}
