// A large text goes to the shell in parts, each its own message: the engine copies a message on
// the page's thread, and one whole project of a novel's length held the page some 10 ms there.

/** Texts up to this many UTF-16 units go in one message. */
export const WRITE_PART_UNITS = 1 << 17;

export type WriteStep = "first" | "more" | "last";

/** `text` cut into parts of at most `size` units, never between the two halves of a pair. */
export function writeParts(text: string, size = WRITE_PART_UNITS): string[] {
  if (text.length <= size) return [text];
  const parts: string[] = [];
  for (let at = 0; at < text.length;) {
    let end = Math.min(at + size, text.length);
    const last = text.charCodeAt(end - 1);
    if (end < text.length && last >= 0xd800 && last <= 0xdbff) end--;
    parts.push(text.slice(at, end));
    at = end;
  }
  return parts;
}

/** A text given whole or in parts, as parts of at most `size` units each. */
export function writePartsOf(text: string | readonly string[], size = WRITE_PART_UNITS): string[] {
  if (typeof text === "string") return writeParts(text, size);
  const total = text.reduce((n, part) => n + part.length, 0);
  if (total <= size) return [text.join("")];
  return text.flatMap((part) => (part.length > size ? writeParts(part, size) : part ? [part] : []));
}

export const writeStep = (index: number, count: number): WriteStep =>
  index === 0 ? "first" : index === count - 1 ? "last" : "more";
