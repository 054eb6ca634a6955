// The recent-files list of the controller: loaded at start, updated by every save and open.
import type { Core } from "./persistenceCore";
import {
  readRecentFiles,
  refreshRecentMeta,
  withoutRecentFile,
  withRecentFile,
  writeRecentFiles,
  type RecentFile,
  type RecentMeta,
} from "./recentFiles";

export interface RecentsPart {
  loadRecentFiles(): Promise<void>;
  addRecentFile(path: string, name?: string | null, meta?: RecentMeta): void;
  removeRecentFile(path: string): void;
  /** Renews the summaries; a later call or `cancel` makes an earlier one drop its result. */
  refreshRecentMeta(): Promise<void>;
  cancelRefresh(): void;
}

export function createRecentsPart(core: Core): RecentsPart {
  const { store } = core;
  let refreshRun = 0;
  const setList = (list: RecentFile[]) => {
    store.set({ recentFiles: list });
    void writeRecentFiles(list);
  };
  return {
    async loadRecentFiles() {
      store.set({ recentFiles: await readRecentFiles() });
    },
    addRecentFile(path, name, meta) {
      if (!path) return;
      setList(withRecentFile(store.get().recentFiles, path, name, meta, new Date(core.now())));
    },
    removeRecentFile(path) {
      setList(withoutRecentFile(store.get().recentFiles, path));
    },
    async refreshRecentMeta() {
      const run = ++refreshRun;
      const before = store.get().recentFiles;
      if (before.length === 0) return;
      const result = await refreshRecentMeta(before);
      if (run !== refreshRun) return;
      store.set({ missingRecentPaths: result.missing });
      // Entries saved or opened while the refresh ran are newer than what it read: they stay.
      if (result.changed) {
        const untouched = new Set(before);
        const found = new Map(result.list.map((e) => [e.path, e]));
        setList(
          store.get().recentFiles.map((e) => (untouched.has(e) ? (found.get(e.path) ?? e) : e)),
        );
      }
    },
    cancelRefresh() {
      refreshRun++;
    },
  };
}
