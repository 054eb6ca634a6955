// The Note/List card's note: JSON {t, i} with items {x, c}. The text is written with "<", ">"
// and "&" as JSON escapes, so it never looks like markup to the rich-text cleaning of a loaded
// project (which would otherwise parse an item such as "a<b" as a tag and break the JSON).
// Readers see the same JSON either way.

export const NOTE_LIST_TYPES = [
  "note",
  "bullet",
  "check",
  "num",
  "scene",
  "research",
  "cont",
] as const;
export type NoteListType = (typeof NOTE_LIST_TYPES)[number];
export interface NoteListItem {
  x: string;
  c: boolean;
}
export interface NoteListCardContent {
  t: NoteListType | string;
  i: NoteListItem[];
}

/** The list, or null for a note that is empty, not JSON, or without a text `t` and a list `i`. */
export function readNoteList(note: string | null | undefined): NoteListCardContent | null {
  if (!note) return null;
  try {
    const v = JSON.parse(note) as unknown;
    if (!v || typeof v !== "object") return null;
    const r = v as Record<string, unknown>;
    if (typeof r.t !== "string" || !Array.isArray(r.i)) return null;
    return {
      t: r.t,
      i: r.i.map((it) => {
        const o = (it && typeof it === "object" ? it : {}) as Record<string, unknown>;
        return { x: typeof o.x === "string" ? o.x : "", c: o.c === true };
      }),
    };
  } catch {
    return null;
  }
}

export function writeNoteList(type: NoteListType | string, items: NoteListItem[]): string {
  return JSON.stringify({ t: type, i: items.map((i) => ({ x: i.x, c: !!i.c })) }).replace(
    /[<>&]/g,
    (ch) => `\\u00${ch.charCodeAt(0).toString(16)}`,
  );
}
