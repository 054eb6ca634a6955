// The stored versions of every beat the open project's notes reference, read in the background
// whenever that set of beats changes, so that a save, which builds its file at once, carries them.
import type { Board } from "./boardRecord";
import { referencedBeatIds } from "./projectFile";
import type { StoredBeatVersion } from "./projectFileTypes";

export interface BeatVersionGatherer {
  /** The boards changed: versions of beats not read yet are read, one beat after the other. */
  track(boards: readonly Board[]): void;
  /** The non-empty lists read so far, by beat id. */
  kept(): Record<string, StoredBeatVersion[]>;
  /** Another project: everything read is forgotten and a running read abandoned. */
  reset(): void;
}

export function createBeatVersionGatherer(
  load: (beatId: string) => Promise<StoredBeatVersion[]>,
): BeatVersionGatherer {
  const kept = new Map<string, StoredBeatVersion[]>();
  const read = new Set<string>();
  let last = "";
  let run = 0;
  return {
    track(boards) {
      const ids = [...referencedBeatIds(boards)].sort();
      const key = ids.join(" ");
      if (key === last) return;
      last = key;
      const mine = ++run;
      const todo = ids.filter((id) => !read.has(id));
      void (async () => {
        for (const id of todo) {
          const list = await load(id).catch(() => []);
          // A newer set of beats, or another project, takes over.
          if (run !== mine) return;
          read.add(id);
          if (list.length) kept.set(id, list);
        }
      })();
    },
    kept: () => Object.fromEntries(kept),
    reset() {
      kept.clear();
      read.clear();
      last = "";
      run++;
    },
  };
}
