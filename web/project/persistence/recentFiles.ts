// The recent-files list: newest first, one entry per path, at most twelve, kept in an app-data
// file; and the summary of a project text shown beside each entry on the welcome screen.
import {
  nativeFileModifiedMs,
  nativePathExists,
  nativeReadFileAtPath,
  nativeReadJson,
  nativeWriteJson,
} from "../bridge/desktopBridge";
import { lastSegment } from "../bridge/pathNames";
import { isPlainObject } from "../plainObject";
import { runInSlices, type Slicer } from "./workSlices";

export const RECENT_FILES_FILE = "qx-recent-files-v1.json";
export const RECENT_LIMIT = 12;
const CHAPTER_CARD = -2;

export interface RecentMeta {
  tracks: number;
  chapters: number;
  scenes: number;
  words: number;
}

export interface RecentFile {
  path: string;
  name: string;
  savedAt: string;
  meta?: RecentMeta;
}

type Obj = Record<string, unknown>;

export function noteWords(html: unknown): number {
  if (typeof html !== "string") return 0;
  const text = html.replace(/<[^>]*>/g, " ").replace(/&[^;\s]{1,8};/g, " ");
  // The runs between white space, counted without making a list of them: a whole project's
  // words are counted after each open and save.
  const run = /\S+/g;
  let n = 0;
  while (run.test(text)) n++;
  return n;
}

/** The summary of a project document or its text; undefined when it holds no boards. */
export function recentMetaOf(project: unknown): RecentMeta | undefined {
  const counting = metaCounting(project);
  if (!counting) return undefined;
  while (!counting.steps.next().done);
  return counting.meta;
}

/** The same summary, counted in slices between which the page gets its turn. */
export async function recentMetaInSlices(
  project: unknown,
  slicer: Slicer,
): Promise<RecentMeta | undefined> {
  const counting = metaCounting(project);
  if (!counting) return undefined;
  await runInSlices(counting.steps, slicer);
  return counting.meta;
}

// The words of each note at the last count, by its text: a count after a save reads again only
// the notes that changed since, and makes no copies of the others.
let lastCounts = new Map<string, number>();

/** The summary's counts, filled in one note at a time as `steps` runs. */
function metaCounting(project: unknown): { meta: RecentMeta; steps: Iterator<void> } | null {
  let doc = project;
  if (typeof doc === "string") {
    try {
      doc = JSON.parse(doc);
    } catch {
      return null;
    }
  }
  if (!isPlainObject(doc) || !Array.isArray(doc.planners) || doc.planners.length === 0) return null;
  const boards: unknown[] = doc.planners;
  const meta: RecentMeta = { tracks: boards.length, chapters: 0, scenes: 0, words: 0 };
  const counts = new Map<string, number>();
  const words = (note: unknown) => {
    if (typeof note !== "string") return 0;
    let n = counts.get(note) ?? lastCounts.get(note);
    if (n === undefined) n = noteWords(note);
    counts.set(note, n);
    return n;
  };
  function* steps(): Generator<void> {
    for (const b of boards) {
      if (!isPlainObject(b)) continue;
      for (const id of Array.isArray(b.slotIds) ? b.slotIds : []) {
        if (id === CHAPTER_CARD) meta.chapters++;
        else if (id != null) meta.scenes++;
      }
      for (const stack of Array.isArray(b.slotStacks) ? b.slotStacks : []) {
        if (Array.isArray(stack)) meta.scenes += stack.length;
      }
      for (const n of Array.isArray(b.notes) ? b.notes : []) {
        meta.words += words(n);
        yield;
      }
      for (const list of Array.isArray(b.stackNotes) ? b.stackNotes : []) {
        if (!Array.isArray(list)) continue;
        for (const n of list) {
          meta.words += words(n);
          yield;
        }
      }
    }
    lastCounts = counts;
  }
  return { meta, steps: steps() };
}

/** The list with `path` moved to the top as a fresh entry; an old summary is kept when none is given. */
export function withRecentFile(
  list: readonly RecentFile[],
  path: string,
  name?: string | null,
  meta?: RecentMeta,
  now: Date = new Date(),
): RecentFile[] {
  const old = list.find((e) => e.path === path);
  const entry: RecentFile = {
    path,
    name: name || lastSegment(path),
    savedAt: now.toISOString(),
  };
  const m = meta ?? old?.meta;
  if (m) entry.meta = m;
  return [entry, ...list.filter((e) => e.path !== path)].slice(0, RECENT_LIMIT);
}

export const withoutRecentFile = (list: readonly RecentFile[], path: string): RecentFile[] =>
  list.filter((e) => e.path !== path);

/** Entries of the stored value that carry a text path; anything else reads as an empty list. */
export function parseRecentFiles(value: unknown): RecentFile[] {
  if (!Array.isArray(value)) return [];
  return value
    .filter((e): e is Obj => isPlainObject(e) && typeof e.path === "string")
    .map((e) => e as unknown as RecentFile);
}

export const readRecentFiles = async (): Promise<RecentFile[]> =>
  parseRecentFiles(await nativeReadJson(RECENT_FILES_FILE));

export const writeRecentFiles = (list: readonly RecentFile[]): Promise<boolean> =>
  nativeWriteJson(RECENT_FILES_FILE, list);

const STALE_AFTER_MS = 1000;

/**
 * Fills in missing summaries and renews those of files changed by another program since they
 * were listed. Missing files stay listed and are reported apart.
 */
export async function refreshRecentMeta(
  list: readonly RecentFile[],
): Promise<{ list: RecentFile[]; missing: Set<string>; changed: boolean }> {
  const missing = new Set<string>();
  let changed = false;
  const out: RecentFile[] = [];
  for (const entry of list) {
    if (!(await nativePathExists(entry.path))) {
      missing.add(entry.path);
      out.push(entry);
      continue;
    }
    let stale = false;
    if (entry.meta && entry.savedAt) {
      const mtime = await nativeFileModifiedMs(entry.path);
      const saved = Date.parse(entry.savedAt);
      stale = mtime != null && Number.isFinite(saved) && mtime > saved + STALE_AFTER_MS;
    }
    if (entry.meta && !stale) {
      out.push(entry);
      continue;
    }
    const read = await nativeReadFileAtPath(entry.path);
    const meta = read && !read.tooLargeBytes ? recentMetaOf(read.content) : undefined;
    if (!meta) {
      out.push(entry);
      continue;
    }
    const next: RecentFile = { ...entry, meta };
    if (stale) {
      const mtime = await nativeFileModifiedMs(entry.path);
      if (mtime != null) next.savedAt = new Date(mtime).toISOString();
    }
    out.push(next);
    changed = true;
  }
  return { list: out, missing, changed };
}
