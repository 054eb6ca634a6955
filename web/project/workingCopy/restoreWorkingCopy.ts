// Rebuilding the open project from the working copy each time the planner page mounts (except
// the first mount of a run, and after Close Project, which show the start screen). Every board,
// not only the active one, gets its photos and beat texts back.
import { collectCardIds, ensureCards, registerBuiltinCards } from "@/cards/model";
import { emptyStoryRecords, type StoryRecords } from "@/story/model/records";
import { newBoard, randomUuid, type Board } from "../boardRecord";
import { readBoardRecord } from "../boardRead";
import { IS_DESKTOP } from "../bridge/isDesktop";
import { isSafeId } from "../safeIds";
import { rememberBoardLists, restoreBoardLists, settlePhotoKeys } from "./boardStores";
import { completeChapterColours } from "./chapterColours";
import { isProjectClosed, readChapterView, readFavouriteOrder } from "./globalStores";
import { pruneStorageKeys, sweepHistoryKeys } from "./keyCleanup";
import { charPhotoCache } from "./memoryCaches";
import { readMirror, writeMirror } from "./mirrorFiles";
import { primeProjectStores, readProjectStores } from "./projectStores";
import { primeProjectValues, restoreProjectValues } from "./projectValuesStore";
import type { ProjectValues } from "../projectFileTypes";
import {
  setBoardsMissingTexts,
  setCurrentProjectId,
  setSessionFlags,
  takeFirstMount,
} from "./session";
import { isPlainObject } from "../plainObject";
import { readJsonKey, readStored, removeKey, writeJsonKey } from "./store";
import { BOARD_LIST_KEY, mirrorFileOf, StorageKeys } from "./storageKeys";

export interface RestoredProject {
  projectId: string;
  /** Every board with its photos and beat texts restored, the active one included. */
  boards: Board[];
  activeId: string;
  /** The active board's record with chapter colours completed, ready for the board model. */
  activeBoard: Board;
  story: StoryRecords;
  /** The project-level values (date zones, saved views, writing record …). */
  values: ProjectValues;
  favouriteOrder: number[];
  chapterView: boolean;
  /** The active board's track order. */
  trackOrder: string[];
  /** Ids of boards restored without their beat texts (autosave stays off while any are). */
  boardsMissingTexts: string[];
}

export type RestoreOutcome =
  { kind: "start-screen" } | { kind: "restored"; project: RestoredProject };

export interface RestoreHost {
  /** The page takes the project: board list, active board (through the board model), records. */
  install(project: RestoredProject): void | Promise<void>;
  /** Fetches the cards of the active board; defaults to the card cache's own fetch. */
  ensureCards?(ids: number[]): Promise<unknown>;
}

function boardsOf(
  value: unknown,
): { planners: Record<string, unknown>[]; activeId: unknown } | null {
  if (!isPlainObject(value) || !Array.isArray(value.planners)) return null;
  const planners = value.planners.filter(isPlainObject);
  return planners.length ? { planners, activeId: value.activeId } : null;
}

async function storedBoardList() {
  const fromKey = boardsOf(readJsonKey(BOARD_LIST_KEY));
  if (fromKey) return fromKey;
  if (!IS_DESKTOP) return null;
  const file = await readMirror<unknown>(mirrorFileOf(BOARD_LIST_KEY), "object");
  const fromFile = boardsOf(file);
  if (fromFile) writeJsonKey(BOARD_LIST_KEY, file);
  return fromFile;
}

function readBoards(list: Record<string, unknown>[]): Board[] {
  const seen = new Set<string>();
  return list.map((raw) => {
    let b = readBoardRecord(raw, "workingCopy");
    if (seen.has(b.id)) b = { ...b, id: randomUuid() };
    seen.add(b.id);
    return b;
  });
}

/** Character photos: cache, key, file (an object), else none. */
async function restoreCharPhotos(p: string): Promise<Record<string, string>> {
  const key = StorageKeys.charPhotos(p);
  const cached = IS_DESKTOP ? charPhotoCache.get(p) : undefined;
  let photos: Record<string, string> | null = cached ?? null;
  let fromKey = false;
  if (!photos) {
    const v = readJsonKey(key);
    if (isPlainObject(v)) {
      photos = v as Record<string, string>;
      fromKey = true;
    }
  }
  if (!photos && IS_DESKTOP) photos = await readMirror(mirrorFileOf(key), "object");
  if (IS_DESKTOP) {
    if (photos) charPhotoCache.set(p, photos);
    // The key's value moves to the file before the key goes.
    if (fromKey) writeMirror(mirrorFileOf(key), photos);
    if (photos) removeKey(key);
  }
  return photos ?? {};
}

/** Location profiles: key, file (an object), else none. */
async function restoreLocationProfiles(p: string): Promise<StoryRecords["locationProfiles"]> {
  const key = StorageKeys.locationProfiles(p);
  const v = readJsonKey(key);
  if (isPlainObject(v)) {
    if (IS_DESKTOP) {
      writeMirror(mirrorFileOf(key), v);
      removeKey(key);
    }
    return v as StoryRecords["locationProfiles"];
  }
  if (!IS_DESKTOP) return {};
  return (await readMirror(mirrorFileOf(key), "object")) ?? {};
}

/** Track order: file (a list), key, else none. */
async function restoreTrackOrder(b: string): Promise<string[]> {
  const key = StorageKeys.trackOrder(b);
  if (IS_DESKTOP) {
    const f = await readMirror<string[]>(mirrorFileOf(key), "list");
    if (f) return f;
  }
  return readStored<string[]>(key, "list", () => []);
}

const boardHoldsCards = (b: Board) => collectCardIds(b.slotIds, b.slotStacks).length > 0;

/** Runs on every mount of the planner page. */
export async function restoreWorkingCopy(host: RestoreHost): Promise<RestoreOutcome> {
  if (takeFirstMount() || isProjectClosed()) {
    setSessionFlags({ startScreen: true });
    return { kind: "start-screen" };
  }

  const stored = await storedBoardList();
  const raw = stored ? readBoards(stored.planners) : [newBoard("Board")];
  const activeIdx = Math.max(0, stored ? raw.findIndex((b) => b.id === stored.activeId) : 0);
  const activeId = raw[activeIdx].id;
  const p = raw[0].id;
  const ids = raw.map((b) => b.id);

  pruneStorageKeys(p, ids);
  sweepHistoryKeys(ids);

  const favouriteOrder = readFavouriteOrder();
  const chapterView = readChapterView();
  const safeP = isSafeId(p);
  const story = safeP ? readProjectStores(p) : emptyStoryRecords();
  const values = await restoreProjectValues(p, raw);

  const lists = await Promise.all(raw.map((b) => restoreBoardLists(b, !!stored)));
  for (const r of lists) {
    settlePhotoKeys(r);
    rememberBoardLists(r.board);
  }
  if (safeP) {
    story.charPhotos = await restoreCharPhotos(p);
    story.locationProfiles = await restoreLocationProfiles(p);
  }
  const trackOrder = isSafeId(activeId) ? await restoreTrackOrder(activeId) : [];

  const boards = lists.map((r) => r.board);
  const active = boards[activeIdx];
  const activeBoard: Board = { ...active, chapterColorMap: completeChapterColours(active) };
  boards[activeIdx] = activeBoard;

  registerBuiltinCards();
  if (boardHoldsCards(activeBoard)) {
    setSessionFlags({ overlay: true });
    const ids = collectCardIds(activeBoard.slotIds, activeBoard.slotStacks);
    await (host.ensureCards ?? ensureCards)(ids).catch(() => undefined);
  }

  const missing = lists.filter((r) => r.textsMissing).map((r) => r.board.id);
  if (missing.length)
    console.warn("[working copy] beat texts not found for boards:", missing.join(", "));
  const project: RestoredProject = {
    projectId: p,
    boards,
    activeId,
    activeBoard,
    story,
    values,
    favouriteOrder,
    chapterView,
    trackOrder,
    boardsMissingTexts: missing,
  };
  setCurrentProjectId(p);
  setBoardsMissingTexts(missing);
  try {
    await host.install(project);
  } catch (err) {
    // A half-installed page must not be written back: the writers stay idle.
    setSessionFlags({ overlay: false });
    throw err;
  }
  primeProjectStores(p, story);
  primeProjectValues(p, values);
  setSessionFlags({ overlay: false, loaded: true, startScreen: false });
  return { kind: "restored", project };
}
