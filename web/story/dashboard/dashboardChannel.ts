// Timing on both ends of the dashboard channel: the planner's snapshots wait for 200 ms of
// quiet, the dashboard's edits for 600 ms of quiet per key. Both only ever post.
import type { DashboardEditMessage, StateMessage } from "./dashboardMessages";

export interface Poster {
  postMessage(message: unknown): void;
}

export const SNAPSHOT_DELAY_MS = 200;
export const EDIT_DELAY_MS = 600;

/**
 * A snapshot, or how to build one: built only when it is posted, once, so a burst of changes
 * (or an open with no dashboard listening yet) costs the page nothing until it is quiet.
 */
export type Snapshot = StateMessage | (() => StateMessage);

/** The planner's end: keeps the last snapshot and posts one per burst of changes. */
export function createSnapshotSender(channel: Poster, delayMs = SNAPSHOT_DELAY_MS) {
  let last: Snapshot | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const cancel = () => {
    if (timer) clearTimeout(timer);
    timer = null;
  };
  const built = (): StateMessage | null => {
    if (typeof last === "function") last = last();
    return last;
  };
  return {
    /** A new snapshot, or null when no project is open (the old one is forgotten). */
    update(message: Snapshot | null) {
      cancel();
      last = message;
      if (!message) return;
      timer = setTimeout(() => {
        timer = null;
        const m = built();
        if (m) channel.postMessage(m);
      }, delayMs);
    },
    /** A dashboard asked: the last snapshot at once, if there is one. */
    requestState() {
      const m = built();
      if (m) channel.postMessage(m);
    },
    dispose: cancel,
  };
}

/** The dashboard's end: edits with a key replace the pending one of that key. */
export function createEditPoster(channel: Poster, delayMs = EDIT_DELAY_MS) {
  const pending = new Map<string, { timer: ReturnType<typeof setTimeout>; message: unknown }>();
  const send = (key: string) => {
    const p = pending.get(key);
    if (!p) return;
    clearTimeout(p.timer);
    pending.delete(key);
    channel.postMessage(p.message);
  };
  return {
    /** Posts at once without a key, else after the key has been quiet for the delay. */
    post(message: DashboardEditMessage, key?: string) {
      if (!key) return channel.postMessage(message);
      const was = pending.get(key);
      if (was) clearTimeout(was.timer);
      pending.set(key, { message, timer: setTimeout(() => send(key), delayMs) });
    },
    /** Everything pending goes now (the page is being hidden or closed). */
    flush() {
      for (const key of [...pending.keys()]) send(key);
    },
    get pendingCount() {
      return pending.size;
    },
  };
}
