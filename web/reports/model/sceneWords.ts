// Written words of a slot and of its stack beats, counted from their texts. The open board and
// an earlier saved file are counted by this one rule, so the two stand on the same footing.
import { countNoteWords } from "@/writer/format/words";

/** Words of one text; null for a research card or a text without words. */
export function textWords(note: unknown, mode: unknown): number | null {
  if (mode === "research" || typeof note !== "string") return null;
  return countNoteWords(note) || null;
}

export interface SlotTexts {
  notes?: unknown;
  slotModes?: unknown;
  stackNotes?: unknown;
  stackModes?: unknown;
}

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);

export function slotWordCounts(b: SlotTexts, slotCount: number): (number | null)[] {
  return Array.from({ length: slotCount }, (_, i) => textWords(at(b.notes, i), at(b.slotModes, i)));
}

export function stackWordCounts(b: SlotTexts, slotCount: number): ((number | null)[] | null)[] {
  return Array.from({ length: slotCount }, (_, i) => {
    const notes = at(b.stackNotes, i);
    if (!Array.isArray(notes)) return null;
    const modes = at(b.stackModes, i);
    return notes.map((n, j) => textWords(n, at(modes, j)));
  });
}
