// Desktop mirror files of the working copy. Writes are not awaited by the writers, so each file
// has its own queue: one operation at a time, and while one runs only the newest waiting value is
// kept. A later write therefore never loses to an earlier one that finishes late. The shell
// writes each file through a temporary file and a rename.
import { nativeReadJson, nativeRemoveFile, nativeWriteJson } from "../bridge/desktopBridge";
import { hasKind, type ValueKind } from "./store";

type Op = { kind: "write"; value: unknown } | { kind: "remove" };

interface FileQueue {
  running: Promise<void>;
  next: Op | null;
}

const queues = new Map<string, FileQueue>();

async function run(name: string, op: Op): Promise<void> {
  if (op.kind === "write") await nativeWriteJson(name, op.value);
  else await nativeRemoveFile(name);
}

function enqueue(name: string, op: Op): void {
  const q = queues.get(name);
  if (q) {
    q.next = op;
    return;
  }
  const entry: FileQueue = { running: Promise.resolve(), next: null };
  const drain = async (first: Op) => {
    let cur: Op | null = first;
    while (cur) {
      try {
        await run(name, cur);
      } catch {
        // The bridge logs its own failures; the queue goes on.
      }
      cur = entry.next;
      entry.next = null;
    }
    queues.delete(name);
  };
  entry.running = drain(op);
  queues.set(name, entry);
}

/** Writes compact JSON to the app-data file `name`; never throws, never awaited by writers. */
export function writeMirror(name: string, value: unknown): void {
  enqueue(name, { kind: "write", value });
}

export function removeMirror(name: string): void {
  enqueue(name, { kind: "remove" });
}

/** Resolves once every queued operation on `name` (or on every file) has run. */
export async function mirrorsSettled(name?: string): Promise<void> {
  for (;;) {
    const pending = name
      ? [queues.get(name)?.running].filter(Boolean)
      : [...queues.values()].map((q) => q.running);
    if (pending.length === 0) return;
    await Promise.all(pending);
  }
}

/** The file's value after its queued writes, or null when missing, damaged or of another kind. */
export async function readMirror<T>(name: string, kind?: ValueKind): Promise<T | null> {
  await mirrorsSettled(name);
  const v = await nativeReadJson<T>(name);
  if (v == null) return null;
  return kind && !hasKind(v, kind) ? null : v;
}
