// Writes of the text-heavy character and location stores, each key 800 ms after its own last
// edit: one pending write per key, so edits of different keys never cancel one another.
import { writeJsonKey } from "./store";

export const STORE_DEBOUNCE_MS = 800;

const pending = new Map<string, { timer: ReturnType<typeof setTimeout>; value: unknown }>();

export function debouncedStoreWrite(key: string, value: unknown): void {
  const prev = pending.get(key);
  if (prev) clearTimeout(prev.timer);
  const timer = setTimeout(() => {
    pending.delete(key);
    writeJsonKey(key, value);
  }, STORE_DEBOUNCE_MS);
  pending.set(key, { timer, value });
}

/** Writes every pending value now (page unload, unmount). */
export function flushDebouncedWrites(): void {
  const all = [...pending];
  pending.clear();
  for (const [key, { timer, value }] of all) {
    clearTimeout(timer);
    writeJsonKey(key, value);
  }
}

/** Drops every pending write (the project they belong to is being left). */
export function cancelDebouncedWrites(): void {
  for (const { timer } of pending.values()) clearTimeout(timer);
  pending.clear();
}

export const hasPendingWrite = (key: string): boolean => pending.has(key);
