import { describe, expect, it } from "vitest";
import { writeParts, writePartsOf, writeStep } from "./writeParts";

describe("writeParts", () => {
  it.each([
    ["a short text", "abc", 4, ["abc"]],
    ["a text of exactly one part", "abcd", 4, ["abcd"]],
    ["a text of whole parts", "abcdefgh", 4, ["abcd", "efgh"]],
    ["a pair at a cut stays whole", "abc😀fgh", 4, ["abc", "😀fg", "h"]],
    ["a pair ending the text", "abc😀", 4, ["abc", "😀"]],
  ])("%s", (_, text, size, parts) => {
    expect(writeParts(text, size)).toEqual(parts);
    expect(writeParts(text, size).join("")).toBe(text);
  });

  it.each([
    ["parts of a short text go as one", ["ab", "", "c"], ["abc"]],
    [
      "a long part is cut, short ones stay, empty ones go",
      ["abcdefghij", "", "k"],
      ["abcd", "efgh", "ij", "k"],
    ],
  ])("%s", (_, given, parts) => {
    expect(writePartsOf(given, 4)).toEqual(parts);
  });

  it("names each part's step", () => {
    expect([0, 1, 2].map((i) => writeStep(i, 3))).toEqual(["first", "more", "last"]);
    expect([0, 1].map((i) => writeStep(i, 2))).toEqual(["first", "last"]);
  });
});
