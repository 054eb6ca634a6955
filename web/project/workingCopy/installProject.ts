// Installing a project document that passed the file checks: its stores go into the working
// copy, the page takes its records and its active board. Everything is prepared before the
// open project's stores are touched, so a document that fails on the way leaves the open
// project as it was.
import type { StoryRecords } from "@/story/model/records";
import { emptyStoryRecords } from "@/story/model/records";
import type { Board, OwnedRecord } from "../boardRecord";
import type { LoadedProject, LoadHost } from "../projectLoad";
import { installLegacyBeatSnapshots, mergeCustomTemplates } from "../projectLoad";
import type { ProjectValues, StoredBeatVersion, StoredCustomTemplate } from "../projectFileTypes";
import { pickProjectValues } from "../projectValues";
import { isSafeId } from "../safeIds";
import { saveCustomTemplates } from "./customTemplates";
import { cancelDebouncedWrites } from "./debouncedStoreWrite";
import { clearProjectClosed, saveTrackOrder } from "./globalStores";
import { clearProjectStores, pruneStorageKeys, prunePhotoKeys } from "./keyCleanup";
import {
  charPhotoCache,
  slotNotesCache,
  slotPhotoCache,
  stackNotesCache,
  stackPhotoCache,
} from "./memoryCaches";
import { installProjectStores, primeProjectStores } from "./projectStores";
import { primeProjectValues, saveProjectValues } from "./projectValuesStore";
import { saveBoardList } from "./saveBoardList";
import { setBoardsMissingTexts, setCurrentProjectId, setSessionFlags } from "./session";
import { pageStore, writeJsonKey } from "./store";
import { StorageKeys } from "./storageKeys";

export interface FileSource {
  fileHandle: unknown;
  fileName: string | null;
  path: string | null;
}

/** Everything the page takes from an installed document. */
export interface InstalledProject extends ProjectValues {
  trackOrder: string[];
  projectId: string;
  boards: Board[];
  activeId: string;
  /** The active board's record (its photos from the document's photo lists). */
  activeBoard: Board;
  /** Character order reset, pill order empty. */
  story: StoryRecords;
  /** The template library after the document's templates were taken in, as stored. */
  customTemplates: StoredCustomTemplate[] | null;
  collaborator: OwnedRecord | null;
  baseSnapshot: OwnedRecord | null;
  source: FileSource;
}

export interface InstallHost {
  /** The project open now, whose stores are cleared; null when none is open. */
  openProject(): { projectId: string; boardIds: string[] } | null;
  /** The writer's template library as the page holds it. */
  templateLibrary(): StoredCustomTemplate[];
  /**
   * The load begins: reset the project session (filters, selections, undo), take the file
   * handle, name, collaborator and base snapshot, start the 600 ms timer that clears the dirty
   * flag, empty the collapsed tracks and track heights.
   */
  beginLoad(project: InstalledProject): void;
  /** The page takes every value and installs the active board (`loadBoardIntoState`). */
  apply(project: InstalledProject): Promise<void>;
  /** Beat-version store of the beat writer. */
  saveBeatSnapshots?(beatId: string, versions: StoredBeatVersion[]): void;
  /** Writing record: reconcile with its stored mirror and reset the development baselines. */
  reconcileStoredRecord?(projectId: string, record: OwnedRecord | null): void;
}

function prepare(project: LoadedProject, source: FileSource, library: StoredCustomTemplate[]) {
  const boards = project.boards.slice();
  const activeIdx = Math.max(
    0,
    boards.findIndex((b) => b.id === project.activeId),
  );
  let active = boards[activeIdx];
  // The document's photo lists are the active board's photo stores.
  if (project.slotPhotos)
    active = { ...active, slotPhotos: project.slotPhotos as Board["slotPhotos"] };
  if (project.stackPhotos)
    active = { ...active, stackPhotos: project.stackPhotos as Board["stackPhotos"] };
  boards[activeIdx] = active;
  const story: StoryRecords = {
    ...emptyStoryRecords(),
    ...project.story,
  };
  const templates = project.customTemplates
    ? mergeCustomTemplates(library, project.customTemplates)
    : null;
  const installed: InstalledProject = {
    projectId: boards[0].id,
    boards,
    activeId: active.id,
    activeBoard: active,
    story,
    ...pickProjectValues(project),
    trackOrder: project.trackOrder,
    customTemplates: templates,
    collaborator: project.collaborator,
    baseSnapshot: project.baseSnapshot,
    source,
  };
  return installed;
}

/** Drops the page-outliving caches of boards and projects that are not the new project's. */
function forgetOtherCaches(p: string, ids: readonly string[]): void {
  const keep = new Set(ids);
  for (const m of [slotPhotoCache, stackPhotoCache, slotNotesCache, stackNotesCache])
    for (const id of [...m.keys()]) if (!keep.has(id)) m.delete(id);
  for (const id of [...charPhotoCache.keys()]) if (id !== p) charPhotoCache.delete(id);
}

export async function installProject(
  project: LoadedProject,
  source: FileSource,
  host: InstallHost,
): Promise<InstalledProject> {
  const installed = prepare(project, source, host.templateLibrary());
  const { projectId: p, boards, activeId, story } = installed;
  const ids = boards.map((b) => b.id);
  if (!isSafeId(p)) throw new Error("project id cannot name its stores");

  // 1. The project being left: its pending writes and stores go.
  const open = host.openProject();
  cancelDebouncedWrites();
  if (open) clearProjectStores(open.projectId, open.boardIds);
  forgetOtherCaches(p, ids);
  // The document holds every text, so nothing is missing any more.
  setBoardsMissingTexts([]);

  // 3–8. The new project's stores: every story-level store, then the board list.
  pruneStorageKeys(p, ids);
  prunePhotoKeys(ids);
  installProjectStores(p, story);
  clearProjectClosed();
  setSessionFlags({ startScreen: false });
  saveBoardList(boards, activeId);

  // 9–10. The page begins the load.
  setCurrentProjectId(p);
  host.beginLoad(installed);
  setSessionFlags({ overlay: true, loading: true });

  try {
    // 11. The project-level values and the stores of other modules. The photo files and caches
    // were written with the board list.
    if (project.slotPhotos) writeJsonKey(StorageKeys.slotPhotos(activeId), project.slotPhotos);
    if (project.stackPhotos) writeJsonKey(StorageKeys.stackPhotos(activeId), project.stackPhotos);
    // Legacy snapshot lists are addressed by slot only: another project's must never stay.
    const store = pageStore();
    try {
      if (store) installLegacyBeatSnapshots(store, project.beatSnapshots ?? {});
    } catch {
      // A store that refuses the walk keeps what it has.
    }
    for (const [beatId, versions] of Object.entries(project.beatVersions))
      if (versions.length) host.saveBeatSnapshots?.(beatId, versions);
    if (installed.customTemplates)
      installed.customTemplates = saveCustomTemplates(installed.customTemplates);
    host.reconcileStoredRecord?.(p, installed.writingRecord);
    saveTrackOrder(activeId, installed.trackOrder);
    saveProjectValues(p, pickProjectValues(installed), null);

    // 12. The page takes it all and installs the active board.
    await host.apply(installed);
  } catch (err) {
    // The working copy holds the new project; a half-installed page must not be written back.
    setSessionFlags({ loading: false, overlay: false, loaded: false });
    throw err;
  }
  primeProjectStores(p, story);
  primeProjectValues(p, pickProjectValues(installed));
  setSessionFlags({ loading: false, overlay: false, loaded: true });
  return installed;
}

/** The `install` of `loadFromText`'s host, for the given page. */
export const installerFor =
  (host: InstallHost): LoadHost["install"] =>
  async (project, source) => {
    await installProject(project, source, host);
  };
