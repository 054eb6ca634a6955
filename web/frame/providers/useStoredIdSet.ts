"use client";
import { useCallback, useEffect, useRef, useState } from "react";
import { storageIdStore, toggledSet, type IdStore } from "./favouriteIds";

function localStore(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

export interface StoredIdSet {
  ids: Set<number>;
  isHydrated: boolean;
  toggle: (id: number) => void;
  clear: () => void;
}

/**
 * A set of card ids kept under one browser-storage key and shared by every window: a change
 * made elsewhere is read back on the storage event, and each change starts from the stored
 * list, so one window's write never drops another's.
 */
export function useStoredIdSet(key: string): StoredIdSet {
  const store = useRef<IdStore>(storageIdStore(key, localStore));
  const [ids, setIds] = useState<Set<number>>(() => new Set());
  const [isHydrated, setHydrated] = useState(false);
  const latest = useRef(ids);
  latest.current = ids;

  useEffect(() => {
    const reread = () => setIds(store.current.read() ?? new Set());
    reread();
    setHydrated(true);
    const onStorage = (e: StorageEvent) => {
      if (e.key === key || e.key === null) reread();
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, [key]);

  const change = useCallback((update: (current: ReadonlySet<number>) => Set<number>) => {
    const next = update(store.current.read() ?? latest.current);
    store.current.write(next);
    latest.current = next;
    setIds(next);
  }, []);

  const toggle = useCallback(
    (id: number) => change((current) => toggledSet(current, id)),
    [change],
  );
  const clear = useCallback(() => change(() => new Set()), [change]);
  return { ids, isHydrated, toggle, clear };
}
