// The planner's sensory reading of each slot: sense-word counts of its prose (the synopsis when
// the prose is empty) with its stack beats' prose, and the same as board-normalised shares.
import { countSenseWords, SENSES } from "@/writer/format/senses";
import { countWords } from "@/writer/format/words";
import { notePlainText } from "@/writer/format/noteText";
import type { SenseData } from "./reportInputs";

/** Texts under this many words are too short to read. */
export const SENSE_READING_MIN_WORDS = 25;

export interface SlotProse {
  notes: (string | null)[];
  synopses: (string | null)[];
  stackNotes: ((string | null)[] | null)[];
}

const blank = (): SenseData => ({ sight: [], sound: [], smell: [], taste: [], touch: [] });

export function senseReading(b: SlotProse): { senseData: SenseData; senseWords: SenseData } {
  const words = blank();
  const shares = blank();
  const n = Math.max(b.notes.length, b.synopses.length, b.stackNotes.length);
  for (let i = 0; i < n; i++) {
    const own = notePlainText(b.notes[i]);
    const parts = [own.trim() ? own : notePlainText(b.synopses[i])];
    for (const s of b.stackNotes[i] ?? []) parts.push(notePlainText(s));
    const text = parts.join("\n");
    const total = countWords(text);
    for (const sense of SENSES) {
      const c = total < SENSE_READING_MIN_WORDS ? null : countSenseWords(text, sense);
      words[sense].push(c);
      shares[sense].push(c === null ? null : c / total);
    }
  }
  for (const sense of SENSES) {
    const top = Math.max(0, ...shares[sense].map((v) => v ?? 0));
    shares[sense] = shares[sense].map((v) => (v === null ? null : top > 0 ? v / top : 0));
  }
  return { senseData: shares, senseWords: words };
}
