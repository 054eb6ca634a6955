/** A stored favourites list: a JSON array of card ids; anything else is an empty list. */
export function parseFavouriteIds(raw: string | null): number[] {
  if (raw === null) return [];
  try {
    const value: unknown = JSON.parse(raw);
    return Array.isArray(value)
      ? value.filter((v): v is number => typeof v === "number" && Number.isFinite(v))
      : [];
  } catch {
    return [];
  }
}

/** A new set with the id added when absent, removed when present. */
export function toggledSet(ids: ReadonlySet<number>, id: number): Set<number> {
  const next = new Set(ids);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}

export interface IdStore {
  read(): Set<number> | null;
  write(ids: ReadonlySet<number>): void;
}

/** The favourites of one storage key; null from `read` means the store could not be read. */
export function storageIdStore(key: string, storage: () => Storage | undefined): IdStore {
  return {
    read() {
      try {
        const s = storage();
        return s ? new Set(parseFavouriteIds(s.getItem(key))) : null;
      } catch {
        return null;
      }
    },
    write(ids) {
      try {
        storage()?.setItem(key, JSON.stringify([...ids]));
      } catch {
        // storage errors are ignored; the set stays in memory
      }
    },
  };
}
