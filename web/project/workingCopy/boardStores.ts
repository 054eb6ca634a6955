// Reading a board's photos and beat texts back, first match wins: the memory cache, the
// hand-over key of a load (photos only), the per-board mirror file, then the stored record.
import type { Board } from "../boardRecord";
import { IS_DESKTOP } from "../bridge/isDesktop";
import { sanitizeNoteList, sanitizeStackNoteList } from "../noteSanitizer";
import { isSafeId } from "../safeIds";
import { builtInBoard, isExampleBoardId } from "./exampleBoards";
import { slotNotesCache, slotPhotoCache, stackNotesCache, stackPhotoCache } from "./memoryCaches";
import { readMirror, writeMirror } from "./mirrorFiles";
import { readJsonKey, removeKey } from "./store";
import { mirrorFileOf, StorageKeys } from "./storageKeys";

export type ListSource = "cache" | "key" | "file" | "example" | "record";

export interface RestoredLists {
  board: Board;
  sources: Record<"slotPhotos" | "stackPhotos" | "notes" | "stackNotes" | "beatDescs", ListSource>;
  /** The board's beat texts were left out of the stored list and no other copy was found. */
  textsMissing: boolean;
}

type ListField = "slotPhotos" | "stackPhotos" | "notes" | "stackNotes";

interface FieldPlan {
  field: ListField;
  cache: Map<string, unknown[]>;
  file: (id: string) => string;
  key?: (id: string) => string;
  /** Cleans a list read from a file the way the record's own list was cleaned. */
  clean?: (list: unknown[]) => unknown[];
}

const PLANS: readonly FieldPlan[] = [
  {
    field: "slotPhotos",
    cache: slotPhotoCache,
    key: StorageKeys.slotPhotos,
    file: (id) => mirrorFileOf(StorageKeys.slotPhotos(id)),
  },
  {
    field: "stackPhotos",
    cache: stackPhotoCache,
    key: StorageKeys.stackPhotos,
    file: (id) => mirrorFileOf(StorageKeys.stackPhotos(id)),
  },
  {
    field: "notes",
    cache: slotNotesCache,
    file: (id) => mirrorFileOf(StorageKeys.slotNotes(id)),
    clean: sanitizeNoteList,
  },
  {
    field: "stackNotes",
    cache: stackNotesCache,
    file: (id) => mirrorFileOf(StorageKeys.stackNotes(id)),
    clean: sanitizeStackNoteList,
  },
];

const hasEntry = (v: unknown): boolean =>
  Array.isArray(v) && v.some((x) => (Array.isArray(x) ? x.some((y) => y != null) : x != null));

const holdsContent = (b: Board): boolean =>
  (b.slotIds ?? []).some((x) => x != null) ||
  (b.slotStacks ?? []).some((s) => Array.isArray(s) && s.length > 0) ||
  (b.titles ?? []).some((t) => t != null);

/** A built-in list fitted to the board's stored slot count. */
function fitted(list: unknown, n: number): unknown[] | null {
  if (!Array.isArray(list)) return null;
  const out = list.slice(0, n);
  while (out.length < n) out.push(null);
  return out;
}

/**
 * One board's lists from the best source. `fromStoredList` says the record came from the
 * working copy's board list (where texts are left out on the desktop).
 */
export async function restoreBoardLists(
  board: Board,
  fromStoredList: boolean,
): Promise<RestoredLists> {
  const id = board.id;
  const out: Board = { ...board };
  const sources = {} as RestoredLists["sources"];
  const safe = isSafeId(id);
  for (const plan of PLANS) {
    let value: unknown = undefined;
    let source: ListSource = "record";
    if (safe && IS_DESKTOP && plan.cache.has(id)) {
      value = plan.cache.get(id);
      source = "cache";
    }
    if (source === "record" && safe && plan.key) {
      const v = readJsonKey(plan.key(id));
      if (Array.isArray(v)) {
        value = v;
        source = "key";
      }
    }
    if (source === "record" && safe && IS_DESKTOP) {
      const v = await readMirror<unknown[]>(plan.file(id), "list");
      if (v) {
        value = plan.clean ? plan.clean(v) : v;
        source = "file";
      }
    }
    if (source === "record" && plan.field === "stackNotes" && !hasEntry(board.stackNotes)) {
      const ex = isExampleBoardId(id) ? builtInBoard(id) : null;
      const v = ex ? fitted(ex.stackNotes, board.slotIds.length) : null;
      if (v) {
        value = v;
        source = "example";
      }
    }
    if (source !== "record") (out as unknown as Record<string, unknown>)[plan.field] = value;
    sources[plan.field] = source;
  }
  sources.beatDescs = "record";
  if (!hasEntry(board.beatDescs)) {
    const ex = isExampleBoardId(id) ? builtInBoard(id) : null;
    const v = ex ? fitted(ex.beatDescs, board.slotIds.length) : null;
    if (v) {
      out.beatDescs = v as Board["beatDescs"];
      sources.beatDescs = "example";
    }
  }
  const textsMissing =
    IS_DESKTOP &&
    fromStoredList &&
    ((sources.notes === "record" && !hasEntry(board.notes)) ||
      (sources.stackNotes === "record" && !hasEntry(board.stackNotes))) &&
    holdsContent(board);
  return { board: out, sources, textsMissing };
}

/**
 * The desktop keeps photos out of the store: a photo list handed over in a key moves into the
 * memory cache and the mirror file before its key is removed.
 */
export function settlePhotoKeys(restored: RestoredLists): void {
  if (!IS_DESKTOP || !isSafeId(restored.board.id)) return;
  for (const plan of PLANS) {
    if (!plan.key) continue;
    const id = restored.board.id;
    if (restored.sources[plan.field] === "key") {
      const v = restored.board[plan.field] as unknown[];
      plan.cache.set(id, v);
      writeMirror(plan.file(id), v);
    }
    if (restored.sources[plan.field] !== "record") removeKey(plan.key(id));
  }
}

/** Takes a restored board's lists as already on file, so the next board-list write skips them. */
export function rememberBoardLists(board: Board): void {
  if (!IS_DESKTOP || !isSafeId(board.id)) return;
  for (const plan of PLANS) {
    const v = board[plan.field];
    if (Array.isArray(v)) plan.cache.set(board.id, v);
  }
}
