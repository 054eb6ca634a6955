// The guard every reader of stored or imported JSON uses before it looks inside a value.

/** An object that is neither null nor a list. */
export const isPlainObject = (v: unknown): v is Record<string, unknown> =>
  typeof v === "object" && v !== null && !Array.isArray(v);
