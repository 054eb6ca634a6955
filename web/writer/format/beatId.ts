/** Letters, digits and "-": the only beat ids a marker may carry. */
export const BEAT_ID_PATTERN = /^[A-Za-z0-9-]+$/;

// An empty span (white space allowed inside) whose attributes include data-beat-id.
const MARKER_SRC = String.raw`<span\b(?=[^>]*\sdata-beat-id\s*=)[^>]*>\s*</span\s*>`;
const ID_ATTR =
  /\sdata-beat-id\s*=\s*(?:"([A-Za-z0-9-]*)"|'([A-Za-z0-9-]*)'|([A-Za-z0-9-]+)(?=[\s>/]))/i;

/** A new beat id: a random UUID, or "b-<ms>-<base 36>" where the platform offers none. */
export function mintBeatId(): string {
  const c = globalThis.crypto as Crypto | undefined;
  if (c && typeof c.randomUUID === "function") return c.randomUUID();
  return `b-${Date.now()}-${Math.random().toString(36).slice(2, 10).padEnd(8, "0")}`;
}

/** The id of the first beat-id marker, or null. */
export function extractBeatId(note: string | null | undefined): string | null {
  if (!note) return null;
  const re = new RegExp(MARKER_SRC, "gi");
  for (let m = re.exec(note); m; m = re.exec(note)) {
    const a = ID_ATTR.exec(m[0]);
    const id = a && (a[1] ?? a[2] ?? a[3]);
    if (id) return id;
  }
  return null;
}

/** The note with every beat-id marker removed. */
export function stripBeatIdMarker(note: string | null | undefined): string {
  if (!note) return "";
  return note.replace(new RegExp(MARKER_SRC, "gi"), "");
}

export function beatIdMarkerHtml(beatId: string): string {
  return `<span data-beat-id="${beatId}" style="display:none"></span>`;
}

/**
 * The stored form of a beat: old markers removed and, when it has text (or a tagged-text
 * marker, or `force`), one marker with the id in front. An id outside the allowed characters
 * is never written, so it cannot break out of the attribute.
 */
export function finalizeNoteHtml(
  html: string | null | undefined,
  beatId: string | null | undefined,
  force = false,
): string {
  const stripped = stripBeatIdMarker(html ?? "");
  if (!beatId || !BEAT_ID_PATTERN.test(beatId)) return stripped;
  const hasText = stripped.replace(/<[^>]*>/g, "").trim().length > 0;
  const hasMarker = /<span\b[^>]*\bclass\s*=\s*["'][^"']*\bbeat-marker\b/i.test(stripped);
  return force || hasText || hasMarker ? beatIdMarkerHtml(beatId) + stripped : stripped;
}
