// Edits of one story thread from its panel: steps, boards, status and arc notes.
import type { ArcElement, ArcKind, ArcNote } from "@/story/model/records";
import { arcEnds, withArcEnds } from "@/story/model/arcElements";
import { sceneKey } from "./scenePicker";

export type UidAtPos = (slot: number, stack: number | null) => string | null;
export type UidToPos = ReadonlyMap<string, { slotIdx: number; stackIdx: number | null }>;
export type StepRole = "start" | "mid" | "end";

export function setStart<T extends ArcElement>(
  kind: ArcKind,
  el: T,
  slot: number | null,
  stack: number | null,
  uidAt: UidAtPos,
): T {
  return withArcEnds(kind, el, {
    start: slot,
    startStack: slot == null ? null : stack,
    startUid: slot == null ? null : uidAt(slot, stack),
  });
}

export function setEnd<T extends ArcElement>(
  kind: ArcKind,
  el: T,
  slot: number | null,
  stack: number | null,
  uidAt: UidAtPos,
): T {
  return withArcEnds(kind, el, { end: slot, endUid: slot == null ? null : uidAt(slot, stack) });
}

/** The end's stack position, read from its card. */
export function endStackOf(kind: ArcKind, el: ArcElement, pos: UidToPos): number | null {
  const uid = arcEnds(kind, el).endUid;
  return uid ? (pos.get(uid)?.stackIdx ?? null) : null;
}

export interface MidChip {
  index: number;
  slot: number;
  stack: number | null;
  key: string;
}

/** The middle steps with their positions (from their cards where known), in board order. */
export function midChips(kind: ArcKind, el: ArcElement, pos: UidToPos): MidChip[] {
  const e = arcEnds(kind, el);
  return e.mids
    .map((m, index): MidChip => {
      const uid = e.midUids?.[index];
      const p = uid ? pos.get(uid) : undefined;
      const slot = p?.slotIdx ?? m;
      const stack = p ? p.stackIdx : (e.midStacks?.[index] ?? null);
      return { index, slot, stack, key: sceneKey(slot, stack) };
    })
    .sort((a, b) => a.slot - b.slot || (a.stack ?? -1) - (b.stack ?? -1));
}

/** Keys the "+ add scene…" select leaves out: the middles, the start and the end. */
export function midExcludes(kind: ArcKind, el: ArcElement, pos: UidToPos): string[] {
  const e = arcEnds(kind, el);
  const keys = midChips(kind, el, pos).map((c) => c.key);
  if (e.start != null) keys.push(sceneKey(e.start, e.startStack));
  if (e.end != null) keys.push(sceneKey(e.end, endStackOf(kind, el, pos)));
  return keys;
}

interface Mid {
  slot: number;
  stack: number | null;
  uid: string | null;
}

function midList(kind: ArcKind, el: ArcElement): Mid[] {
  const e = arcEnds(kind, el);
  return e.mids.map((slot, i) => ({
    slot,
    stack: e.midStacks?.[i] ?? null,
    uid: e.midUids?.[i] ?? null,
  }));
}

function writeMids<T extends ArcElement>(kind: ArcKind, el: T, mids: Mid[]): T {
  if (kind === "kn") mids = [...mids].sort((a, b) => a.slot - b.slot);
  return withArcEnds(kind, el, {
    mids: mids.map((m) => m.slot),
    midStacks: mids.length ? mids.map((m) => m.stack) : null,
    midUids: mids.length ? mids.map((m) => m.uid) : null,
  });
}

/** Adds a middle step unless one already stands at that position; knowledge keeps them sorted. */
export function addMid<T extends ArcElement>(
  kind: ArcKind,
  el: T,
  slot: number,
  stack: number | null,
  uidAt: UidAtPos,
  pos: UidToPos,
): T {
  const key = sceneKey(slot, stack);
  if (midChips(kind, el, pos).some((c) => c.key === key)) return el;
  return writeMids(kind, el, [...midList(kind, el), { slot, stack, uid: uidAt(slot, stack) }]);
}

export function removeMid<T extends ArcElement>(kind: ArcKind, el: T, index: number): T {
  return writeMids(
    kind,
    el,
    midList(kind, el).filter((_, i) => i !== index),
  );
}

/**
 * A new orphan scene at `slot` becomes the step of `role`, on its scene card. Without its uid
 * (the caller's board predates the scene) the board upkeep fills it in from the position.
 */
export function applyBuiltStep<T extends ArcElement>(
  kind: ArcKind,
  el: T,
  role: StepRole,
  slot: number,
  uid: string | null,
): T {
  if (role === "start")
    return withArcEnds(kind, el, { start: slot, startStack: null, startUid: uid });
  if (role === "end") return withArcEnds(kind, el, { end: slot, endStack: null, endUid: uid });
  return writeMids(kind, el, [...midList(kind, el), { slot, stack: null, uid }]);
}

/** A board pill is on while the list is empty (every board) or holds it. */
export const boardOn = (ids: readonly string[] | null | undefined, id: string) =>
  !ids || ids.length === 0 || ids.includes(id);

/** Toggles one board; the last board is never switched off (every board comes back instead). */
export function toggleBoard(
  ids: readonly string[] | null | undefined,
  id: string,
  all: readonly string[],
): string[] {
  const base = ids && ids.length ? [...ids] : [...all];
  const next = base.includes(id) ? base.filter((x) => x !== id) : [...base, id];
  return next.length ? next : [...all];
}

const SQ_CYCLE: Record<string, string> = { open: "answered", answered: "dropped", dropped: "open" };
export const cycleQuestionStatus = (s: string) => SQ_CYCLE[s] ?? "answered";

/** Sets or removes the arc note of one slot; an empty map is removed. */
export function setArcNote<T extends ArcElement>(el: T, slot: number, note: ArcNote | null): T {
  const notes = { ...(el.arcNotes ?? {}) };
  if (note) notes[String(slot)] = note;
  else delete notes[String(slot)];
  const out = { ...el };
  if (Object.keys(notes).length) out.arcNotes = notes;
  else delete out.arcNotes;
  return out;
}

/** The note an editor reports: null once the text is blank and no colour is set. */
export function arcNoteOf(note: string, color: string | null): ArcNote | null {
  return !note.trim() && !color ? null : { note, color };
}
