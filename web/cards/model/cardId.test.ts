import { describe, expect, it } from "vitest";
import { cardIdKind, cardIdToPsychId, psychIdToCardId } from "./cardId";

describe("cardIdKind", () => {
  it.each([
    [null, "empty"],
    [undefined, "empty"],
    [-1, "builtin"],
    [-2, "legacy"],
    [-3, "builtin"],
    [-10, "builtin"],
    [-11, "unknown"],
    [-100000, "unknown"],
    [-100001, "psych"],
    [-100007, "psych"],
    [1, "technique"],
    [712, "technique"],
    [0, "unknown"],
    [1.5, "unknown"],
    [Number.NaN, "unknown"],
    ["5", "unknown"],
  ])("%s is %s", (id, kind) => {
    expect(cardIdKind(id)).toBe(kind);
  });

  it("maps psychology ids both ways", () => {
    expect(psychIdToCardId(7)).toBe(-100007);
    expect(cardIdToPsychId(-100007)).toBe(7);
    expect(cardIdToPsychId(psychIdToCardId(3124))).toBe(3124);
  });
});
