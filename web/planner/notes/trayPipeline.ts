// The Note Tray's filters, sorting and grouping over the notes visible on the active board.
import type { StickyNote } from "@/planner/model/boardTypes";
import { noteArea } from "@/planner/model/stickyNotes";
import { NOTE_CATEGORIES } from "@/writer/format/vocabulary";

export type TrayArea = "notes" | "actions" | "stems";
export type TraySort = "recent" | "oldest" | "scene";
export type TrayGrouping = "none" | "category" | "character";

export interface TrayFilters {
  area: TrayArea;
  categories: string[];
  actions: string[];
  stemForms: string[];
  chars: string[];
  locations: string[];
  search: string;
  importantOnly: boolean;
  bloomsOnly: boolean;
  hideDone: boolean;
}

export const emptyTrayFilters = (over: Partial<TrayFilters> = {}): TrayFilters => ({
  area: "notes",
  categories: [],
  actions: [],
  stemForms: [],
  chars: [],
  locations: [],
  search: "",
  importantOnly: false,
  bloomsOnly: false,
  hideDone: false,
  ...over,
});

const someIn = (have: readonly string[] | undefined, wanted: readonly string[]) =>
  (have ?? []).some((x) => wanted.includes(x));

export function filterTrayNotes(
  notes: readonly StickyNote[],
  f: TrayFilters,
  slotTitles: readonly (string | null | undefined)[] = [],
): StickyNote[] {
  const q = f.search.trim().toLowerCase();
  return notes.filter((n) => {
    if (noteArea(n) !== f.area) return false;
    if (f.stemForms.length && !f.stemForms.includes(n.stem ?? "")) return false;
    if (f.bloomsOnly && !n.bloom) return false;
    if (f.importantOnly && !n.important) return false;
    if (f.categories.length && !f.categories.includes(n.category ?? "")) return false;
    if (f.actions.length && !f.actions.includes(n.action ?? "")) return false;
    if (f.chars.length && !someIn(n.chars, f.chars)) return false;
    if (f.locations.length && !someIn(n.locations, f.locations)) return false;
    if (f.hideDone && n.done) return false;
    if (q) {
      const title = n.slotIndex != null ? (slotTitles[n.slotIndex] ?? "") : "";
      const hay = [n.text, ...n.chars, ...(n.locations ?? []), title].join(" ").toLowerCase();
      if (!hay.includes(q)) return false;
    }
    return true;
  });
}

export function sortTrayNotes(notes: readonly StickyNote[], sort: TraySort): StickyNote[] {
  const newest = (a: StickyNote, b: StickyNote) => b.createdAt - a.createdAt;
  return [...notes].sort((a, b) => {
    const imp = Number(!!b.important) - Number(!!a.important);
    if (imp) return imp;
    if (sort === "oldest") return a.createdAt - b.createdAt;
    if (sort === "scene") {
      const sa = a.slotIndex ?? Infinity;
      const sb = b.slotIndex ?? Infinity;
      if (sa !== sb) return sa < sb ? -1 : 1;
    }
    return newest(a, b);
  });
}

export interface TrayGroup {
  key: string;
  label: string | null;
  color: string | null;
  notes: StickyNote[];
}

export function groupTrayNotes(
  notes: readonly StickyNote[],
  grouping: TrayGrouping,
  allChars: readonly string[],
  charColor: (name: string) => string,
): TrayGroup[] {
  if (grouping === "none") return [{ key: "all", label: null, color: null, notes: [...notes] }];
  const groups: TrayGroup[] =
    grouping === "category"
      ? [
          ...NOTE_CATEGORIES.map((c) => ({
            key: c.id,
            label: c.label as string,
            color: c.color as string,
            notes: notes.filter((n) => n.category === c.id),
          })),
          {
            key: "none",
            label: "No category",
            color: null,
            notes: notes.filter((n) => !NOTE_CATEGORIES.some((c) => c.id === n.category)),
          },
        ]
      : [
          ...allChars.map((name) => ({
            key: `c:${name}`,
            label: name,
            color: charColor(name),
            notes: notes.filter((n) => n.chars.includes(name)),
          })),
          {
            key: "none",
            label: "No character",
            color: null,
            notes: notes.filter((n) => !n.chars.some((c) => allChars.includes(c))),
          },
        ];
  return groups.filter((g) => g.notes.length > 0);
}

/** Open notes per area, for the tab counts. */
export function openCounts(notes: readonly StickyNote[]): Record<TrayArea, number> {
  const out: Record<TrayArea, number> = { notes: 0, actions: 0, stems: 0 };
  for (const n of notes) if (!n.done) out[noteArea(n)]++;
  return out;
}

/** Filters after a new seed: the given characters and locations, no category and no search. */
export function seededFilters(f: TrayFilters, chars: string[], locations: string[]): TrayFilters {
  return { ...f, chars: [...chars], locations: [...locations], categories: [], search: "" };
}
