// The project document's text in pieces: the same characters as `projectFileText`, made a board,
// a field and a note at a time, so a save can give the page its turn between them. A large
// project is written after every few edits, so the pieces are made with as few passing strings
// as the text allows: what the engine need not collect is no pause while the writer types.
import type { ProjectFile } from "./projectFileTypes";

/** Containers this deep (the document 0, its boards 2, their lists 3) are written part by part. */
const SPLIT_DEPTH = 3;

const isOpenContainer = (v: unknown): v is object =>
  typeof v === "object" && v !== null && typeof (v as { toJSON?: unknown }).toJSON !== "function";

/** A line break and the indent of `depth`, made once for each depth. */
const breaks: string[] = [];
const lineBreak = (depth: number) => (breaks[depth] ??= "\n" + "  ".repeat(depth));

/** `JSON.stringify(value, null, 2)` placed `depth` levels in: its inner lines indented to match. */
function placed(value: unknown, depth: number): string | undefined {
  const text = JSON.stringify(value, null, 2);
  // The writer escapes every newline inside a string, so each one left is a line break; a
  // value that is not a container writes none.
  return text === undefined || depth === 0 || typeof value !== "object" || value === null
    ? text
    : text.replaceAll("\n", lineBreak(depth));
}

/** What comes before an entry: the opening bracket or a comma, then the entry's line. */
class Heads {
  // The entries after the first, by depth and key: a project repeats its field names throughout.
  private readonly keyed: Map<string, string>[] = [];

  entry(first: boolean, list: boolean, key: string, depth: number): string {
    const line = lineBreak(depth);
    if (list) return (first ? "[" : ",") + line;
    if (first) return "{" + line + JSON.stringify(key) + ": ";
    const known = (this.keyed[depth] ??= new Map());
    let head = known.get(key);
    if (head === undefined) known.set(key, (head = "," + line + JSON.stringify(key) + ": "));
    return head;
  }
}

function* pieces(value: object, depth: number, heads: Heads): Generator<string> {
  const list = Array.isArray(value);
  // By index and by key rather than by entries: no pair is made for each entry.
  const keys = list ? null : Object.keys(value);
  const count = keys ? keys.length : (value as unknown[]).length;
  let first = true;
  for (let i = 0; i < count; i++) {
    const key = keys ? keys[i] : "";
    const item: unknown = keys ? (value as Record<string, unknown>)[key] : (value as unknown[])[i];
    if (depth < SPLIT_DEPTH && isOpenContainer(item)) {
      yield heads.entry(first, list, key, depth + 1);
      first = false;
      yield* pieces(item, depth + 1, heads);
      continue;
    }
    const text = placed(item, depth + 1);
    // What JSON leaves out of an object (undefined, functions) is null in a list.
    if (text === undefined && !list) continue;
    yield heads.entry(first, list, key, depth + 1) + (text ?? "null");
    first = false;
  }
  if (first) yield list ? "[]" : "{}";
  else yield lineBreak(depth) + (list ? "]" : "}");
}

/** The pieces of `projectFileText(file)`, in order. */
export function projectFileTextPieces(file: ProjectFile): Generator<string> {
  return pieces(file, 0, new Heads());
}
