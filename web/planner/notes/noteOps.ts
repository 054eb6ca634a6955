// The page's sticky-note operations: new notes from the engines and the cards, and the Note
// Tray's open state with its seeded filters.
import type { PlannerState, StickyNote } from "@/planner/model/boardTypes";
import { makeNote, noteVisibleOn } from "@/planner/model/stickyNotes";

/** The tray's page state: the open note and the filters a caller seeded it with. */
export interface NotesTrayState {
  editId: string | null;
  chars: string[];
  locations: string[];
  /** Raised with every seed; the tray resets its filters to the seeded ones on a change. */
  seedTick: number;
}

export const initialNotesTray = (): NotesTrayState => ({
  editId: null,
  chars: [],
  locations: [],
  seedTick: 0,
});

interface Model {
  planner: PlannerState | null;
  screen: { notesOpen: boolean; notesTray: NotesTrayState };
}

const seeded = <M extends Model>(
  m: M,
  open: boolean,
  editId: string | null,
  chars: string[] = [],
  locations: string[] = [],
): M => ({
  ...m,
  screen: {
    ...m.screen,
    notesOpen: open,
    notesTray: { editId, chars, locations, seedTick: m.screen.notesTray.seedTick + 1 },
  },
});

const withNote = <M extends Model>(m: M, note: StickyNote): M =>
  m.planner
    ? seeded({ ...m, planner: { ...m.planner, notes: [...m.planner.notes, note] } }, true, note.id)
    : m;

/** A note tagged with characters and locations (from an engine's "+ Add new note"), opened. */
export function createTaggedNote<M extends Model>(m: M, chars: string[], locations: string[]): M {
  if (!m.planner) return m;
  return withNote(
    m,
    makeNote({
      category: chars.length ? "character" : null,
      chars: [...chars],
      ...(locations.length ? { locations: [...locations] } : {}),
      plannerIds: [m.planner.activeId],
    }),
  );
}

/** A note pinned to a scene or one of its stacked beats, opened. */
export function pinNoteToCard<M extends Model>(m: M, slot: number, stackPos: number | null): M {
  if (!m.planner) return m;
  return withNote(
    m,
    makeNote({
      slotIndex: slot,
      stackPos: stackPos ?? null,
      boardId: m.planner.activeId,
      plannerIds: [m.planner.activeId],
    }),
  );
}

export const openNotesDrawerFiltered = <M extends Model>(m: M, chars: string[], locs: string[]) =>
  seeded(m, true, null, [...chars], [...locs]);

export const openNotesDrawerOnNote = <M extends Model>(m: M, id: string) => seeded(m, true, id);

/** The menu's View ▸ Notes: opens or closes the tray, clearing any seeded filters. */
export const toggleNotesDrawer = <M extends Model>(m: M) => seeded(m, !m.screen.notesOpen, null);

export const setNoteEditId = <M extends Model>(m: M, id: string | null): M => ({
  ...m,
  screen: { ...m.screen, notesTray: { ...m.screen.notesTray, editId: id } },
});

/** The notes shown on the active board. */
export const visibleNotes = (p: PlannerState) =>
  p.notes.filter((n) => noteVisibleOn(n, p.activeId));
