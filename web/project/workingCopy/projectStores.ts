// The per-project stores of the working copy (characters, locations, story threads, matrix,
// character map, character order), written under the open project's id whenever a value
// changes, once the project is loaded. Loads and restores write or read them themselves and
// then prime the writer, so their own values are not written twice.
import { emptyStoryRecords, type StoryRecords } from "@/story/model/records";
import { IS_DESKTOP } from "../bridge/isDesktop";
import { isSafeId } from "../safeIds";
import { debouncedStoreWrite, flushDebouncedWrites } from "./debouncedStoreWrite";
import { charPhotoCache } from "./memoryCaches";
import { writeMirror } from "./mirrorFiles";
import { currentProjectId, storesWritable } from "./session";
import { readStored, removeKey, writeJsonKey } from "./store";
import { mirrorFileOf, StorageKeys } from "./storageKeys";

type StoreName = keyof StoryRecords;

/** Stores written 800 ms after their last edit; the others at every change. */
const DEBOUNCED: ReadonlySet<StoreName> = new Set([
  "charProfiles",
  "charNotes",
  "charBios",
  "charFacts",
  "charBackstory",
  "locationProfiles",
]);

/** The key each store lives under. */
const KEY_OF: Record<StoreName, (p: string) => string> = {
  charProfiles: StorageKeys.charProfiles,
  charColors: StorageKeys.charColors,
  charNotes: StorageKeys.charNotes,
  locationProfiles: StorageKeys.locationProfiles,
  charBios: StorageKeys.charBios,
  charFacts: StorageKeys.charFacts,
  charBackstory: StorageKeys.charBackstory,
  charPhotos: StorageKeys.charPhotos,
  extraChars: StorageKeys.extraChars,
  extraLocations: StorageKeys.extraLocations,
  storyQuestions: StorageKeys.storyQuestions,
  plantPayoffs: StorageKeys.plantPayoffs,
  knowledgeItems: StorageKeys.knowledgeItems,
  cmmState: StorageKeys.cmmState,
  charRelTree: StorageKeys.charRelTree,
  charOrder: StorageKeys.charOrder,
  charPillOrder: StorageKeys.charPillOrder,
};

let baseline: { projectId: string; story: Partial<StoryRecords> } = { projectId: "", story: {} };

/** Character photos: memory cache and mirror file on the desktop, else the store. */
export function saveCharPhotos(p: string, photos: Record<string, string>): void {
  if (!isSafeId(p)) return;
  if (IS_DESKTOP) {
    charPhotoCache.set(p, photos);
    writeMirror(mirrorFileOf(StorageKeys.charPhotos(p)), photos);
  } else writeJsonKey(StorageKeys.charPhotos(p), photos);
}

function writeStore(p: string, name: StoreName, value: unknown): void {
  if (name === "charPhotos") return saveCharPhotos(p, value as Record<string, string>);
  const key = KEY_OF[name];
  if (DEBOUNCED.has(name)) debouncedStoreWrite(key(p), value);
  else writeJsonKey(key(p), value);
}

/** Read afresh at every load: the character order starts alphabetical, the pill order empty. */
const RESET_AT_LOAD: ReadonlySet<StoreName> = new Set(["charOrder", "charPillOrder"]);

/**
 * A load's writes of every store of project p: the order stores are removed, knowledge items
 * written only when there are any, character photos to their cache and file on the desktop.
 */
export function installProjectStores(p: string, story: StoryRecords): void {
  if (!isSafeId(p)) return;
  for (const name of Object.keys(KEY_OF) as StoreName[]) {
    const key = KEY_OF[name](p);
    if (RESET_AT_LOAD.has(name) || name === "knowledgeItems") removeKey(key);
    if (RESET_AT_LOAD.has(name) || (name === "knowledgeItems" && !story.knowledgeItems.length))
      continue;
    writeJsonKey(key, story[name]);
    if (name === "charPhotos" && IS_DESKTOP) saveCharPhotos(p, story.charPhotos);
  }
  if (IS_DESKTOP)
    writeMirror(mirrorFileOf(StorageKeys.locationProfiles(p)), story.locationProfiles);
}

/** The restore's read of every store of project p; a missing or damaged one is its default. */
export function readProjectStores(p: string): StoryRecords {
  const d = emptyStoryRecords();
  const out = { ...d } as Record<StoreName, unknown>;
  for (const name of Object.keys(KEY_OF) as StoreName[]) {
    const dflt = d[name];
    out[name] = readStored(KEY_OF[name](p), Array.isArray(dflt) ? "list" : "object", () => dflt);
  }
  return out as unknown as StoryRecords;
}

/** Takes the given values as already stored for project p. */
export function primeProjectStores(p: string, story: Partial<StoryRecords>): void {
  baseline = { projectId: p, story: { ...story } };
}

/** Writes every store whose value changed since the last call; idle until the project is loaded. */
export function persistProjectStores(story: StoryRecords): void {
  const p = currentProjectId();
  if (!storesWritable() || !isSafeId(p)) return;
  if (baseline.projectId !== p) {
    primeProjectStores(p, story);
    return;
  }
  const prev = baseline.story;
  for (const name of Object.keys(KEY_OF) as StoreName[]) {
    if (prev[name] === story[name]) continue;
    writeStore(p, name, story[name]);
  }
  baseline = { projectId: p, story: { ...story } };
}

/**
 * Page unload and unmount: pending debounced writes land now, then location profiles go to
 * their key and file, character profiles and notes to their keys, and non-empty story-thread
 * lists to theirs.
 */
export function flushProjectStores(story: StoryRecords, p = currentProjectId()): void {
  flushDebouncedWrites();
  if (!isSafeId(p)) return;
  writeJsonKey(StorageKeys.locationProfiles(p), story.locationProfiles);
  if (IS_DESKTOP)
    writeMirror(mirrorFileOf(StorageKeys.locationProfiles(p)), story.locationProfiles);
  writeJsonKey(StorageKeys.charProfiles(p), story.charProfiles);
  writeJsonKey(StorageKeys.charNotes(p), story.charNotes);
  if (story.storyQuestions.length)
    writeJsonKey(StorageKeys.storyQuestions(p), story.storyQuestions);
  if (story.plantPayoffs.length) writeJsonKey(StorageKeys.plantPayoffs(p), story.plantPayoffs);
  if (story.knowledgeItems.length)
    writeJsonKey(StorageKeys.knowledgeItems(p), story.knowledgeItems);
}

/** Forgets what was written (tests; a fresh start). */
export function resetProjectStoreWriter(): void {
  baseline = { projectId: "", story: {} };
}
