// Where a beat's versions live: an app-data file per beat on the desktop, a storage key in the
// browser, and an in-memory cache of the last list saved in this run (read by the project save).
import { isSafeId, isLegacySnapshotKey, LEGACY_SNAPSHOT_PREFIX } from "@/project/safeIds";
import { IS_DESKTOP } from "@/project/bridge/isDesktop";
import { nativeReadJson, nativeWriteJson } from "@/project/bridge/desktopBridge";
import { pageStore as storage } from "@/project/workingCopy/store";
import { normaliseSnapshotList, type BeatSnapshot } from "./beatSnapshot";

export const beatSnapshotCache = new Map<string, BeatSnapshot[]>();

/** The app-data file of a beat's list, or null when the id could not safely name a file. */
export function snapshotFileName(beatId: string | null | undefined): string | null {
  return isSafeId(beatId) ? `qx-beat-snaps-v1-${beatId}.json` : null;
}

/** The browser key of a beat's list, or null for an unsafe id. */
export function snapshotStorageKey(beatId: string | null | undefined): string | null {
  return isSafeId(beatId) ? `kw:snapv2:${beatId}` : null;
}

/** The older per-position key: "kw:snap:<slot>:<stack>", each "x" when absent. */
export function legacySnapshotKey(
  slotIdx?: number | null,
  stackIdx?: number | null,
): string | null {
  const part = (n: number | null | undefined) =>
    typeof n === "number" && Number.isInteger(n) && n >= 0 ? String(n) : "x";
  const key = `${LEGACY_SNAPSHOT_PREFIX}${part(slotIdx)}:${part(stackIdx)}`;
  return isLegacySnapshotKey(key) ? key : null;
}

function readKey(key: string | null): BeatSnapshot[] {
  if (!key) return [];
  try {
    const raw = storage()?.getItem(key);
    return raw ? normaliseSnapshotList(JSON.parse(raw)) : [];
  } catch {
    return [];
  }
}

/**
 * Stores a beat's list. Nothing happens without a beat id; an id that fails the strict id
 * check is kept in the cache only, so it never becomes part of a file name or key.
 */
export async function saveBeatSnapshots(
  list: BeatSnapshot[],
  beatId: string | null | undefined,
): Promise<void> {
  if (!beatId) return;
  beatSnapshotCache.set(beatId, list);
  if (IS_DESKTOP) {
    const name = snapshotFileName(beatId);
    if (name) await nativeWriteJson(name, list);
    return;
  }
  const key = snapshotStorageKey(beatId);
  if (!key) return;
  try {
    storage()?.setItem(key, JSON.stringify(list));
  } catch {
    // Storage full or refused: the cache still carries the list into the project file.
  }
}

/** The browser key's list, read at once (shown while the desktop file loads). */
export function readBeatSnapshotsSync(beatId: string | null | undefined): BeatSnapshot[] {
  if (!beatId) return [];
  const cached = beatSnapshotCache.get(beatId);
  if (cached) return cached;
  return readKey(snapshotStorageKey(beatId));
}

/** A beat's list: the desktop file when it holds a non-empty list, else the browser key. */
export async function loadBeatSnapshots(
  beatId: string | null | undefined,
): Promise<BeatSnapshot[]> {
  if (!beatId) return [];
  if (IS_DESKTOP) {
    const name = snapshotFileName(beatId);
    if (name) {
      const list = normaliseSnapshotList(await nativeReadJson(name));
      if (list.length) return list;
    }
  }
  return readBeatSnapshotsSync(beatId);
}

/**
 * The list shown when the writer opens a beat: the browser key's list, else the older
 * per-position list, which is then moved under the beat id and its key deleted.
 * `moved` tells the caller the beat now has versions (so it keeps its id).
 */
export function openBeatSnapshots(
  beatId: string,
  slotIdx?: number | null,
  stackIdx?: number | null,
): { list: BeatSnapshot[]; moved: boolean } {
  const list = readBeatSnapshotsSync(beatId);
  if (list.length) return { list, moved: false };
  const key = legacySnapshotKey(slotIdx, stackIdx);
  const old = readKey(key);
  if (!old.length || !key || !isSafeId(beatId)) return { list, moved: false };
  void saveBeatSnapshots(old, beatId);
  try {
    storage()?.removeItem(key);
  } catch {
    // The next open finds the list under the beat id first.
  }
  return { list: old, moved: true };
}
