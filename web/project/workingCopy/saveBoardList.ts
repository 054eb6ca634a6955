// Writing the open project's board list: to the store under `qx-planners-v1` and to its mirror
// file at every change. The large parts of a board stay out of the list (photos always; beat
// texts on the desktop) and live in per-board files and memory caches instead. Those are
// written for every board whose lists changed, not only the active one, so no board loses its
// texts or photos when the page comes back.
import type { Board } from "../boardRecord";
import { IS_DESKTOP } from "../bridge/isDesktop";
import { isSafeId } from "../safeIds";
import { isExampleBoardId, matchesBuiltIn } from "./exampleBoards";
import { slotNotesCache, slotPhotoCache, stackNotesCache, stackPhotoCache } from "./memoryCaches";
import { writeMirror } from "./mirrorFiles";
import { boardsMissingTexts } from "./session";
import { writeJsonKey } from "./store";
import {
  BOARD_LIST_KEY,
  BOARDS_CHANGED_EVENT,
  mirrorFileOf,
  QUOTA_EVENT,
  StorageKeys,
} from "./storageKeys";

export interface StoredBoardList {
  planners: Board[];
  activeId: string;
}

const nulls = (n: number): null[] => new Array<null>(n).fill(null);

/** A board as the list stores it. */
export function boardForList(board: Board, desktop = IS_DESKTOP): Board {
  const L = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  const out: Board = { ...board, slotPhotos: null, stackPhotos: null };
  if (desktop) {
    out.notes = nulls(L);
    out.stackNotes = nulls(L);
  }
  if (isExampleBoardId(board.id)) {
    if (matchesBuiltIn(board, "stackNotes")) out.stackNotes = nulls(L);
    if (matchesBuiltIn(board, "beatDescs")) out.beatDescs = nulls(L);
  }
  return out;
}

function dispatch(event: () => Event): void {
  try {
    if (typeof window !== "undefined") window.dispatchEvent(event());
  } catch {
    // No page window: nobody listens.
  }
}

// A board without a list gets an empty one on file, so a restore can tell "no texts" from
// "texts missing".
const NONE: never[] = [];

// A list object already in its cache was written by an earlier call.
function syncFile(cache: Map<string, unknown[]>, id: string, value: unknown, file: string) {
  const list = Array.isArray(value) ? value : NONE;
  if (cache.get(id) === list) return;
  cache.set(id, list);
  writeMirror(file, list);
}

/** The desktop's per-board files and caches of beat texts and photos, for every given board. */
export function saveBoardStores(boards: readonly Board[]): void {
  const missing = boardsMissingTexts();
  for (const b of boards) {
    if (!isSafeId(b.id)) continue;
    // A board restored without its texts writes no text files, so it stays known as such
    // (and kept out of autosave) until the project is opened again.
    if (!missing.includes(b.id)) {
      syncFile(slotNotesCache, b.id, b.notes, mirrorFileOf(StorageKeys.slotNotes(b.id)));
      syncFile(stackNotesCache, b.id, b.stackNotes, mirrorFileOf(StorageKeys.stackNotes(b.id)));
    }
    syncFile(slotPhotoCache, b.id, b.slotPhotos, mirrorFileOf(StorageKeys.slotPhotos(b.id)));
    syncFile(stackPhotoCache, b.id, b.stackPhotos, mirrorFileOf(StorageKeys.stackPhotos(b.id)));
  }
}

/** Writes the board list; never throws. A full store fires "qx-quota-exceeded". */
export function saveBoardList(boards: readonly Board[], activeId: string): void {
  try {
    const value: StoredBoardList = { planners: boards.map((b) => boardForList(b)), activeId };
    if (writeJsonKey(BOARD_LIST_KEY, value) === "quota")
      dispatch(() => new CustomEvent(QUOTA_EVENT));
    if (IS_DESKTOP) {
      // The file is written even when the store refused the list.
      writeMirror(mirrorFileOf(BOARD_LIST_KEY), value);
      saveBoardStores(boards);
    }
  } catch (err) {
    console.error("[working copy] board list not written:", err);
  }
  queueMicrotask(() => dispatch(() => new Event(BOARDS_CHANGED_EVENT)));
}
