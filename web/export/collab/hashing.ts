// The small text functions a project fingerprint is made of. All text is handled as UTF-16
// code units, so the same project gives the same fingerprint in every program copy.

/** djb2 with XOR over UTF-16 code units, as an unsigned 32-bit number in base 36. */
export function fingerprintHash(text: string): string {
  let h = 5381;
  for (let i = 0; i < text.length; i++) {
    h = (Math.imul(h, 33) ^ text.charCodeAt(i)) >>> 0;
  }
  return h.toString(36);
}

/** JSON text with the object's own key order; "null" for an absent value. */
export const plainJson = (value: unknown): string => JSON.stringify(value) ?? "null";

/** Keys that only say where a story element or note sits on the board. */
export const POSITION_ONLY_KEYS: ReadonlySet<string> = new Set([
  "raisedAt",
  "stages",
  "answeredAt",
  "resolvedAt",
  "plantedAt",
  "appearances",
  "payoffAt",
  "stackIdx",
  "stageStacks",
  "appearanceStacks",
  "answeredStackIdx",
  "payoffStackIdx",
  "resolvedStackIdx",
  "slotIndex",
  "stackPos",
  "cardUid",
  "stageCardUids",
  "endCardUid",
  "boardId",
]);

const DIGITS = /^\d+$/;
const isObject = (v: unknown): v is Record<string, unknown> =>
  typeof v === "object" && v !== null && !Array.isArray(v);

// Written out by hand: a JS object would reorder integer-like keys ahead of the sorted rest.
function canonical(value: unknown): string {
  if (Array.isArray(value)) return `[${value.map((v) => canonical(v ?? null)).join(",")}]`;
  if (!isObject(value)) return plainJson(value);
  const keys = Object.keys(value);
  if (keys.length > 0 && keys.every((k) => DIGITS.test(k))) {
    const ordered = keys.slice().sort((a, b) => Number(a) - Number(b));
    return canonical(ordered.map((k) => value[k]));
  }
  const parts: string[] = [];
  for (const k of keys.sort()) {
    if (POSITION_ONLY_KEYS.has(k) || value[k] === undefined) continue;
    parts.push(`${JSON.stringify(k)}:${canonical(value[k])}`);
  }
  return `{${parts.join(",")}}`;
}

/** JSON text that ignores key order and the position-only keys. */
export const canonicalContentJson = (value: unknown): string => canonical(value);

/** A copy with keys sorted and null, absent and empty-list values dropped, at every level. */
export function normalizeNoteForHash(note: unknown): unknown {
  if (Array.isArray(note)) return note.map(normalizeNoteForHash);
  if (!isObject(note)) return note;
  const out: Record<string, unknown> = {};
  for (const k of Object.keys(note).sort()) {
    const v = note[k];
    if (v == null || (Array.isArray(v) && v.length === 0)) continue;
    out[k] = normalizeNoteForHash(v);
  }
  return out;
}

/** An all-null (or absent) list counts as no list. */
export function nullIfAllNull(value: unknown): unknown {
  if (value === undefined) return null;
  if (Array.isArray(value) && value.every((v) => v == null)) return null;
  return value;
}
