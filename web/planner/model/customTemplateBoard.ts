// Custom templates on the board side: a board made into a template (its titles and beat
// descriptions, optionally the whole board record as JSON text), and a template's board copied
// back into a project as a board of its own.
import { readBoardRecord } from "@/project/boardRead";
import { isPlainObject } from "@/project/plainObject";
import type { StoredCustomTemplate } from "@/project/projectFileTypes";
import { newUid, stripBeatIdMarker, type Board } from "./external";
import { copiedNoteId } from "./stickyNotes";

const texts = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const filled = (v: unknown) => typeof v === "string" && v.trim() !== "";
const textAt = (list: unknown[], i: number) =>
  typeof list[i] === "string" ? (list[i] as string) : "";
const base36 = (n: number) =>
  Math.random()
    .toString(36)
    .slice(2, 2 + n)
    .padEnd(n, "0");

/** Beats up to the last slot with a title or a beat description; at least one. */
export function templateBeatCount(board: Board): number {
  const titles = texts(board.titles);
  const descs = texts(board.beatDescs);
  for (let i = Math.max(titles.length, descs.length) - 1; i >= 0; i--)
    if (filled(titles[i]) || filled(descs[i])) return i + 1;
  return 1;
}

/** The template of a board record (the active board's record as the page writes it back). */
export function templateFromBoard(
  board: Board,
  name: string,
  description: string,
  includeCards: boolean,
  now = Date.now(),
): StoredCustomTemplate {
  const n = templateBeatCount(board);
  const titles = texts(board.titles);
  const descs = texts(board.beatDescs);
  const range = Array.from({ length: n }, (_, i) => i);
  const t: StoredCustomTemplate = {
    id: `ct-${now}-${base36(4)}`,
    name: name.trim(),
    description: description.trim(),
    createdAt: now,
    slots: n,
    beats: range.map((i) => textAt(titles, i)),
    beatDescriptions: range.map((i) => textAt(descs, i)),
    actMarkers: texts(board.actMarkers).filter((m) => typeof m === "number" && m < n),
    actLabels: Array.isArray(board.actLabels) ? board.actLabels : null,
    includesCards: includeCards,
  };
  if (includeCards) t.plannerData = JSON.stringify(board);
  return t;
}

/**
 * The board a template's text describes, as a copy that shares nothing with its source: a new
 * id and the template's name, fresh card uids, beat texts without their beat-id markers, and
 * sticky notes of its own. Null when the text is not a board record.
 */
export function boardFromTemplateText(text: unknown, name: string, now = Date.now()): Board | null {
  if (typeof text !== "string") return null;
  let raw: unknown;
  try {
    raw = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isPlainObject(raw)) return null;
  const id = `planner-${now}-${base36(4)}`;
  const uids = new Map<string, string>();
  const fresh = (u: unknown) => {
    if (typeof u !== "string") return u ?? null;
    if (!uids.has(u)) uids.set(u, newUid());
    return uids.get(u)!;
  };
  const copy: Record<string, unknown> = { ...raw, id, name };
  if (Array.isArray(raw.slotUids)) copy.slotUids = raw.slotUids.map(fresh);
  if (Array.isArray(raw.stackUids))
    copy.stackUids = raw.stackUids.map((l) => (Array.isArray(l) ? l.map(fresh) : l));
  if (Array.isArray(raw.notes))
    copy.notes = raw.notes.map((t) => (typeof t === "string" ? stripBeatIdMarker(t) : t));
  if (Array.isArray(raw.stackNotes))
    copy.stackNotes = raw.stackNotes.map((l) =>
      Array.isArray(l) ? l.map((t) => (typeof t === "string" ? stripBeatIdMarker(t) : t)) : l,
    );
  if (Array.isArray(raw.stickyNotes))
    copy.stickyNotes = raw.stickyNotes.filter(isPlainObject).map((n) => ({
      ...n,
      id: copiedNoteId(),
      boardId: n.boardId == null ? null : id,
      plannerIds: [id],
      cardUid: typeof n.cardUid === "string" ? fresh(n.cardUid) : null,
    }));
  return readBoardRecord(copy, "file");
}
