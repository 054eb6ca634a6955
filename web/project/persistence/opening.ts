// Open (dialog, recent files, files handed over by the system), Close Project, the one
// unsaved-changes dialog every replacing action goes through, and the close-window guard.
import { bridgeInvoke } from "../bridge/bridgeBackend";
import { nativeOpenFile, nativePathExists, nativeReadFileAtPath } from "../bridge/desktopBridge";
import { fileTooLargeMessage, loadFromText } from "../projectLoad";
import { fileNameOf, isProjectPath } from "./fileNames";
import { MSG } from "./messages";
import type { Core } from "./persistenceCore";
import type { PendingAction } from "./persistenceState";
import { recentMetaInSlices, type RecentFile } from "./recentFiles";
import type { RecentsPart } from "./recentsPart";
import type { SavingPart } from "./saving";

export type UnsavedAnswer = "cancel" | "discard" | "save";

export interface LoadOptions {
  /** Take `path` as the open file when the text installs (false: the path stays as it is). */
  adoptPath: boolean;
}

export interface OpeningPart {
  /** `loadFromText` for this page; true when the text was installed. */
  loadText(
    text: string,
    name: string | null,
    path: string | null,
    opts?: LoadOptions,
  ): Promise<boolean>;
  guardUnsaved(action: PendingAction, isClose?: boolean): void;
  answerUnsaved(answer: UnsavedAnswer): Promise<void>;
  openProject(): void;
  pickAndOpenProject(): Promise<void>;
  openRecentFile(entry: RecentFile): Promise<void>;
  openHandedOverFile(path: string): void;
  closeProject(): Promise<void>;
  /** A close request of the main window. */
  onCloseRequested(): Promise<void>;
  answerCloseWindow(answer: UnsavedAnswer): Promise<void>;
  /** Undo of Clear All: the whole project reloaded from its text, same file, marked unsaved. */
  loadProjectTextInPlace(text: string): Promise<void>;
}

export interface RecoveryOffer {
  offerBackupRecovery(path: string, name: string | null): Promise<boolean>;
}

export function createOpeningPart(
  core: Core,
  recents: RecentsPart,
  saving: SavingPart,
  recovery: RecoveryOffer,
): OpeningPart {
  const { store, host } = core;

  const destroyWindow = async () => {
    // Let a write that is running finish before the page goes.
    await core.queue.idle();
    await bridgeInvoke("plugin:window|destroy", { label: "main" }).catch((err) =>
      console.error("Closing the window failed:", err),
    );
  };

  const loadText: OpeningPart["loadText"] = async (
    text,
    name,
    path,
    opts = { adoptPath: true },
  ) => {
    let installed = false;
    await loadFromText(text, null, name, path, {
      alert: host.alert,
      offerBackupRecovery: (p) => recovery.offerBackupRecovery(p, name),
      deps: host.loadDeps,
      install: async (project, source) => {
        await host.installProject(project, source);
        installed = true;
        // One change for all of it: each change draws the page again before its first paint.
        store.set({
          collaborator: project.collaborator,
          baseSnapshot: project.baseSnapshot,
          closed: false,
          ...(opts.adoptPath && { filePath: path, fileName: name, isDemo: false }),
        });
        core.armDirtyReset();
      },
    });
    return installed;
  };

  const guardUnsaved = (action: PendingAction, isClose = false) => {
    if (!store.get().dirty) {
      void action();
      return;
    }
    store.set({ pendingAction: action, pendingIsClose: isClose, unsavedDialogOpen: true });
  };

  const answerUnsaved = async (answer: UnsavedAnswer) => {
    const { pendingAction } = store.get();
    if (answer === "cancel") {
      store.set({ pendingAction: null, pendingIsClose: false, unsavedDialogOpen: false });
      return;
    }
    if (answer === "discard") {
      store.set({
        pendingAction: null,
        pendingIsClose: false,
        unsavedDialogOpen: false,
        dirty: false,
      });
      await pendingAction?.();
      return;
    }
    store.set({ unsavedDialogOpen: false });
    await saving.saveProject();
    if (store.get().dirty) {
      store.set({ unsavedDialogOpen: true });
      return;
    }
    store.set({ pendingAction: null, pendingIsClose: false });
    await pendingAction?.();
  };

  const openLoaded = async (content: string, name: string, path: string, tooLarge?: number) => {
    if (tooLarge) {
      host.alert(fileTooLargeMessage(tooLarge));
      return;
    }
    await loadText(content, name, path);
    // Counted in slices once the board is up: the open's first paint does not wait for it.
    recents.addRecentFile(path, name, await recentMetaInSlices(content, core.slicer()));
  };

  const pickAndOpenProject = async () => {
    const f = await nativeOpenFile();
    if (!f) return;
    await openLoaded(f.content, f.name, f.path, f.tooLargeBytes);
  };

  const openRecentFile = async (entry: RecentFile) => {
    const read = await nativeReadFileAtPath(entry.path);
    if (read) {
      await openLoaded(read.content, read.name, entry.path, read.tooLargeBytes);
      return;
    }
    if (await nativePathExists(entry.path)) {
      if (!(await recovery.offerBackupRecovery(entry.path, entry.name)))
        host.alert(MSG.recentUnreadable);
      return;
    }
    host.alert(MSG.recentMissing);
    recents.removeRecentFile(entry.path);
  };

  const readHandedOver = async (path: string) => {
    const name = fileNameOf(path);
    const read = await nativeReadFileAtPath(path);
    if (read) {
      await openLoaded(read.content, name, path, read.tooLargeBytes);
      return;
    }
    console.error("Deep-link file open error:", path);
    let offered = false;
    try {
      offered = await recovery.offerBackupRecovery(path, name);
    } catch {
      offered = false;
    }
    if (!offered) host.alert(MSG.handedOverUnreadable);
  };

  const closeProject = async () => {
    host.closeFileMenu?.();
    if (store.get().dirty) {
      store.set({ pendingAction: closeProject, pendingIsClose: true, unsavedDialogOpen: true });
      return;
    }
    await host.closeProject();
    core.cancelDirtyReset();
    store.set({
      filePath: null,
      fileName: null,
      isDemo: false,
      collaborator: null,
      baseSnapshot: null,
      closed: true,
      dirty: false,
    });
  };

  return {
    loadText,
    guardUnsaved,
    answerUnsaved,
    openProject() {
      host.closeFileMenu?.();
      guardUnsaved(pickAndOpenProject);
    },
    pickAndOpenProject,
    openRecentFile,
    openHandedOverFile(path) {
      // Anything the system hands over is checked like a file the writer picked, and unsaved
      // work is asked about first.
      if (!isProjectPath(path)) {
        host.alert(MSG.handedOverNotProject);
        return;
      }
      guardUnsaved(() => readHandedOver(path));
    },
    closeProject,
    async onCloseRequested() {
      if (!store.get().dirty) await destroyWindow();
      else store.set({ closeWindowDialogOpen: true });
    },
    async answerCloseWindow(answer) {
      if (answer === "cancel") {
        store.set({ closeWindowDialogOpen: false });
        return;
      }
      if (answer === "discard") {
        store.set({ closeWindowDialogOpen: false, dirty: false });
        await destroyWindow();
        return;
      }
      store.set({ closeWindowDialogOpen: false });
      await saving.saveProject();
      if (store.get().dirty) store.set({ closeWindowDialogOpen: true });
      else await destroyWindow();
    },
    async loadProjectTextInPlace(text) {
      const installed = await loadText(text, store.get().fileName, null, { adoptPath: false });
      if (!installed) return;
      core.cancelDirtyReset();
      store.set({ dirty: true, lastChangeAt: core.now() });
    },
  };
}
