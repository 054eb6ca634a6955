// State of the storage-full notice: shown on every "qx-quota-exceeded", hidden 8 seconds after
// the last one or when closed.
import { QUOTA_EVENT } from "./storageKeys";

export const STORAGE_FULL_TEXT =
  "Storage is full. Use File → Close Project to free space, or delete unused projects.";
export const STORAGE_FULL_HIDE_MS = 8000;

export interface StorageFullState {
  visible: boolean;
  close(): void;
  subscribe(listener: () => void): () => void;
  /** Stops listening to the window. */
  dispose(): void;
}

export function watchStorageFull(target: Window = window): StorageFullState {
  let visible = false;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const listeners = new Set<() => void>();
  const set = (v: boolean) => {
    if (v === visible) return;
    visible = v;
    for (const l of [...listeners]) l();
  };
  const hide = () => {
    if (timer) clearTimeout(timer);
    timer = null;
    set(false);
  };
  const onQuota = () => {
    if (timer) clearTimeout(timer);
    timer = setTimeout(hide, STORAGE_FULL_HIDE_MS);
    set(true);
  };
  target.addEventListener(QUOTA_EVENT, onQuota);
  return {
    get visible() {
      return visible;
    },
    close: hide,
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    dispose() {
      target.removeEventListener(QUOTA_EVENT, onQuota);
      if (timer) clearTimeout(timer);
    },
  };
}
