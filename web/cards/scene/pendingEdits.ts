// Fields that hold typed text back for a moment before reporting it: a save, a close or an open
// first asks them to report it now, so nothing typed just before is left out.
const FLUSH_EVENT = "tw-flush-pending-edits";

/** Every held-back field reports its text now (synchronously). */
export function flushPendingEdits(target: Window = window): void {
  target.dispatchEvent(new Event(FLUSH_EVENT));
}

/** Calls `flush` on every flush request; returns the remover. */
export function onFlushPendingEdits(flush: () => void, target: Window = window): () => void {
  target.addEventListener(FLUSH_EVENT, flush);
  return () => target.removeEventListener(FLUSH_EVENT, flush);
}
