// The page's side of the backups: tagged copies before destructive edits, the "Restore Earlier
// Version" dialog and its recovery variant, opening a copy as a new project, and removing the
// backups kept on this computer (always after the writer has confirmed).
import {
  nativeBackupsSummary,
  nativeDeleteProjectBackups,
  nativeListBackups,
  nativeReadFileAtPath,
  nativeRotateTlwpBackup,
  type BackupEntry,
} from "../bridge/desktopBridge";
import { projectFileText } from "../projectFile";
import { restoredName } from "./fileNames";
import { MSG } from "./messages";
import type { Core } from "./persistenceCore";
import { openStemOf, orderBackups, staleStems, TAGGED_KEEP } from "./backupsModel";
import type { OpeningPart } from "./opening";

export type TaggedBackupResult = "written" | "no-file" | "failed";

export interface BackupsPart {
  offerBackupRecovery(path: string, name: string | null): Promise<boolean>;
  browseBackups(): Promise<void>;
  closeBackupsDialog(): void;
  takeTaggedBackup(tag: string, label?: string | null): Promise<TaggedBackupResult>;
  /**
   * Runs a destructive edit after its tagged copy: at once without a file, after the copy is
   * written with one, and not at all (with a message) when the copy failed. True when it ran.
   */
  runAfterTaggedBackup(tag: string, label: string | null, edit: () => void): Promise<boolean>;
  openBackupAsNew(entry: BackupEntry): void;
  toggleManage(): Promise<void>;
  askRemoveStem(stem: string): void;
  askRemoveStale(): void;
  cancelRemove(): void;
  confirmRemove(): Promise<void>;
}

export function createBackupsPart(core: Core, getOpening: () => OpeningPart): BackupsPart {
  const { store, host } = core;
  let listRun = 0;

  const loadSummary = async () => {
    store.set({ backupsSummary: await nativeBackupsSummary() });
  };

  const openAsNew = async (entry: BackupEntry, filename: string | null) => {
    try {
      const read = await nativeReadFileAtPath(entry.path);
      if (!read || read.tooLargeBytes) {
        host.alert(MSG.backupUnreadable);
        return;
      }
      const name = restoredName(filename);
      // No path: a refused copy cannot loop back into recovery. The open project keeps its own
      // path unless the copy actually installs.
      const installed = await getOpening().loadText(read.content, name, null, { adoptPath: false });
      if (!installed) return;
      core.cancelDirtyReset();
      store.set({
        filePath: null,
        fileName: name,
        isDemo: false,
        dirty: true,
        lastChangeAt: core.now(),
      });
    } catch (err) {
      console.error("Opening backup failed:", err);
      host.alert(MSG.backupOpenFailed);
    }
  };

  const remove = async (stems: string[]) => {
    for (const stem of stems) await nativeDeleteProjectBackups(stem);
  };

  const takeTaggedBackup = async (
    tag: string,
    label: string | null = null,
  ): Promise<TaggedBackupResult> => {
    const path = store.get().filePath;
    if (!path) return "no-file";
    return core.queue.run(async () => {
      try {
        const content = projectFileText(host.buildProjectFile());
        const ok = await nativeRotateTlwpBackup(path, { tag, label, keep: TAGGED_KEEP, content });
        return ok ? "written" : "failed";
      } catch (err) {
        console.error("Tagged backup failed:", err);
        return "failed";
      }
    });
  };

  return {
    async offerBackupRecovery(path, name) {
      const entries = await nativeListBackups(path);
      if (entries.length === 0) return false;
      store.set({
        backupsDialog: {
          mode: "recovery",
          sourcePath: path,
          filename: name,
          entries,
          loading: false,
        },
        manageOpen: false,
        removeConfirm: null,
        backupsSummary: null,
      });
      return true;
    },
    async browseBackups() {
      host.closeFileMenu?.();
      const { filePath, fileName } = store.get();
      const run = ++listRun;
      store.set({
        manageOpen: false,
        removeConfirm: null,
        backupsSummary: null,
        backupsDialog: {
          mode: "browse",
          sourcePath: filePath,
          filename: fileName,
          entries: [],
          loading: !!filePath,
        },
      });
      if (!filePath) return;
      const entries = await nativeListBackups(filePath);
      const d = store.get().backupsDialog;
      if (run !== listRun || !d) return;
      store.set({ backupsDialog: { ...d, entries, loading: false } });
    },
    closeBackupsDialog() {
      listRun++;
      store.set({ backupsDialog: null, removeConfirm: null, manageOpen: false });
    },
    takeTaggedBackup,
    async runAfterTaggedBackup(tag, label, edit) {
      const result = await takeTaggedBackup(tag, label);
      if (result === "failed") {
        host.alert(MSG.taggedBackupFailed);
        return false;
      }
      edit();
      return true;
    },
    openBackupAsNew(entry) {
      const d = store.get().backupsDialog;
      listRun++;
      store.set({ backupsDialog: null, removeConfirm: null, manageOpen: false });
      const filename = d?.filename ?? null;
      if (d?.mode === "recovery") void openAsNew(entry, filename);
      else getOpening().guardUnsaved(() => openAsNew(entry, filename));
    },
    async toggleManage() {
      const open = !store.get().manageOpen;
      store.set({ manageOpen: open, removeConfirm: null });
      if (open && store.get().backupsSummary === null) await loadSummary();
    },
    askRemoveStem(stem) {
      if (stem === openStemOf(store.get().backupsDialog?.sourcePath)) return;
      store.set({ removeConfirm: { kind: "stem", stem } });
    },
    askRemoveStale() {
      store.set({ removeConfirm: { kind: "stale" } });
    },
    cancelRemove() {
      store.set({ removeConfirm: null });
    },
    async confirmRemove() {
      const { removeConfirm, backupsSummary, backupsDialog } = store.get();
      if (!removeConfirm) return;
      store.set({ removeConfirm: null });
      const openStem = openStemOf(backupsDialog?.sourcePath);
      if (removeConfirm.kind === "stem") {
        if (removeConfirm.stem !== openStem) await remove([removeConfirm.stem]);
      } else {
        await remove(staleStems(backupsSummary ?? [], openStem, core.now()));
      }
      await loadSummary();
    },
  };
}
