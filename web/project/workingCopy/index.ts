// The working copy of the open project: browser storage under `qx-` keys and, on the desktop,
// compact JSON mirror files in the app-data directory. The planner page uses it like this:
//
// Mount and unmount
//   restoreWorkingCopy({ install })      every mount; resolves { kind: "start-screen" } (first
//                                        mount of the run, or after Close Project) or
//                                        { kind: "restored", project } after `install` ran.
//                                        `project.boards` hold every board's texts and photos.
//   useWorkingCopySession()              { loaded, loading, startScreen, overlay } for rendering.
//   plannerUnmounted(story)              on unmount; flushOnUnload(getStory) for page unload.
//
// Opening a file
//   loadFromText(text, handle, name, path, { alert, offerBackupRecovery,
//     install: installerFor(installHost) })   runs installProject (see InstallHost).
//
// Writers (all idle until the page is loaded, and while a load runs)
//   createActiveBoardWriter({ markDirty, countDevChange, commit })
//     .persist(writeBackBoards(state), activeId)   after every change of the active board,
//                                                  the sticky notes, saved views or active id;
//     .commitHeld()                                first thing a save does.
//   persistProjectStores(story)          after every change of the story-level records.
//   debouncedStoreWrite(key, value)      the character and location panels' text stores.
//   noteActiveBoard(id)                  when the active board id changes.
//   saveFavouriteOrder, saveCustomTemplates, saveChapterView, saveTrackOrder, saveSavedViews.
//   saveBoardList(boards, activeId)      whenever the list is replaced (imports, merges, new).
//
// Leaving a project: leaveProjectStores(p, ids) before a new project or an example story
// replaces it (installProject does its own); closeWorkingCopy(p, ids) for Close Project.
// Custom templates: readCustomTemplates() at mount, templatesWithBoards(list) for the project
// file, moveTemplateBoardsToFiles(list) once a project is loaded, removeTemplateFile(id).
// Example stories: setExampleBoardLookup(id => built-in board | null).
// Autosave checks mayAutosave(): false while a restored board's beat texts were not found.
// <StorageFullNotice /> shows itself on "qx-quota-exceeded".
export * from "./activeBoardWriter";
export * from "./customTemplates";
export {
  debouncedStoreWrite,
  flushDebouncedWrites,
  STORE_DEBOUNCE_MS,
} from "./debouncedStoreWrite";
export { setExampleBoardLookup, type ExampleBoardLookup } from "./exampleBoards";
export * from "./globalStores";
export * from "./installProject";
export * from "./keyCleanup";
export * from "./leaveProject";
export { charPhotoCache, slotPhotoCache, stackPhotoCache } from "./memoryCaches";
export { mirrorsSettled, readMirror, removeMirror, writeMirror } from "./mirrorFiles";
export * from "./pageLifecycle";
export { flushProjectStores, persistProjectStores, saveCharPhotos } from "./projectStores";
export * from "./restoreWorkingCopy";
export { boardForList, saveBoardList, type StoredBoardList } from "./saveBoardList";
export {
  boardsMissingTexts,
  currentProjectId,
  mayAutosave,
  sessionFlags,
  setSessionFlags,
  subscribeSession,
  type SessionFlags,
} from "./session";
export { removeKey, readKey } from "./store";
export * from "./storageKeys";
export { STORAGE_FULL_HIDE_MS, STORAGE_FULL_TEXT, watchStorageFull } from "./storageFullNotice";
export { completeChapterColours } from "./chapterColours";
export { useWorkingCopySession } from "./useWorkingCopySession";
export { StorageFullNotice } from "./StorageFullNotice";
