// Story-element edits that reach into the active board: renaming and deleting characters and
// locations, and the name lists derived from every board.
import type { PlannerState, StickyNote } from "./boardTypes";
import { noteVisibleOn } from "./stickyNotes";
import {
  deleteCharacterInRecords,
  deleteLocationInRecords,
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

/** Every character name of the project's boards and the hand-added list, sorted. */
export function allChars(s: PlannerState): string[] {
  const names = new Set<string>();
  collect(names, s.board.slotChars);
  collect(names, s.board.stackChars);
  collect(names, s.story.extraChars);
  for (const b of s.boards)
    if (b.id !== s.activeId) {
      collect(names, arr(b.sceneChars));
      collect(names, arr(b.stackChars));
    }
  return [...names].sort();
}

export function allLocations(s: PlannerState): string[] {
  const names = new Set<string>();
  collect(names, s.board.slotLocations);
  collect(names, s.board.stackLocations);
  collect(names, s.story.extraLocations);
  for (const b of s.boards)
    if (b.id !== s.activeId) {
      collect(names, arr(b.slotLocations));
      collect(names, arr(b.stackLocations));
    }
  return [...names].sort();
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
 * Renames a character in every record and on the active board. A name already in use is refused
 * ("conflict") unless the caller confirmed a merge; a merge keeps what the other character has.
 */
export function renameCharacterEverywhere(
  s: PlannerState,
  oldName: string,
  newName: string,
  clash?: NameClash,
): NameEditResult {
  const to = newName.trim();
  const taken = allChars(s).includes(to);
  const r = renameCharacterInRecords(s.story, oldName, newName, taken, clash);
  if (r.status !== "done") return { state: s, status: r.status };
  const b = s.board;
  const motivations = b.slotCharMotivations.map((m) =>
    isMap(m) && oldName in m ? moveKey(m, oldName, to, (a, c) => [...a, ...c]) : m,
  );
  const board = {
    ...b,
    slotChars: lists(b.slotChars, oldName, to),
    stackChars: stackLists(b.stackChars, oldName, to),
    slotPovChars: b.slotPovChars.map((v) => one(v, oldName, to)),
    stackPovChars: stackOnes(b.stackPovChars, oldName, to),
    slotCharMotivations: motivations,
  };
  const notes = notesOnBoard(s, (n) =>
    n.chars?.includes(oldName) ? { ...n, chars: renameInList(n.chars, oldName, to) ?? [] } : n,
  );
  return { state: { ...s, story: r.value, board, notes }, status: "done" };
}

export function renameLocationEverywhere(
  s: PlannerState,
  oldName: string,
  newName: string,
  clash?: NameClash,
): NameEditResult {
  const to = newName.trim();
  const taken = allLocations(s).includes(to);
  const r = renameLocationInRecords(s.story, oldName, newName, taken, clash);
  if (r.status !== "done") return { state: s, status: r.status };
  const b = s.board;
  const board = {
    ...b,
    slotLocations: b.slotLocations.map((v) => one(v, oldName, to)),
    stackLocations: stackOnes(b.stackLocations, oldName, to),
  };
  const notes = notesOnBoard(s, (n) =>
    n.locations?.includes(oldName)
      ? { ...n, locations: renameInList(n.locations, oldName, to) ?? [] }
      : n,
  );
  return { state: { ...s, story: r.value, board, notes }, status: "done" };
}

export function deleteCharacter(s: PlannerState, name: string): PlannerState {
  const b = s.board;
  const drop = (l: string[] | null) => (l?.includes(name) ? l.filter((x) => x !== name) : l);
  const board = {
    ...b,
    slotCharMotivations: b.slotCharMotivations.map((m) => {
      if (!isMap(m) || !(name in m)) return m;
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
