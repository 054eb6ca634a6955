// Ids that come from a file end up inside app-data file names and storage keys, so they must
// be plain tokens: letters, digits, "-" and "_" (UUIDs, "ct-<ms>-<x>", "demo-<story>-<role>").
const SAFE_ID = /^[A-Za-z0-9_-]{1,128}$/;

export const isSafeId = (id: unknown): id is string => typeof id === "string" && SAFE_ID.test(id);

/** Legacy beat-snapshot keys: "kw:snap:<slot|x>:<stack|x>". */
const LEGACY_SNAPSHOT_KEY = /^kw:snap:(?:\d{1,9}|x):(?:\d{1,9}|x)$/;

export const LEGACY_SNAPSHOT_PREFIX = "kw:snap:";

export const isLegacySnapshotKey = (key: unknown): key is string =>
  typeof key === "string" && LEGACY_SNAPSHOT_KEY.test(key);
