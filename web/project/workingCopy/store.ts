// Guarded access to the page's persistent key-value store: no call throws, and a refused write
// says whether the store was full.
import { isPlainObject } from "../plainObject";

export type StoreWrite = "ok" | "quota" | "error";

export function pageStore(): Storage | null {
  try {
    return typeof localStorage !== "undefined" ? localStorage : null;
  } catch {
    return null;
  }
}

export function isQuotaError(err: unknown): boolean {
  const name = (err as { name?: unknown } | null)?.name;
  return name === "QuotaExceededError" || name === "NS_ERROR_DOM_QUOTA_REACHED";
}

export function readKey(key: string, store = pageStore()): string | null {
  try {
    return store?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeKey(key: string, value: string, store = pageStore()): StoreWrite {
  if (!store) return "error";
  try {
    store.setItem(key, value);
    return "ok";
  } catch (err) {
    return isQuotaError(err) ? "quota" : "error";
  }
}

export const writeJsonKey = (key: string, value: unknown, store = pageStore()): StoreWrite =>
  writeKey(key, JSON.stringify(value), store);

export function removeKey(key: string, store = pageStore()): void {
  try {
    store?.removeItem(key);
  } catch {
    // Each removal stands alone; a refused one leaves the key.
  }
}

/** Every key of the store, taken before any change so removals cannot disturb the walk. */
export function allKeys(store = pageStore()): string[] {
  const out: string[] = [];
  if (!store) return out;
  try {
    for (let i = 0; i < store.length; i++) {
      const k = store.key(i);
      if (k != null) out.push(k);
    }
  } catch {
    // A store that refuses the walk yields the keys read so far.
  }
  return out;
}

/** The parsed value of a key, or undefined when it is missing or does not parse. */
export function readJsonKey(key: string, store = pageStore()): unknown {
  const text = readKey(key, store);
  if (text == null) return undefined;
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

export type ValueKind = "list" | "object";

export const hasKind = (v: unknown, kind: ValueKind): boolean =>
  kind === "list" ? Array.isArray(v) : isPlainObject(v);

/** A stored value of the expected kind, else the default. */
export function readStored<T>(key: string, kind: ValueKind, dflt: () => T, store = pageStore()): T {
  const v = readJsonKey(key, store);
  return hasKind(v, kind) ? (v as T) : dflt();
}
