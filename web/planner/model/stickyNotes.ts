// Sticky notes: the project-wide list, which board each note belongs to, and how anchors follow cards.
import type { Board } from "./external";
import type { StickyNote } from "./boardTypes";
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
