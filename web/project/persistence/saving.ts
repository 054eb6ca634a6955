// Save, Save As and autosave. Every write of the project file runs through the core's one save
// queue; each queued write builds its text only when its turn comes.
import {
  nativePickSavePath,
  nativeRotateTlwpBackup,
  nativeWriteToPath,
  nativeWriteToPathOrReason,
} from "../bridge/desktopBridge";
import type { ProjectFile } from "../projectFile";
import { projectFileTextPieces } from "../projectFilePieces";
import { stripSaveData } from "../shareGroups";
import { suggestedBaseName } from "./fileNames";
import { MSG } from "./messages";
import type { Core } from "./persistenceCore";
import { recentMetaInSlices } from "./recentFiles";
import type { RecentsPart } from "./recentsPart";
import { partsInSlices } from "./workSlices";

export const UNTAGGED_KEEP = 10;
const IDLE_SAVE_MS = 3000;

export interface SavingPart {
  saveProject(): Promise<void>;
  saveProjectAs(): Promise<boolean>;
  /** The Save As step that chooses what the file carries: confirm with the removed group ids. */
  confirmSaveCopy(removed: string[]): void;
  cancelSaveCopy(): void;
  autosaveNow(): Promise<void>;
  autosaveTick(): void;
  withCollaboration(file: ProjectFile): ProjectFile;
}

/** `mayAutosave`: false while the page holds a project that must not be written unasked. */
export function createSavingPart(
  core: Core,
  recents: RecentsPart,
  mayAutosave: () => boolean = () => true,
): SavingPart {
  const { store, host, queue } = core;
  let answerSaveCopy: ((removed: string[] | null) => void) | null = null;

  /**
   * The file's text, made in slices so the page keeps its turn, in the parts it is handed to the
   * shell in (joined, the same text as `projectFileText`).
   */
  const textInSlices = (file: ProjectFile, slicer = core.slicer()) =>
    partsInSlices(projectFileTextPieces(file), slicer, core.partChars);

  const withCollaboration = (file: ProjectFile): ProjectFile => {
    const { collaborator, baseSnapshot } = store.get();
    return collaborator && baseSnapshot ? { ...file, collaborator, baseSnapshot } : file;
  };

  /** One queued Save or autosave of the open file; false when it could not be written. */
  const writeOpenFile = (kind: "manual" | "auto"): Promise<boolean> =>
    queue.run(async () => {
      const path = store.get().filePath;
      if (!path) return false;
      if (kind === "auto" && (!store.get().dirty || !mayAutosave())) return true;
      store.set({ saveInFlight: true });
      core.setStatus("saving");
      try {
        // Edits made while the slices below give the page its turn are newer than the stamp:
        // they keep the project dirty and the next save writes them.
        const stamp = store.get().lastChangeAt;
        const slicer = core.slicer();
        const file = withCollaboration(host.buildProjectFile());
        const text = await textInSlices(file, slicer);
        const spacing = store.get().autosave.backupSpacingMin;
        await nativeRotateTlwpBackup(path, { keep: UNTAGGED_KEEP, minGapMs: 60000 * spacing });
        const ok = await nativeWriteToPath(text, path);
        if (!ok) {
          core.setStatus("failed");
          return false;
        }
        // A Close or Save As while the write ran moved the page on: its dirty flag is not ours.
        if (store.get().filePath === path) {
          core.markSaved(stamp);
          const t = core.now();
          store.set({ lastSaveAt: t, lastSavedAt: t, lastSaveKind: kind });
          const meta = await recentMetaInSlices(file, core.slicer());
          recents.addRecentFile(path, store.get().fileName, meta);
        }
        core.setStatus("saved");
        return true;
      } catch (err) {
        console.error("Saving failed:", err);
        core.setStatus("failed");
        return false;
      } finally {
        store.set({ saveInFlight: false });
      }
    });

  const askSaveCopy = (fileName: string) =>
    new Promise<string[] | null>((resolve) => {
      answerSaveCopy?.(null);
      answerSaveCopy = resolve;
      store.set({ saveCopyFileName: fileName });
    });
  const answer = (removed: string[] | null) => {
    const resolve = answerSaveCopy;
    answerSaveCopy = null;
    store.set({ saveCopyFileName: null });
    resolve?.(removed);
  };

  const saveProjectAs = async (): Promise<boolean> => {
    host.closeFileMenu?.();
    const base = suggestedBaseName(host.firstBoardName());
    const picked = await nativePickSavePath(`${base}.tlwp`);
    if (!picked) return false;
    const removed = await askSaveCopy(picked.name);
    if (removed === null) return false;
    return queue.run(async () => {
      const stamp = store.get().lastChangeAt;
      let file: ProjectFile;
      try {
        file = host.buildProjectFile();
      } catch (err) {
        console.error("Saving failed:", err);
        host.alert(MSG.saveFailed);
        return false;
      }
      if (removed.length > 0) {
        // A stripped copy over the open file would quietly turn the project into the copy.
        if (picked.path === store.get().filePath) {
          host.alert(MSG.strippedOverOpenFile);
          return false;
        }
        // A refused path says why (a folder without write access, a full disk …).
        const refused = await nativeWriteToPathOrReason(
          await textInSlices(stripSaveData(file, removed)),
          picked.path,
        );
        if (refused) host.alert(MSG.saveFailedBecause(refused));
        return false;
      }
      const refused = await nativeWriteToPathOrReason(await textInSlices(file), picked.path);
      if (refused) {
        host.alert(MSG.saveFailedBecause(refused));
        return false;
      }
      // The "opened" copy is not wanted of a file this page has just written.
      store.set({ fileName: picked.name, openedBackupPath: picked.path });
      store.set({ filePath: picked.path, isDemo: false });
      core.markSaved(stamp);
      const meta = await recentMetaInSlices(file, core.slicer());
      recents.addRecentFile(picked.path, picked.name, meta);
      return true;
    });
  };

  const saveProject = async (): Promise<void> => {
    host.closeFileMenu?.();
    const s = store.get();
    if (s.isDemo || !s.filePath) {
      await saveProjectAs();
      return;
    }
    if (!(await writeOpenFile("manual"))) await saveProjectAs();
  };

  const autosaveNow = async (): Promise<void> => {
    const s = store.get();
    if (s.saveInFlight || queue.busy || !s.filePath || !s.dirty || !mayAutosave()) return;
    await writeOpenFile("auto");
  };

  const autosaveTick = () => {
    const s = store.get();
    if (!s.autosave.enabled || s.saveInFlight || queue.busy || !s.filePath || !s.dirty) return;
    const t = core.now();
    const idle = t - s.lastChangeAt;
    const unsaved = t - s.lastSaveAt;
    if (idle >= IDLE_SAVE_MS || unsaved >= s.autosave.intervalMin * 60000) void autosaveNow();
  };

  return {
    saveProject,
    saveProjectAs,
    confirmSaveCopy: (removed) => answer(removed.slice()),
    cancelSaveCopy: () => answer(null),
    autosaveNow,
    autosaveTick,
    withCollaboration,
  };
}
