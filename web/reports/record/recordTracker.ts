// The planner page's writing record: the record and tracking flag of the open project, the
// queue that appends entries one after another, the 120-second development tick, and the
// mirror kept beside the project file. The page reads it through `subscribe`/`get`.
import type { WritingSession } from "@/writer/editor/beatWriterRequest";
import { activeWritingSession } from "@/writer/editor/writingSession";
import { reconcileRecord, recordMirrorName } from "./recordMirror";
import {
  appendWritingRecordEntry,
  asWritingRecord,
  createWritingRecord,
  type DevKind,
  type RecordEntryType,
  type RecordPayload,
  type WritingRecord,
} from "./writingRecord";

export const DEV_TICK_MS = 120_000;

export interface RecordState {
  record: WritingRecord | null;
  tracking: boolean;
  /** Entries are waiting because an append failed; they are retried with the next one. */
  failing: boolean;
}

export interface RecordTrackerDeps {
  readMirror(name: string): Promise<unknown>;
  writeMirror(name: string, record: WritingRecord): Promise<unknown>;
  now?: () => number;
  append?: typeof appendWritingRecordEntry;
}

interface Pending {
  type: RecordEntryType;
  payload: RecordPayload;
  ts: number;
}

export interface RecordTracker {
  get(): RecordState;
  subscribe(listener: () => void): () => void;
  /**
   * A project file was loaded from `path` (null for a backup or an in-place reload): its record
   * and flag, reconciled with the mirror of that file. Resolves once reconciled.
   */
  load(projectId: string, record: unknown, tracking: boolean, path: string | null): Promise<void>;
  startNew(projectId: string, keep: boolean): void;
  close(): void;
  /** The open project's file (after a save to a new path): the record is mirrored under its key. */
  setFilePath(path: string | null): Promise<void>;
  setTracking(on: boolean): void;
  onSession(session: WritingSession): void;
  countDevChange(kind?: DevKind): void;
  /** Appends what the development interval counted (the timer's tick). */
  tick(): Promise<void>;
  /** Resolves once every queued append has been tried. */
  idle(): Promise<void>;
  dispose(): void;
}

export function createRecordTracker(deps: RecordTrackerDeps): RecordTracker {
  const now = deps.now ?? Date.now;
  const append = deps.append ?? appendWritingRecordEntry;
  let state: RecordState = { record: null, tracking: false, failing: false };
  const listeners = new Set<() => void>();
  let projectId = "";
  let filePath: string | null = null;
  let mirrorName: string | null = null;
  // Each load, new project and close starts a new generation: work of an older one is dropped.
  let generation = 0;
  let pending: Pending[] = [];
  let draining: Promise<void> = Promise.resolve();
  let changes = 0;
  let kinds: Partial<Record<DevKind, number>> = {};
  let timer: ReturnType<typeof setInterval> | null = null;

  const set = (next: Partial<RecordState>) => {
    state = { ...state, ...next };
    for (const l of [...listeners]) l();
  };

  const mirror = (record: WritingRecord) => {
    if (mirrorName) void Promise.resolve(deps.writeMirror(mirrorName, record)).catch(() => {});
  };

  const runTimer = (on: boolean) => {
    if (timer) clearInterval(timer);
    timer = on ? setInterval(() => void tracker.tick(), DEV_TICK_MS) : null;
  };

  const reset = (id: string, record: WritingRecord | null, tracking: boolean) => {
    generation++;
    projectId = id;
    pending = [];
    changes = 0;
    kinds = {};
    filePath = null;
    mirrorName = null;
    set({ record, tracking, failing: false });
    runTimer(tracking);
  };

  const drain = () => {
    const gen = generation;
    draining = draining.then(async () => {
      while (pending.length && gen === generation) {
        const head = pending[0];
        let next: WritingRecord;
        try {
          next = await append(
            state.record ?? createWritingRecord(now()),
            head.type,
            head.payload,
            head.ts,
          );
        } catch {
          if (gen === generation) set({ failing: true });
          return;
        }
        if (gen !== generation) return;
        pending.shift();
        set({ record: next, failing: pending.length > 0 && state.failing });
        mirror(next);
      }
      if (gen === generation && state.failing && !pending.length) set({ failing: false });
    });
    return draining;
  };

  const enqueue = (type: RecordEntryType, payload: RecordPayload) => {
    pending.push({ type, payload, ts: now() });
    return drain();
  };

  const tracker: RecordTracker = {
    get: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    async load(id, record, tracking, path) {
      const fileRecord = asWritingRecord(record);
      reset(id, fileRecord, tracking === true);
      const gen = generation;
      filePath = path;
      const name = path ? await recordMirrorName(id, path) : null;
      if (gen !== generation) return;
      mirrorName = name;
      if (!name) return;
      let stored: WritingRecord | null = null;
      try {
        stored = asWritingRecord(await deps.readMirror(name));
      } catch {
        stored = null;
      }
      const out = await reconcileRecord(fileRecord, stored);
      // Only for the project that asked, and only while nothing was appended in between.
      if (gen !== generation || state.record !== fileRecord) return;
      if (out.kind === "adopt") set({ record: out.record });
      else if (out.kind === "write") mirror(out.record);
    },
    startNew(id, keep) {
      reset(id, keep ? createWritingRecord(now()) : null, keep);
      if (keep) void enqueue("mark", { event: "tracking-on" });
    },
    close() {
      reset("", null, false);
    },
    async setFilePath(path) {
      if (path === filePath) return;
      filePath = path;
      const gen = generation;
      const name = path ? await recordMirrorName(projectId, path) : null;
      if (gen !== generation || path !== filePath) return;
      mirrorName = name;
      if (state.record) mirror(state.record);
    },
    setTracking(on) {
      if (on === state.tracking) return;
      set({ tracking: on, record: state.record ?? (on ? createWritingRecord(now()) : null) });
      runTimer(on);
      void enqueue("mark", { event: on ? "tracking-on" : "tracking-off" });
    },
    onSession(session) {
      if (state.tracking) void enqueue("session", session);
    },
    countDevChange(kind) {
      if (!state.tracking || activeWritingSession) return;
      changes++;
      if (kind) kinds[kind] = (kinds[kind] ?? 0) + 1;
    },
    tick() {
      if (changes > 0) {
        const payload = { activeSec: 120, changes, kinds };
        changes = 0;
        kinds = {};
        return enqueue("dev", payload);
      }
      return pending.length ? drain() : draining;
    },
    idle: () => draining,
    dispose() {
      runTimer(false);
      generation++;
    },
  };
  return tracker;
}
