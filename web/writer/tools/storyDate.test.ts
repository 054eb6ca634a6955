import { describe, expect, it } from "vitest";
import { pickerValue, storyDateLabel, yearsEarlier } from "./storyDate";

describe("story dates", () => {
  it.each([
    ["2024-03-05", "5 Mar 2024"],
    ["0042-12-31", "31 Dec 0042"],
    ["-000044-03-15", "15 Mar -0044"],
    ["someday", "someday"],
    [null, "Add date…"],
  ])("%s reads %s", (v, label) => expect(storyDateLabel(v)).toBe(label));

  it("moves back by years on local days, keeping years below 100", () => {
    const now = new Date(2026, 0, 1, 0, 30); // just after local midnight: no day-before drift
    expect(yearsEarlier(null, 10, now)).toBe("2016-01-01");
    expect(yearsEarlier("0120-06-01", 50, now)).toBe("0070-06-01");
    expect(yearsEarlier("2024-02-29", 1, now)).toBe("2023-03-01");
    expect(yearsEarlier("garbage", 1, now)).toBe("2025-01-01");
  });

  it("hands the picker only a plain day", () => {
    expect([pickerValue("2024-03-05"), pickerValue("-000044-03-15"), pickerValue(null)]).toEqual([
      "2024-03-05",
      "",
      "",
    ]);
  });
});
