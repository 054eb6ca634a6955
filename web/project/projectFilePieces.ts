// The project document's text in pieces: the same characters as `projectFileText`, made a board,
// a field and a note at a time, so a save can give the page its turn between them.
import type { ProjectFile } from "./projectFileTypes";

/** Containers this deep (the document 0, its boards 2, their lists 3) are written part by part. */
const SPLIT_DEPTH = 3;

const isOpenContainer = (v: unknown): v is object =>
  typeof v === "object" && v !== null && typeof (v as { toJSON?: unknown }).toJSON !== "function";

/** `JSON.stringify(value, null, 2)` placed `depth` levels in: its inner lines indented to match. */
function placed(value: unknown, depth: number): string | undefined {
  const text = JSON.stringify(value, null, 2);
  // The writer escapes every newline inside a string, so each one left is a line break.
  return text === undefined || depth === 0
    ? text
    : text.replaceAll("\n", "\n" + "  ".repeat(depth));
}

function* pieces(value: object, depth: number): Generator<string> {
  const list = Array.isArray(value);
  const inner = "\n" + "  ".repeat(depth + 1);
  // Before the first entry comes the opening bracket, before each later one a comma.
  let before = list ? "[" : "{";
  for (const [key, item] of list ? value.entries() : Object.entries(value)) {
    const head = before + inner + (list ? "" : JSON.stringify(key) + ": ");
    if (depth < SPLIT_DEPTH && isOpenContainer(item)) {
      yield head;
      before = ",";
      yield* pieces(item, depth + 1);
      continue;
    }
    const text = placed(item, depth + 1);
    // What JSON leaves out of an object (undefined, functions) is null in a list.
    if (text === undefined && !list) continue;
    yield head + (text ?? "null");
    before = ",";
  }
  if (before !== ",") yield list ? "[]" : "{}";
  else yield "\n" + "  ".repeat(depth) + (list ? "]" : "}");
}

/** The pieces of `projectFileText(file)`, in order. */
export function projectFileTextPieces(file: ProjectFile): Generator<string> {
  return pieces(file, 0);
}
