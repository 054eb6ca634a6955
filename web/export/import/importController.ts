// The imports of the planner page: choosing the file or package, the refusals as alerts before
// anything of the open project changes, the Scrivener dialog's state, and installing the result
// as a new project without a file.
import {
  ImportReadLimitError,
  nativeOpenScrivenerFile,
  nativeReadScrivPackage,
  type ImportReadLimits,
} from "@/project/bridge/desktopBridge";
import type { Board } from "@/project/boardRecord";
import {
  ImportRefusal,
  MAX_IMPORT_FILE_BYTES,
  MAX_IMPORT_PARTS,
  MAX_RTF_TOTAL_BYTES,
  TOO_MANY_PARTS,
  tooLargeToImport,
} from "../importLimits";
import { guessBinderRole, readBinder, type BinderGroup } from "./binder";
import {
  buildImportedBoard,
  importedVersions,
  uniqueTagger,
  type ImportedVersion,
} from "./importedBoard";
import { readOutline } from "./outline";
import { buildScrivenerBoards, type ScrivenerImportChoice } from "./scrivenerBuild";

export const READ_LIMITS: ImportReadLimits = {
  fileBytes: MAX_IMPORT_FILE_BYTES,
  totalBytes: MAX_RTF_TOTAL_BYTES,
  parts: MAX_IMPORT_PARTS,
};
export const SCRIVENER_UNREADABLE = "Could not read that Scrivener project.";
export const READING = "Reading your Scrivener project…";
export const BUILDING = "Building your project…";

export interface ImportState {
  overlay: string | null;
  scrivener: { storyName: string; groups: BinderGroup[] } | null;
}

export interface ImportDeps {
  installImportedProject(boards: Board[]): Promise<void>;
  alert(message: string): void;
  storage?: () => Storage | null;
}

const SNAP_PREFIX = "kw:snap:";

/** Every per-position version is removed, then the import's own "Imported" ones are written. */
export function writeImportedVersions(store: Storage | null, versions: ImportedVersion[]) {
  if (!store) return;
  try {
    const stale: string[] = [];
    for (let i = 0; i < store.length; i++) {
      const k = store.key(i);
      if (k?.startsWith(SNAP_PREFIX)) stale.push(k);
    }
    stale.forEach((k) => store.removeItem(k));
  } catch {
    // An unreadable store keeps what it has.
  }
  const ts = Date.now();
  for (const v of versions) {
    try {
      store.setItem(v.key, JSON.stringify([{ ts, label: "Imported", html: v.html }]));
    } catch {
      // A full store skips that version; the board is built all the same.
    }
  }
}

const messageOf = (err: unknown, fallback: string): string => {
  if (err instanceof ImportReadLimitError)
    return err.reason === "too-many" ? TOO_MANY_PARTS : tooLargeToImport(err.bytes);
  if (err instanceof ImportRefusal) return err.message;
  if (err instanceof Error && err.message.startsWith("That doesn't look like")) return err.message;
  return fallback;
};

const defaultStorage = () => {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
};

export function createImportController(deps: ImportDeps) {
  let state: ImportState = { overlay: null, scrivener: null };
  const listeners = new Set<() => void>();
  const set = (next: Partial<ImportState>) => {
    state = { ...state, ...next };
    listeners.forEach((l) => l());
  };
  const storage = deps.storage ?? defaultStorage;

  /** A file's text (already read) into a new one-board project. */
  async function importOutlineFile(name: string, text: string) {
    let outline;
    try {
      outline = readOutline(name, text);
    } catch (err) {
      deps.alert(messageOf(err, "Could not read that file."));
      return;
    }
    const board = buildImportedBoard(
      outline.storyName,
      outline.slots.map((s) => ({
        title: s.title,
        note: s.note,
        beats: s.beats.map((b) => ({ title: b.title, note: b.note })),
      })),
      uniqueTagger(),
    );
    await deps.installImportedProject([board]);
    // Written after the install: leaving the old project clears every per-position version.
    writeImportedVersions(storage(), importedVersions(outline.slots));
  }

  return {
    get: () => state,
    subscribe(l: () => void) {
      listeners.add(l);
      return () => listeners.delete(l);
    },
    importOutlineFile,
    async openOutlineImport() {
      const file = await nativeOpenScrivenerFile(READ_LIMITS);
      if (!file) return;
      if (file.tooLargeBytes !== undefined) {
        deps.alert(tooLargeToImport(file.tooLargeBytes));
        return;
      }
      await importOutlineFile(file.name, file.content);
    },
    async importScrivenerPackage() {
      set({ overlay: READING });
      try {
        const pkg = await nativeReadScrivPackage(READ_LIMITS);
        if (!pkg) return;
        const binder = readBinder(pkg.scrivxXml, pkg.rtfByUuid);
        set({
          scrivener: {
            storyName: pkg.name,
            groups: binder.map((node) => ({ node, role: guessBinderRole(node) })),
          },
        });
      } catch (err) {
        deps.alert(messageOf(err, SCRIVENER_UNREADABLE));
      } finally {
        set({ overlay: null });
      }
    },
    closeScrivener: () => set({ scrivener: null }),
    async buildProjectFromScrivener(choice: ScrivenerImportChoice) {
      const storyName = state.scrivener?.storyName ?? "Imported Story";
      set({ scrivener: null, overlay: BUILDING });
      try {
        // A moment for the overlay to be painted before the work starts.
        await new Promise((r) => setTimeout(r, 30));
        await deps.installImportedProject(buildScrivenerBoards(choice, storyName));
        writeImportedVersions(storage(), []);
      } catch (err) {
        console.error("Building the Scrivener project failed:", err);
        deps.alert(SCRIVENER_UNREADABLE);
      } finally {
        set({ overlay: null });
      }
    },
  };
}

export type ImportController = ReturnType<typeof createImportController>;
