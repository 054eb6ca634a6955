import { describe, expect, it } from "vitest";
import { countSenseWords, SENSES, SENSORY_LEXICON } from "./senses";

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
