// Revision history: a short list per board of how its slot-level outline looked, recorded a
// moment after the outline stops changing and labelled by what changed.
import { nativeReadJson, nativeWriteJson } from "../bridge/desktopBridge";
import { pageStore } from "../workingCopy/store";
import { storedCardId } from "@/cards/model";
import type { BoardState } from "@/planner/model/boardTypes";

export const HISTORY_LIMIT = 20;
export const RECORD_DELAY_MS = 1500;

export interface RevisionSnapshot {
  slotIds: unknown[];
  titles: (string | null)[];
  notes: (string | null)[];
  statuses: (string | null)[];
  slotColors: (string | null)[];
  slotChars: unknown[];
  slotLocations: (string | null)[];
  slotChapterTags: (string | null)[];
  actMarkers: number[];
  guideCurve: unknown;
  chapterOrder: string[];
}

export interface VersionEntry extends RevisionSnapshot {
  ts: number;
  label: string;
}

export const historyFileName = (projectId: string, boardId: string) =>
  `qx-history-v1-${projectId}-${boardId}.json`;
export const legacyHistoryKey = (projectId: string, boardId: string) =>
  `history_v1_${projectId}_${boardId}`;

export function revisionSnapshot(b: BoardState): RevisionSnapshot {
  return {
    slotIds: b.slots.map((c) => storedCardId(c)),
    titles: b.slotTitles,
    notes: b.slotNotes,
    statuses: b.slotStatuses,
    slotColors: b.slotColors,
    slotChars: b.slotChars,
    slotLocations: b.slotLocations,
    slotChapterTags: b.slotChapterTags,
    actMarkers: b.actMarkers,
    guideCurve: b.extra.guideCurve ?? null,
    chapterOrder: b.chapterOrder,
  };
}

/** The JSON text a snapshot is compared by, without its time and label. */
export const snapshotText = (s: RevisionSnapshot): string =>
  JSON.stringify([
    s.slotIds,
    s.titles,
    s.notes,
    s.statuses,
    s.slotColors,
    s.slotChars,
    s.slotLocations,
    s.slotChapterTags,
    s.actMarkers,
    s.guideCurve,
    s.chapterOrder,
  ]);

const differ = (a: unknown, b: unknown) => JSON.stringify(a) !== JSON.stringify(b);

export function revisionLabel(last: RevisionSnapshot | undefined, s: RevisionSnapshot): string {
  if (!last) return "Initial snapshot";
  if (s.slotIds.length > last.slotIds.length) return "Added stack";
  if (s.slotIds.length < last.slotIds.length) return "Removed stack";
  if (differ(s.slotIds, last.slotIds)) return "Moved stack";
  if (differ(s.actMarkers, last.actMarkers)) return "Changed act structure";
  if (differ(s.slotChars, last.slotChars)) return "Updated characters";
  if (differ(s.slotColors, last.slotColors)) return "Changed colour";
  if (differ(s.slotLocations, last.slotLocations)) return "Updated location";
  if (differ(s.slotChapterTags, last.slotChapterTags)) return "Updated chapters";
  if (differ(s.titles, last.titles)) return "Edited title";
  if (differ(s.notes, last.notes)) return "Edited notes";
  return "Updated arc";
}

export function appendRevision(
  list: readonly VersionEntry[],
  s: RevisionSnapshot,
  ts: number,
): VersionEntry[] {
  const entry: VersionEntry = { ts, label: revisionLabel(list[list.length - 1], s), ...s };
  return [...list, entry].slice(-HISTORY_LIMIT);
}

const isEntryList = (v: unknown): v is VersionEntry[] =>
  Array.isArray(v) && v.every((e) => e && typeof e === "object" && Array.isArray(e.slotIds));

/** A board's list from its file; an older browser key is moved to the file once. */
export async function loadBoardHistory(
  projectId: string,
  boardId: string,
): Promise<VersionEntry[]> {
  const fromFile = await nativeReadJson(historyFileName(projectId, boardId));
  const key = legacyHistoryKey(projectId, boardId);
  const store = pageStore();
  let fromKey: VersionEntry[] = [];
  try {
    const parsed = JSON.parse(store?.getItem(key) ?? "null");
    if (isEntryList(parsed)) fromKey = parsed;
  } catch {
    // An unreadable key counts as no history.
  }
  try {
    store?.removeItem(key);
  } catch {
    // Storage errors are ignored.
  }
  if (isEntryList(fromFile)) return fromFile.slice(-HISTORY_LIMIT);
  if (fromKey.length) await nativeWriteJson(historyFileName(projectId, boardId), fromKey);
  return fromKey.slice(-HISTORY_LIMIT);
}

export const writeBoardHistory = (projectId: string, boardId: string, list: VersionEntry[]) =>
  nativeWriteJson(historyFileName(projectId, boardId), list);

/** "Just now", "<m>m ago", "<h>h ago", else the short month and day. */
export function revisionAge(ts: number, now: number): string {
  const d = now - ts;
  if (d < 60000) return "Just now";
  if (d < 3600000) return `${Math.floor(d / 60000)}m ago`;
  if (d < 86400000) return `${Math.floor(d / 3600000)}h ago`;
  return new Date(ts).toLocaleDateString(undefined, { month: "short", day: "numeric" });
}
