// Story-element edits that reach into the active board: renaming and deleting characters and
// locations, and the name lists derived from every board.
import type { PlannerState, StickyNote } from "./boardTypes";
import { noteVisibleOn } from "./stickyNotes";
import {
  deleteCharacterInRecords,
  deleteLocationInRecords,
  hasName,
  moveKey,
  renameCharacterInRecords,
  renameInList,
  renameLocationInRecords,
  type NameClash,
} from "@/story/model/rename";

const isMap = (m: unknown): m is Record<string, unknown[]> =>
  !!m && typeof m === "object" && !Array.isArray(m);
const arr = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const collect = (into: Set<string>, v: unknown) => {
  if (typeof v === "string" && v) into.add(v);
  else if (Array.isArray(v)) for (const x of v) collect(into, x);
};

/** The names in the active board's lists, the hand-added list and other boards' lists, sorted. */
function namesOnBoards(
  s: PlannerState,
  active: unknown[],
  added: unknown,
  other: (b: PlannerState["boards"][number]) => unknown[],
): string[] {
  const names = new Set<string>();
  for (const v of active) collect(names, v);
  collect(names, added);
  for (const b of s.boards)
    if (b.id !== s.activeId) for (const v of other(b)) collect(names, arr(v));
  return [...names].sort();
}

/** Every character name of the project's boards and the hand-added list, sorted. */
export function allChars(s: PlannerState): string[] {
  return namesOnBoards(s, [s.board.slotChars, s.board.stackChars], s.story.extraChars, (b) => [
    b.sceneChars,
    b.stackChars,
  ]);
}

export function allLocations(s: PlannerState): string[] {
  return namesOnBoards(
    s,
    [s.board.slotLocations, s.board.stackLocations],
    s.story.extraLocations,
    (b) => [b.slotLocations, b.stackLocations],
  );
}

export type NameEditResult = { state: PlannerState; status: "done" | "conflict" | "unchanged" };

const one = (v: string | null, from: string, to: string | null) => (v === from ? to : v);
const lists = (a: (string[] | null)[], from: string, to: string) =>
  a.map((l) => (l?.includes(from) ? renameInList(l, from, to) : l));
const stackLists = (a: ((string[] | null)[] | null)[], from: string, to: string) =>
  a.map((st) => (st ? st.map((l) => (l?.includes(from) ? renameInList(l, from, to) : l)) : st));
const stackOnes = (a: ((string | null)[] | null)[], from: string, to: string | null) =>
  a.map((st) => (st?.includes(from) ? st.map((v) => one(v, from, to)) : st));

function notesOnBoard(s: PlannerState, f: (n: StickyNote) => StickyNote): StickyNote[] {
  return s.notes.map((n) => (noteVisibleOn(n, s.activeId) ? f(n) : n));
}

/**
 * A rename that passed the record checks also changes the active board's lists (`onBoard`) and
 * the name lists (`noteKey`) of the notes shown on the board.
 */
function renameOnBoard(
  s: PlannerState,
  oldName: string,
  newName: string,
  inUse: string[],
  renameInRecords: typeof renameCharacterInRecords,
  clash: NameClash | undefined,
  onBoard: (b: PlannerState["board"], to: string) => PlannerState["board"],
  noteKey: "chars" | "locations",
): NameEditResult {
  const to = newName.trim();
  const taken = inUse.includes(to);
  const r = renameInRecords(s.story, oldName, newName, taken, clash);
  if (r.status !== "done") return { state: s, status: r.status };
  const board = onBoard(s.board, to);
  const notes = notesOnBoard(s, (n) =>
    n[noteKey]?.includes(oldName)
      ? { ...n, [noteKey]: renameInList(n[noteKey], oldName, to) ?? [] }
      : n,
  );
  return { state: { ...s, story: r.value, board, notes }, status: "done" };
}

/**
 * Renames a character in every record and on the active board. A name already in use is refused
 * ("conflict") unless the caller confirmed a merge; a merge keeps what the other character has.
 */
export function renameCharacterEverywhere(
  s: PlannerState,
  oldName: string,
  newName: string,
  clash?: NameClash,
): NameEditResult {
  return renameOnBoard(
    s,
    oldName,
    newName,
    allChars(s),
    renameCharacterInRecords,
    clash,
    (b, to) => ({
      ...b,
      slotChars: lists(b.slotChars, oldName, to),
      stackChars: stackLists(b.stackChars, oldName, to),
      slotPovChars: b.slotPovChars.map((v) => one(v, oldName, to)),
      stackPovChars: stackOnes(b.stackPovChars, oldName, to),
      slotCharMotivations: b.slotCharMotivations.map((m) =>
        isMap(m) && hasName(m, oldName) ? moveKey(m, oldName, to, (a, c) => [...a, ...c]) : m,
      ),
    }),
    "chars",
  );
}

export function renameLocationEverywhere(
  s: PlannerState,
  oldName: string,
  newName: string,
  clash?: NameClash,
): NameEditResult {
  return renameOnBoard(
    s,
    oldName,
    newName,
    allLocations(s),
    renameLocationInRecords,
    clash,
    (b, to) => ({
      ...b,
      slotLocations: b.slotLocations.map((v) => one(v, oldName, to)),
      stackLocations: stackOnes(b.stackLocations, oldName, to),
    }),
    "locations",
  );
}

export function deleteCharacter(s: PlannerState, name: string): PlannerState {
  const b = s.board;
  const drop = (l: string[] | null) => (l?.includes(name) ? l.filter((x) => x !== name) : l);
  const board = {
    ...b,
    slotCharMotivations: b.slotCharMotivations.map((m) => {
      if (!isMap(m) || !hasName(m, name)) return m;
      const out = { ...m };
      delete out[name];
      return out;
    }),
    slotChars: b.slotChars.map(drop),
    stackChars: b.stackChars.map((st) => (st ? st.map(drop) : st)),
  };
  return { ...s, story: deleteCharacterInRecords(s.story, name), board };
}

export function deleteLocation(s: PlannerState, name: string): PlannerState {
  const b = s.board;
  const board = {
    ...b,
    slotLocations: b.slotLocations.map((v) => one(v, name, null)),
    stackLocations: stackOnes(b.stackLocations, name, null),
  };
  return { ...s, story: deleteLocationInRecords(s.story, name), board };
}
