import { describe, expect, it } from "vitest";
import {
  countAllSenseWords,
  countSenseWords,
  isSenseWord,
  SENSES,
  SENSORY_LEXICON,
} from "./senses";

describe("the sense lexicon", () => {
  it("holds the stated number of distinct stems per sense", () => {
    expect(SENSES.map((s) => new Set(SENSORY_LEXICON[s]).size)).toEqual([132, 108, 73, 73, 113]);
  });

  it.each([
    ["The glowing embers", "sight", 2],
    ["her eyes met his eye", "sight", 1],
    ["sweat ran down", "smell", 1],
    ["sweat ran down", "touch", 1],
    ["It's quiet; she listened.", "sound", 2],
    ["Nothing here", "taste", 0],
  ] as const)("%s has %d %s words", (text, sense, n) => {
    expect(countSenseWords(text, sense)).toBe(n);
  });
});

describe("counting every sense at once", () => {
  // The word-by-word reading of each sense on its own, as the lexicon defines it.
  const byWord = (text: string, sense: (typeof SENSES)[number]) =>
    (text.toLowerCase().match(/\p{L}+/gu) ?? []).filter((w) => isSenseWord(w, sense)).length;

  it("gives each sense the count its own reading gives, through a run of edits", () => {
    let text = "She saw the glow and heard the hiss; the bitter smoke stung her fingers.";
    const edits = [
      (t: string) => t + " Sweat ran cold down her spine",
      (t: string) => t.replace("saw", "tasted"),
      (t: string) => t.toUpperCase(),
      (t: string) => "Zoë whispered. " + t,
      (t: string) => t.slice(20),
    ];
    for (const edit of [(t: string) => t, ...edits]) {
      text = edit(text);
      const all = countAllSenseWords(text);
      for (const sense of SENSES) {
        expect(all[sense], `${sense} in "${text}"`).toBe(byWord(text, sense));
        expect(countSenseWords(text, sense)).toBe(all[sense]);
      }
    }
  });
});
