import { NOTE_ACTIONS, STEM_BLUE, STEM_FORMS } from "./vocabulary";

/** The fields of a sticky note these helpers read. */
export interface NoteLike {
  action?: string | null;
  stem?: string | null;
  boardId?: string | null;
  plannerIds?: readonly string[] | null;
}

/** A new sticky note pinned at a beat (or unpinned when there is no slot). */
export function makeBeatNote(
  at: { slotIdx?: number | null; stackIdx?: number | null } | null | undefined,
  cardUid: string | null | undefined,
  boardId: string | null | undefined,
) {
  const slotIndex = typeof at?.slotIdx === "number" ? at.slotIdx : null;
  const now = Date.now();
  return {
    id: `pn-${now}-${Math.random().toString(36).slice(2, 6).padEnd(4, "0")}`,
    text: "",
    color: "yellow",
    category: null as string | null,
    chars: [] as string[],
    done: false,
    createdAt: now,
    slotIndex,
    stackPos: typeof at?.stackIdx === "number" ? at.stackIdx : null,
    cardUid: cardUid ?? null,
    boardId: slotIndex === null ? null : (boardId ?? null),
    plannerIds: boardId ? [boardId] : null,
  };
}

export function noteActionMeta(id: string | null | undefined) {
  return NOTE_ACTIONS.find((a) => a.id === id) ?? null;
}

export function stemFormMeta(id: string | null | undefined) {
  return STEM_FORMS.find((s) => s.id === id) ?? null;
}

export function noteArea(note: NoteLike): "stems" | "actions" | "notes" {
  if (note.stem) return "stems";
  if (note.action) return "actions";
  return "notes";
}

export function noteVisibleOn(note: NoteLike, boardId: string | null | undefined): boolean {
  const ids = note.plannerIds;
  return !ids || ids.length === 0 || (!!boardId && ids.includes(boardId));
}

export function noteAnchoredOn(note: NoteLike, boardId: string | null | undefined): boolean {
  return !note.boardId || note.boardId === boardId;
}

function rgbOfHex(hex: string): string {
  const h = hex.slice(1);
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16)).join(",");
}

/** Stem card background: a 26 px grid of 1 px lines in the ink over a light stem-blue wash. */
export function stemSurface(ink = "148,163,184"): string {
  const line = `rgba(${ink},0.055)`;
  return [
    `linear-gradient(${line} 1px, transparent 1px) 0 0 / 26px 26px`,
    `linear-gradient(90deg, ${line} 1px, transparent 1px) 0 0 / 26px 26px`,
    `linear-gradient(rgba(${rgbOfHex(STEM_BLUE)},0.1), rgba(${rgbOfHex(STEM_BLUE)},0.1))`,
  ].join(", ");
}
