import type { Card } from "@/cards/model/card";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";

/** The writer request of a stacked card (or, at −1, the slot card inside the popup). */
export function stackBeatRequest(
  o: {
    tech: Card;
    slotIndex: number;
    stackIndex: number;
    title?: string | null;
    note?: string | null;
  } & Omit<BeatWriterRequest, "note" | "onNoteChange" | "title" | "slotIdx" | "stackIdx"> & {
      onNoteChange?: (text: string) => void;
    },
): BeatWriterRequest | null {
  if (!o.onNoteChange) return null;
  const { tech, slotIndex, stackIndex, title, note, onNoteChange, ...rest } = o;
  return {
    ...rest,
    note: note ?? null,
    onNoteChange,
    title: title || tech.name,
    techName: tech.name,
    techId: tech.id,
    slotIdx: slotIndex,
    stackIdx: stackIndex,
    cardUid: tech.uid ?? null,
    cardMode: rest.cardMode ?? "writing",
  };
}
