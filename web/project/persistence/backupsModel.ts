// Pure rules of the backups dialog: the list order, names of the tags, sizes, times and the
// projects whose backups count as stale.
import type { BackupEntry, BackupSummaryRow } from "../bridge/desktopBridge";
import { backupStem } from "../bridge/pathNames";

export const STALE_AFTER_MS = 7776000000;
export const TAGGED_KEEP = 3;

/** The newest "As opened" copy first, then every other entry in the order given (newest first). */
export function orderBackups(entries: readonly BackupEntry[]): BackupEntry[] {
  const i = entries.findIndex((e) => e.tag === "opened");
  if (i < 0) return entries.slice();
  return [entries[i], ...entries.filter((_, k) => k !== i)];
}

export function backupTagName(entry: Pick<BackupEntry, "tag" | "label">): string {
  switch (entry.tag) {
    case null:
    case undefined:
      return "Saved";
    case "opened":
      return "As opened";
    case "clear-all":
      return "Before Clear All";
    case "clear-track":
      return entry.label ? `Before Clear Track “${entry.label}”` : "Before Clear Track";
    default:
      return entry.tag;
  }
}

export function formatBackupSize(bytes: number): string {
  if (bytes >= 1048576) return `${(bytes / 1048576).toFixed(1)} MB`;
  return `${Math.max(1, Math.round(bytes / 1024))} KB`;
}

export function formatBackupTime(ts: number): string {
  return new Date(ts).toLocaleString(undefined, {
    weekday: "short",
    day: "numeric",
    month: "short",
    year: "numeric",
    hour: "2-digit",
    minute: "2-digit",
    hour12: false,
  });
}

export const spacingText = (min: number): string => (min >= 60 ? "an hour" : `${min} minutes`);

export const plural = (n: number, one: string, many: string): string =>
  `${n.toLocaleString()} ${n === 1 ? one : many}`;

/** The stem of the project the dialog is about, whose backups cannot be removed from it. */
export const openStemOf = (sourcePath: string | null | undefined): string | null =>
  sourcePath ? backupStem(sourcePath) : null;

export function staleStems(
  summary: readonly BackupSummaryRow[],
  openStem: string | null,
  now: number,
): string[] {
  return summary
    .filter((r) => r.stem !== openStem && r.newestTs < now - STALE_AFTER_MS)
    .map((r) => r.stem);
}

export const totalBytes = (summary: readonly BackupSummaryRow[]): number =>
  summary.reduce((n, r) => n + (Number.isFinite(r.bytes) ? r.bytes : 0), 0);
