// Texts of the welcome screen's recent-project tiles.

export interface RecentMeta {
  tracks?: number;
  chapters?: number;
  scenes?: number;
  words?: number;
}

export interface RecentFile {
  path: string;
  name: string;
  savedAt?: number | string | null;
  meta?: RecentMeta | null;
}

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

/** The file name without its ".tlwp" extension (any letter case). */
export const recentDisplayName = (name: string) => name.replace(/\.tlwp$/i, "");

/** "5 scenes  ·  1,200 words", "File not found", or "Project". */
export function recentSummary(
  meta: RecentMeta | null | undefined,
  missing: boolean,
  locale?: string,
): string {
  if (missing) return "File not found";
  const m = meta ?? {};
  const parts: string[] = [];
  if ((m.tracks ?? 0) > 1) parts.push(`${m.tracks} tracks`);
  if ((m.chapters ?? 0) > 0) parts.push(plural(m.chapters!, "chapter"));
  if ((m.scenes ?? 0) > 0) parts.push(plural(m.scenes!, "scene"));
  if ((m.words ?? 0) > 0) parts.push(`${m.words!.toLocaleString(locale)} words`);
  return parts.length ? parts.join("  ·  ") : "Project";
}

/** "Edited <date>" for a file that exists and has a date, else null. */
export function recentEdited(
  savedAt: RecentFile["savedAt"],
  missing: boolean,
  locale?: string,
): string | null {
  if (missing || savedAt == null || savedAt === "") return null;
  const d = new Date(savedAt);
  if (Number.isNaN(d.getTime())) return null;
  return `Edited ${d.toLocaleDateString(locale, { day: "numeric", month: "short", year: "numeric" })}`;
}

/** A count shown on an example card: "1 board", "3 scenes". */
export const exampleCount = (n: number, word: string) => plural(n, word);
