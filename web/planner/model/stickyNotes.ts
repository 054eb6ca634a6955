// Sticky notes: the project-wide list, which board each note belongs to, and how anchors follow cards.
import type { Board } from "./external";
import type { PlannerState, StickyNote } from "./boardTypes";
import { withBoard, withField } from "./boardEdit";
import { removeNoteAnchorFromHtml } from "@/writer/format/markers";
import {
  gapContextFromHtml,
  gapFilledTextFromHtml,
  removeGapFromHtml,
  resolveGapInHtml,
  setGapLabelInHtml,
  unfillGapInHtml,
} from "@/writer/format/gaps";
import type { CardLocator, SlotFn } from "@/story/model/cardLocator";

const base36 = (n: number) =>
  Array.from({ length: n }, () => Math.floor(Math.random() * 36).toString(36)).join("");

export const newNoteId = () => `pn-${Date.now()}-${base36(4)}`;
export const copiedNoteId = () => `sn-${Date.now()}-${Math.random().toString(36).slice(2)}`;

export const noteVisibleOn = (n: StickyNote, boardId: string) =>
  !n.plannerIds || n.plannerIds.length === 0 || n.plannerIds.includes(boardId);
export const noteAnchoredOn = (n: StickyNote, boardId: string) =>
  n.boardId == null || n.boardId === boardId;
export const noteBoardId = (n: StickyNote, fallback: string) =>
  n.boardId ?? n.plannerIds?.[0] ?? fallback;
export const noteArea = (n: StickyNote) => (n.stem ? "stems" : n.action ? "actions" : "notes");
export const isAnchoredHere = (n: StickyNote, boardId: string) =>
  n.slotIndex != null && noteAnchoredOn(n, boardId);

export function makeNote(partial: Partial<StickyNote> = {}): StickyNote {
  return {
    id: newNoteId(),
    text: "",
    color: "yellow",
    category: null,
    chars: [],
    done: false,
    createdAt: Date.now(),
    slotIndex: null,
    stackPos: null,
    cardUid: null,
    boardId: null,
    plannerIds: null,
    ...partial,
  };
}

export function normalizeBoardNotes(board: Board): StickyNote[] {
  const list = Array.isArray(board.stickyNotes) ? (board.stickyNotes as Partial<StickyNote>[]) : [];
  return list
    .filter((n): n is Partial<StickyNote> & { id: string } => !!n && typeof n.id === "string")
    .map((raw) => {
      const n = { ...makeNote(), ...raw } as StickyNote;
      if (typeof raw.slotIndex === "number") {
        n.boardId = raw.boardId ?? board.id;
        n.stackPos = raw.stackPos ?? null;
        n.cardUid = raw.cardUid ?? null;
      } else {
        n.slotIndex = n.stackPos = null;
        n.cardUid = n.boardId = null;
      }
      if (!raw.plannerIds || raw.plannerIds.length === 0)
        n.plannerIds = raw.stem ? null : [board.id];
      if (n.stem) delete n.action;
      return n;
    });
}

/** Every board's notes in board order; a repeated id with other text is kept under "<id>-b<n>". */
export function mergeBoardNotes(boards: Board[]): StickyNote[] {
  const out: StickyNote[] = [];
  const byId = new Map<string, StickyNote>();
  for (const b of boards) {
    for (const n of normalizeBoardNotes(b)) {
      const prev = byId.get(n.id);
      if (!prev) {
        byId.set(n.id, n);
        out.push(n);
      } else if (prev.text !== n.text) {
        out.push({ ...n, id: `${n.id}-b${out.length}` });
      }
    }
  }
  return out;
}

/** The notes each board record stores. */
export function notesOfBoard(notes: StickyNote[], boardId: string, activeId: string): StickyNote[] {
  return notes.filter((n) => noteBoardId(n, activeId) === boardId);
}

const unlinked = (n: StickyNote): StickyNote => ({
  ...n,
  slotIndex: null,
  stackPos: null,
  cardUid: null,
});

/**
 * The project's notes once board `id` is gone. A note shown only on that board goes with it; a
 * note shown on every board, or on others too, stays there, losing an anchor on the deleted board.
 */
export function notesAfterBoardDeleted(notes: StickyNote[], id: string): StickyNote[] {
  return notes.flatMap((n) => {
    const listed = n.plannerIds ?? [];
    const rest = listed.filter((b) => b !== id);
    if (listed.length && !rest.length) return [];
    const kept = rest.length === listed.length ? n : { ...n, plannerIds: rest };
    return [n.boardId === id ? { ...unlinked(kept), boardId: null } : kept];
  });
}

/** Carries anchored notes of one board through a slot map; a vanished slot unlinks or deletes. */
export function remapNotes(
  notes: StickyNote[],
  f: SlotFn,
  boardId: string,
  mode: "unlink" | "delete" = "unlink",
): StickyNote[] {
  let changed = false;
  const out: StickyNote[] = [];
  for (const n of notes) {
    if (!isAnchoredHere(n, boardId)) {
      out.push(n);
      continue;
    }
    const to = f(n.slotIndex!);
    if (to === n.slotIndex) out.push(n);
    else {
      changed = true;
      if (to != null) out.push({ ...n, slotIndex: to });
      else if (mode === "unlink") out.push(unlinked(n));
    }
  }
  return changed ? out : notes;
}

/**
 * Anchors follow their cards: a note whose card is on the board takes its position; a note with no
 * uid yet takes the card at its position. A note whose card has left every board is unlinked rather
 * than pinned to whatever card slid into its place.
 */
export function syncNoteAnchors(
  notes: StickyNote[],
  loc: CardLocator,
  wasOnBoard: (uid: string) => boolean = () => true,
): StickyNote[] {
  let changed = false;
  const out = notes.map((n) => {
    if (!isAnchoredHere(n, loc.activeId)) return n;
    if (n.cardUid) {
      const p = loc.posOf(n.cardUid);
      if (p) {
        if (p.slotIdx === n.slotIndex && (p.stackIdx ?? null) === (n.stackPos ?? null)) return n;
        changed = true;
        return { ...n, slotIndex: p.slotIdx, stackPos: p.stackIdx };
      }
      if (loc.foreign(n.cardUid)) return n;
      if (wasOnBoard(n.cardUid)) {
        changed = true;
        return unlinked(n);
      }
    }
    const uid = loc.uidAt(n.slotIndex, n.stackPos);
    if (uid === n.cardUid) return n;
    if (!uid) return n;
    changed = true;
    return { ...n, cardUid: uid };
  });
  return changed ? out : notes;
}

/** Notes of the active board pinned to a slot or one of its stacked cards. */
export const notesAtSlot = (notes: StickyNote[], slot: number, boardId: string) =>
  notes.filter(
    (n) => isAnchoredHere(n, boardId) && n.slotIndex === slot && noteVisibleOn(n, boardId),
  );

/** The count phrase of the delete-card dialog: "2 notes", "1 stem", "2 notes and 1 stem". */
export function pinnedCountText(notes: StickyNote[]): string {
  const stems = notes.filter((n) => n.stem).length;
  const plain = notes.length - stems;
  const part = (k: number, w: string) => `${k} ${w}${k === 1 ? "" : "s"}`;
  const parts = [plain ? part(plain, "note") : "", stems ? part(stems, "stem") : ""].filter(
    Boolean,
  );
  return parts.join(" and ");
}

/**
 * Replaces the notes shown on the active board by `next` (a function receives them); notes not
 * shown there stay, in front. Every edit of the board's notes goes through here.
 */
export function replaceBoardNotes(
  s: PlannerState,
  next: StickyNote[] | ((visible: StickyNote[]) => StickyNote[]),
): PlannerState {
  const visible = s.notes.filter((n) => noteVisibleOn(n, s.activeId));
  const list = typeof next === "function" ? next(visible) : next;
  const hidden = s.notes.filter((n) => !noteVisibleOn(n, s.activeId));
  return { ...s, notes: [...hidden, ...list] };
}

const beatTextAt = (s: PlannerState, slot: number, k: number | null) =>
  (k != null && k >= 0 ? s.board.stackNotes[slot]?.[k] : s.board.slotNotes[slot]) || null;

/** The text of the beat a note is pinned to on the active board, or null. */
export const noteBeatText = (s: PlannerState, n: StickyNote): string | null =>
  isAnchoredHere(n, s.activeId) ? beatTextAt(s, n.slotIndex!, n.stackPos) : null;

function withBeatText(s: PlannerState, slot: number, k: number | null, html: string) {
  if (k == null || k < 0) return withBoard(s, withField(s.board, "slotNotes", slot, html));
  const row = [...(s.board.stackNotes[slot] ?? [])];
  while (row.length <= k) row.push(null);
  row[k] = html;
  return withBoard(s, withField(s.board, "stackNotes", slot, row));
}

/** Runs an HTML edit on the note's beat text and stores the result when it changed something. */
function editNoteBeat(
  s: PlannerState,
  n: StickyNote,
  fn: (html: string) => { html: string; changed: boolean },
): PlannerState {
  const text = noteBeatText(s, n);
  if (text == null) return s;
  const r = fn(text);
  return r.changed ? withBeatText(s, n.slotIndex!, n.stackPos, r.html) : s;
}

/** Unwraps the tagged text that points at the note. */
export function removeNoteAnchor(s: PlannerState, n: StickyNote): PlannerState {
  return editNoteBeat(s, n, (h) => {
    const r = removeNoteAnchorFromHtml(h, n.id);
    return { html: r.html, changed: r.removed };
  });
}

/** Gives the note's gap a new label (empty removes it), in the beat and on the note. */
export function relabelGap(s: PlannerState, n: StickyNote, label: string): PlannerState {
  if (!n.gapId) return s;
  const gapId = n.gapId;
  const l = label.trim();
  const next = editNoteBeat(s, n, (h) => {
    const r = setGapLabelInHtml(h, gapId, l);
    return { html: r.html, changed: r.count > 0 };
  });
  if ((n.gapLabel ?? "") === l) return next;
  return {
    ...next,
    notes: next.notes.map((x) => (x.id === n.id ? { ...x, gapLabel: l || undefined } : x)),
  };
}

/** Opens the note's filled gap again. */
export function unfillGap(s: PlannerState, n: StickyNote): PlannerState {
  if (!n.gapId) return s;
  const gapId = n.gapId;
  return editNoteBeat(s, n, (h) => {
    const r = unfillGapInHtml(h, gapId);
    return { html: r.html, changed: r.count > 0 };
  });
}

/** Takes the note's gap out of the beat: a filled gap leaves its text. */
export function removeGap(s: PlannerState, n: StickyNote): PlannerState {
  if (!n.gapId) return s;
  const gapId = n.gapId;
  return editNoteBeat(s, n, (h) => {
    const r = removeGapFromHtml(h, gapId);
    return { html: r.html, changed: r.removed };
  });
}

/** The words around the note's gap in its beat. */
export function gapContext(
  s: PlannerState,
  n: StickyNote,
): { before: string; after: string } | null {
  const text = n.gapId ? noteBeatText(s, n) : null;
  return text ? gapContextFromHtml(text, n.gapId!, 30) : null;
}

/** The text the note's gap was filled with, or null while it is open. */
export function gapFill(s: PlannerState, n: StickyNote): string | null {
  const text = n.gapId ? noteBeatText(s, n) : null;
  return text ? gapFilledTextFromHtml(text, n.gapId!) : null;
}

/**
 * Fills the note's gap with `text`; with `all`, every open gap note of the board carrying the
 * same label too. The filled notes are marked done (an empty note takes the fill as its text).
 */
export function resolveGap(
  s: PlannerState,
  n: StickyNote,
  text: string,
  all: boolean,
): { state: PlannerState; count: number } {
  const fill = text.trim();
  if (!n.gapId || !fill) return { state: s, count: 0 };
  const label = all && n.gapLabel ? n.gapLabel : null;
  const board = s.notes.filter((x) => noteVisibleOn(x, s.activeId));
  const notes = label
    ? board.filter((x) => x.kind === "gap" && !x.done && (x.id === n.id || x.gapLabel === label))
    : [n];
  const targets = new Map<string, { slot: number; k: number | null; gapId: string }>();
  for (const x of notes) {
    if (!isAnchoredHere(x, s.activeId)) continue;
    const k = x.stackPos != null && x.stackPos >= 0 ? x.stackPos : null;
    const key = `${x.slotIndex}:${k ?? "main"}`;
    if (!targets.has(key)) targets.set(key, { slot: x.slotIndex!, k, gapId: x.gapId ?? n.gapId });
  }
  let state = s;
  let count = 0;
  for (const t of targets.values()) {
    const html = beatTextAt(state, t.slot, t.k);
    if (!html) continue;
    const r = resolveGapInHtml(html, t.gapId, fill, label);
    if (!r.count) continue;
    count += r.count;
    state = withBeatText(state, t.slot, t.k, r.html);
  }
  if (!count) return { state: s, count: 0 };
  const done = new Set(notes.map((x) => x.id));
  state = {
    ...state,
    notes: state.notes.map((x) =>
      done.has(x.id) ? { ...x, done: true, text: x.text.trim() ? x.text : fill } : x,
    ),
  };
  return { state, count };
}
