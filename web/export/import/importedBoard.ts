// The board an import builds: one slot per chapter or entry, its scenes stacked on it, chapter
// tags unique across the whole import.
import { newBoard, type Board } from "@/project/boardRecord";
import { sanitizeNoteList, sanitizeStackNoteList } from "@/project/noteSanitizer";
import { escapeHtml } from "@/writer/format/escape";

export interface ImportedEntry {
  title: string;
  /** The slot card's note (HTML or text), empty for none. */
  note: string;
  beats: { title: string; note: string }[];
}

/** Hands out chapter tags: a repeated title gets " (2)", " (3)", … so no two chapters share one. */
export function uniqueTagger(): (title: string) => string {
  const used = new Set<string>();
  return (title) => {
    let tag = title;
    for (let n = 2; used.has(tag); n++) tag = `${title} (${n})`;
    used.add(tag);
    return tag;
  };
}

const orNull = (s: string) => (s ? s : null);

export function buildImportedBoard(
  name: string,
  entries: ImportedEntry[],
  tagOf: (title: string) => string,
  trackTitles: (string | null)[] = [],
): Board {
  const n = entries.length;
  const base = newBoard(name, n);
  const per = <T>(f: (e: ImportedEntry, i: number) => T) => entries.map(f);
  const tags = per((e) => (e.beats.length && e.title.trim() ? tagOf(e.title.trim()) : null));
  return {
    ...base,
    slotIds: per(() => -1),
    notes: sanitizeNoteList(per((e) => orNull(e.note))) as Board["notes"],
    titles: per((e) => orNull(e.title)),
    statuses: per(() => null),
    actMarkers: [Math.round(n / 3), Math.round((2 * n) / 3)],
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    slotStacks: per((e) => (e.beats.length ? e.beats.map(() => -1) : null)),
    stackTitles: per((e) => (e.beats.length ? e.beats.map((b) => orNull(b.title)) : null)),
    stackNotes: sanitizeStackNoteList(
      per((e) => (e.beats.length ? e.beats.map((b) => orNull(b.note)) : null)),
    ) as Board["stackNotes"],
    stackStatuses: per((e) => (e.beats.length ? e.beats.map(() => null) : null)),
    chapterTitles: per((_, i) => trackTitles[i] ?? null),
    slotChapterTags: tags,
    chapterOrder: tags.filter((t): t is string => t !== null),
  };
}

/** Prose as paragraphs: blank lines part them, other line ends become spaces. */
export function proseToParagraphHtml(prose: string): string {
  return prose
    .split(/\n{2,}/)
    .map((p) => p.trim())
    .filter(Boolean)
    .map((p) => `<p>${escapeHtml(p.replace(/\n/g, " "))}</p>`)
    .join("");
}

export interface ImportedVersion {
  key: string;
  html: string;
}

/** The "Imported" versions of an outline's prose, by their per-position keys. */
export function importedVersions(
  slots: { prose: string; beats: { prose: string }[] }[],
): ImportedVersion[] {
  const out: ImportedVersion[] = [];
  slots.forEach((s, i) => {
    if (s.prose) out.push({ key: `kw:snap:${i}:x`, html: proseToParagraphHtml(s.prose) });
    s.beats.forEach((b, j) => {
      if (b.prose) out.push({ key: `kw:snap:${i}:${j}`, html: proseToParagraphHtml(b.prose) });
    });
  });
  return out;
}
