// What follows every change of the open file's path: the "opened" backup copy, the autosave
// interval counting from now, the project lock against a second running copy, and the folder
// save dialogs start in.
import {
  nativeProjectLockAcquire,
  nativeProjectLockRefresh,
  nativeProjectLockRelease,
  nativeRotateTlwpBackup,
  setOpenProjectPath,
} from "../bridge/desktopBridge";
import type { Core } from "./persistenceCore";

export const LOCK_REFRESH_MS = 30000;
export const OPENED_KEEP = 3;

export interface PathWatch {
  start(): void;
  dispose(): void;
}

export function createPathWatch(core: Core): PathWatch {
  const { store } = core;
  let current: string | null = null;
  let refresh: ReturnType<typeof setInterval> | null = null;
  let generation = 0;
  let unsubscribe: (() => void) | null = null;

  const letGo = () => {
    generation++;
    if (refresh) clearInterval(refresh);
    refresh = null;
    if (current) void nativeProjectLockRelease(current);
  };

  const adopt = (path: string | null) => {
    letGo();
    current = path;
    setOpenProjectPath(path);
    if (!path) return;
    store.set({ lastSaveAt: core.now() });
    if (store.get().openedBackupPath !== path) {
      store.set({ openedBackupPath: path });
      void nativeRotateTlwpBackup(path, { tag: "opened", keep: OPENED_KEEP });
    }
    const mine = generation;
    void nativeProjectLockAcquire(path).then((answer) => {
      if (mine === generation && answer.heldByOther) store.set({ lockConflictPath: path });
    });
    refresh = setInterval(() => void nativeProjectLockRefresh(path), LOCK_REFRESH_MS);
  };

  return {
    start() {
      if (unsubscribe) return;
      unsubscribe = store.subscribe(() => {
        const path = store.get().filePath;
        if (path !== current) adopt(path);
      });
      if (store.get().filePath !== current) adopt(store.get().filePath);
    },
    dispose() {
      unsubscribe?.();
      unsubscribe = null;
      letGo();
      current = null;
      setOpenProjectPath(null);
    },
  };
}
