// Lets the page hand everything an open writer holds back through its callbacks before it
// writes the project (save, quit, closing the project), without waiting for the save timer.
const open = new Set<() => void>();

export function registerOpenWriter(flush: () => void): () => void {
  open.add(flush);
  return () => open.delete(flush);
}

/** Synchronously passes any unsaved text of every open writer to its request's callbacks. */
export function flushOpenBeatWriters(): void {
  for (const f of [...open]) f();
}
