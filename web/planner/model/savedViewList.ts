// The project's saved views as a list: adding, renaming, deleting, starring the default and
// reordering. Views are stored records, so every field is read with care.
import type { CardHeight } from "./boardTypes";

export type NewTrackPolicy = "hide" | "show";

export interface ViewTrack {
  height: CardHeight;
  hidden: boolean;
}

export interface SavedView {
  id: string;
  name: string;
  boardId: string;
  boardName: string;
  tracks: Record<string, ViewTrack>;
  newTrackPolicy: NewTrackPolicy;
  createdAt: number;
}

/** The views and the default view id, as the project values hold them. */
export interface ViewList {
  views: object[];
  defaultViewId: string | null;
}

export const UNTITLED_VIEW = "Untitled View";

const idOf = (v: object) => (v as { id?: unknown }).id;

export function newViewId(now = Date.now()): string {
  return `sv-${now}-${Math.random().toString(36).slice(2, 7).padEnd(5, "0")}`;
}

export function appendView(l: ViewList, view: SavedView): ViewList {
  return { ...l, views: [...l.views, view] };
}

export function replaceView(l: ViewList, id: string, change: (v: object) => object): ViewList {
  if (!l.views.some((v) => idOf(v) === id)) return l;
  return { ...l, views: l.views.map((v) => (idOf(v) === id ? change(v) : v)) };
}

/** An empty or blank name keeps the old one. */
export function renameSavedView(l: ViewList, id: string, text: string): ViewList {
  const name = text.trim();
  return name ? replaceView(l, id, (v) => ({ ...v, name })) : l;
}

export function deleteSavedView(l: ViewList, id: string): ViewList {
  if (!l.views.some((v) => idOf(v) === id)) return l;
  return {
    views: l.views.filter((v) => idOf(v) !== id),
    defaultViewId: l.defaultViewId === id ? null : l.defaultViewId,
  };
}

export function toggleDefaultView(l: ViewList, id: string): ViewList {
  if (l.defaultViewId === id) return { ...l, defaultViewId: null };
  return l.views.some((v) => idOf(v) === id) ? { ...l, defaultViewId: id } : l;
}

/** The dragged view takes the target's place. */
export function reorderSavedViews(l: ViewList, dragged: string, target: string): ViewList {
  const from = l.views.findIndex((v) => idOf(v) === dragged);
  const to = l.views.findIndex((v) => idOf(v) === target);
  if (from < 0 || to < 0 || from === to) return l;
  const views = l.views.slice();
  const [moved] = views.splice(from, 1);
  views.splice(to, 0, moved);
  return { ...l, views };
}

/** A track renamed on a board keeps its entry in every view of that board. */
export function renameTrackInViews(
  l: ViewList,
  board: { id: string; name: string },
  boardIds: readonly string[],
  from: string,
  to: string,
): ViewList {
  let touched = false;
  const views = l.views.map((v) => {
    const r = v as Record<string, unknown>;
    const onBoard =
      r.boardId === board.id ||
      (!boardIds.includes(String(r.boardId)) && r.boardName === board.name);
    const tracks = r.tracks as Record<string, unknown> | undefined;
    if (!onBoard || !tracks || typeof tracks !== "object" || !(from in tracks)) return v;
    touched = true;
    const next = { ...tracks, [to]: tracks[from] };
    delete next[from];
    return { ...v, tracks: next };
  });
  return touched ? { ...l, views } : l;
}

/** The one track a change of the track titles renamed, or null when it did anything else. */
export function renamedTrack(
  before: readonly (string | null)[],
  after: readonly (string | null)[],
): { from: string; to: string } | null {
  if (before.length !== after.length) return null;
  let found: { from: string; to: string } | null = null;
  for (let i = 0; i < before.length; i++) {
    if (before[i] === after[i]) continue;
    const from = before[i];
    const to = after[i];
    if (found || from == null || to == null || after.includes(from) || before.includes(to))
      return null;
    found = { from, to };
  }
  return found;
}
