// Test fixture: the in-memory desktop shell with its app-data directory, an empty store, and
// the run-long state of the working copy reset.
import { setBridgeBackend } from "../bridge/bridgeBackend";
import { createMemoryShell, type MemoryShell } from "../bridge/memoryBackend";
import { cancelDebouncedWrites } from "./debouncedStoreWrite";
import { resetMemoryCaches } from "./memoryCaches";
import { mirrorsSettled } from "./mirrorFiles";
import { resetProjectStoreWriter } from "./projectStores";
import { resetSession } from "./session";

export const APP_DIR = "/data/app";

export interface TestShell {
  shell: MemoryShell;
  file(name: string): unknown;
  putFile(name: string, value: unknown): void;
  restore(): void;
}

let undoPrevious: (() => void) | null = null;

export function useTestShell(): TestShell {
  undoPrevious?.();
  const shell = createMemoryShell(APP_DIR);
  shell.dirs.add("/data");
  shell.dirs.add(APP_DIR);
  const undo = setBridgeBackend(shell.invoke);
  undoPrevious = undo;
  localStorage.clear();
  resetSession();
  resetMemoryCaches();
  resetProjectStoreWriter();
  cancelDebouncedWrites();
  return {
    shell,
    file(name) {
      const t = shell.files.get(`${APP_DIR}/${name}`);
      return t === undefined ? undefined : JSON.parse(t);
    },
    putFile(name, value) {
      shell.files.set(`${APP_DIR}/${name}`, JSON.stringify(value));
    },
    restore: undo,
  };
}

/** A fresh start of the program: memory caches and flags gone, store and files kept. */
export async function restartProgram(): Promise<void> {
  await mirrorsSettled();
  resetSession();
  resetMemoryCaches();
}
