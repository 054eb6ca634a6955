// The project's boards: building the planner state, writing the active board back, and adding,
// switching, renaming, deleting and ordering boards.
import type { Board } from "./external";
import {
  builtinCard,
  cachedCard,
  collectCardIds,
  ensureCards,
  newBoard,
  randomUuid,
} from "./external";
import type { PlannerState, ViewState } from "./boardTypes";
import {
  boardStateFromRecord,
  boardStateToRecord,
  firstStoryTrackIndex,
  orderTrackGroups,
  trackGroupsInSlotOrder,
  type CardResolver,
} from "./boardState";
import { syncAnchors } from "./anchors";
import { mergeBoardNotes, notesAfterBoardDeleted, notesOfBoard } from "./stickyNotes";
import { alignTrackOrder } from "./tracks";
import type { SwtOverride } from "./slotFieldRegistry";
import { emptyStoryRecords, type StoryRecords } from "@/story/model/records";

export const defaultResolver: CardResolver = (id) => cachedCard(id) ?? builtinCard(id);

const emptyView = (): ViewState => ({
  collapsedChapters: [],
  fannedSlots: [],
  activeTrack: null,
  selectedCardUid: null,
  templateStartSlot: null,
  stackPopupSlot: null,
});

/** Fetches the catalogue cards a board needs into the card cache; failures leave them unresolved. */
export async function prepareBoardCards(record: Board): Promise<void> {
  await ensureCards(collectCardIds(record.slotIds, record.slotStacks)).catch(() => undefined);
}

function installBoard(
  s: PlannerState,
  record: Board,
  resolve: CardResolver,
  trackOrder?: string[],
): PlannerState {
  const board = boardStateFromRecord(record, resolve);
  const groups = orderTrackGroups(trackGroupsInSlotOrder(board, []), trackOrder ?? s.trackOrder);
  const next: PlannerState = {
    ...s,
    activeId: record.id,
    board,
    trackOrder: alignTrackOrder(trackOrder ?? s.trackOrder, board.chapterTitles),
    view: { ...emptyView(), activeTrack: firstStoryTrackIndex(groups) },
    undo: [],
  };
  return syncAnchors(null, next);
}

export interface LoadOptions {
  /** The project id the stores were written under; defaults to the first board's id. */
  projectId?: string;
  chapterActMap?: Record<string, string>;
  trackOrder?: string[];
  resolve?: CardResolver;
}

/** The planner state of a loaded project (its boards' catalogue cards already fetched). */
export function createPlannerState(
  boards: Board[],
  activeId: string | null,
  story: StoryRecords = emptyStoryRecords(),
  opts: LoadOptions = {},
): PlannerState {
  const list = boards.length ? boards : [freshBoard()];
  const active = list.find((b) => b.id === activeId) ?? list[0];
  const base: PlannerState = {
    projectId: opts.projectId ?? list[0].id,
    boards: list,
    activeId: active.id,
    board: boardStateFromRecord(active, opts.resolve ?? defaultResolver),
    notes: mergeBoardNotes([active, ...list.filter((b) => b !== active)]),
    story,
    chapterActMap: opts.chapterActMap ?? {},
    trackOrder: [],
    view: emptyView(),
    undo: [],
  };
  return installBoard(base, active, opts.resolve ?? defaultResolver, opts.trackOrder ?? []);
}

/** Board list with the active board's record rebuilt from the state and every board's notes. */
export function writeBackBoards(s: PlannerState): Board[] {
  return s.boards.map((b) =>
    b.id === s.activeId
      ? { ...b, ...boardStateToRecord(s.board, notesOfBoard(s.notes, b.id, s.activeId)) }
      : { ...b, stickyNotes: notesOfBoard(s.notes, b.id, s.activeId) },
  );
}

function freshBoard(): Board {
  const b = newBoard("Thread 1", 12);
  return { ...b, chapterTitles: new Array(12).fill(null), actMarkers: [4, 8] };
}

export function switchBoard(
  s: PlannerState,
  id: string,
  opts: { resolve?: CardResolver; trackOrder?: string[] } = {},
): PlannerState {
  if (id === s.activeId) return s;
  const boards = writeBackBoards(s);
  const target = boards.find((b) => b.id === id);
  if (!target) return s;
  return installBoard({ ...s, boards }, target, opts.resolve ?? defaultResolver, opts.trackOrder);
}

export function addBoard(s: PlannerState, resolve: CardResolver = defaultResolver): PlannerState {
  const boards = writeBackBoards(s);
  const record = newBoard(`Thread ${boards.length + 1}`);
  const next = installBoard({ ...s, boards: [...boards, record] }, record, resolve, []);
  return { ...next, view: { ...next.view, activeTrack: 0 } };
}

/** A board record joins the project as the active board; the outgoing board is written back. */
export function appendBoard(
  s: PlannerState,
  record: Board,
  resolve: CardResolver = defaultResolver,
): PlannerState {
  const boards = writeBackBoards(s);
  return installBoard({ ...s, boards: [...boards, record] }, record, resolve, []);
}

export function renameBoard(s: PlannerState, id: string, text: string): PlannerState {
  const name = text.trim();
  if (!name || !s.boards.some((b) => b.id === id)) return s;
  const boards = s.boards.map((b) => (b.id === id ? { ...b, name } : b));
  return id === s.activeId ? { ...s, boards, board: { ...s.board, name } } : { ...s, boards };
}

/** Removes a board. The project id stays the one the project was loaded with. */
export function deleteBoard(
  s: PlannerState,
  id: string,
  resolve: CardResolver = defaultResolver,
): PlannerState {
  if (!s.boards.some((b) => b.id === id)) return s;
  const boards = writeBackBoards(s).filter((b) => b.id !== id);
  const notes = notesAfterBoardDeleted(s.notes, id);
  if (!boards.length) {
    const fresh = freshBoard();
    return installBoard({ ...s, boards: [fresh], notes }, fresh, resolve, []);
  }
  if (id !== s.activeId) return { ...s, boards, notes };
  return installBoard({ ...s, boards, notes }, boards[0], resolve);
}

/** Moves board a to b's place. The project id does not follow the first board. */
export function reorderBoards(s: PlannerState, a: string, b: string): PlannerState {
  if (a === b) return s;
  const i = s.boards.findIndex((x) => x.id === a);
  const j = s.boards.findIndex((x) => x.id === b);
  if (i < 0 || j < 0) return s;
  const boards = s.boards.slice();
  const [moved] = boards.splice(i, 1);
  boards.splice(j, 0, moved);
  return { ...s, boards };
}

export interface StructureTemplate {
  name: string;
  slots: number;
  beats: string[];
  beatDescriptions?: (string | null)[];
  guideWave?: (number | null)[];
  beatSpeed?: (SwtOverride["s"] | null)[];
  actMarkers?: number[];
  actLabels?: string[] | null;
}

/** The Speed/Tension override a template gives beat i, or null. */
export function templateBeatOverride(t: StructureTemplate, i: number): SwtOverride | null {
  const o: SwtOverride = {};
  const g = t.guideWave?.[i];
  if (typeof g === "number") {
    if (g <= 0.15) o.t = 5;
    else if (g <= 0.6) o.t = 3;
  }
  const sp = t.beatSpeed?.[i];
  if (sp) o.s = sp;
  return Object.keys(o).length ? o : null;
}

export function newBoardFromTemplate(
  s: PlannerState,
  t: StructureTemplate,
  resolve: CardResolver = defaultResolver,
): PlannerState {
  const boards = writeBackBoards(s);
  const n = Math.max(0, t.slots);
  const at = <T>(list: (T | null | undefined)[] | undefined, i: number) => list?.[i] ?? null;
  const record: Board = {
    id: randomUuid(),
    name: t.name,
    slotIds: new Array(n).fill(-1),
    titles: Array.from({ length: n }, (_, i) => at(t.beats, i)),
    slotSynopses: Array.from({ length: n }, (_, i) => at(t.beatDescriptions, i)),
    slotSwt: Array.from({ length: n }, (_, i) => templateBeatOverride(t, i)),
    actMarkers: t.actMarkers ?? null,
    actLabels: t.actLabels ?? null,
    guideCurve: (t.guideWave ?? []).map((g) => g ?? 0),
  };
  return installBoard({ ...s, boards: [...boards, record] }, record, resolve, []);
}
