import { describe, expect, it } from "vitest";
import {
  demandStep,
  nextDemandValue,
  nextSpeedValue,
  nextTensionValue,
  psychStep,
  psychToTechniqueSdt,
  sdtLine,
  speedStep,
  tensionStep,
  tensionWord,
} from "./sdt";
import { getLensColor, getLensFamilyColor, LENS_FAMILIES } from "./lensColors";

describe("scale steps", () => {
  it.each([
    [1, 1],
    [2, 1],
    [3, 2],
    [4, 3],
    [5, 3],
    [10, 3],
    [2.5, 3], // every value above 2 other than exactly 3
    [0.5, 1],
    [-1, 1], // any non-zero value up to 2
    [0, 0],
    [null, 0],
    [undefined, 0],
    [Number.NaN, 0],
    ["5", 0],
  ])("tensionStep(%s) = %s", (v, step) => {
    expect(tensionStep(v)).toBe(step);
  });

  it("Speed and Demand words map to 3/2/1 and anything else to 0", () => {
    expect(["Acceleration", "Static", "Deceleration", "Fast", null].map(speedStep)).toEqual([
      3, 2, 1, 0, 0,
    ]);
    expect(["High", "Medium", "Low", "high", undefined].map(demandStep)).toEqual([3, 2, 1, 0, 0]);
  });

  it("tension words follow the step", () => {
    expect([0, 2, 3, 5, 4].map(tensionWord)).toEqual([null, "Low", "Medium", "High", "High"]);
  });

  it("click-to-cycle orders wrap through none", () => {
    expect([null, 2, 3, 5, 1, 4, 7].map(nextTensionValue)).toEqual([2, 3, 5, null, 3, null, null]);
    expect([null, "Acceleration", "Static", "Deceleration", "junk"].map(nextSpeedValue)).toEqual([
      "Acceleration",
      "Static",
      "Deceleration",
      null,
      "Acceleration",
    ]);
    expect([null, "High", "Medium", "Low"].map(nextDemandValue)).toEqual([
      "High",
      "Medium",
      "Low",
      null,
    ]);
  });

  it.each([
    [undefined, 0],
    [0, 0],
    [1, 1],
    [3, 1],
    [3.5, 2],
    [6, 2],
    [7, 3],
    [10, 3],
  ])("psychStep(%s) = %s", (p, step) => {
    expect(psychStep(p)).toBe(step);
  });

  it("turns psychology powers into card values", () => {
    expect(psychToTechniqueSdt({ powerLogic: 7, powerEmpathy: 4, powerSuspense: 2 })).toEqual({
      pacingDelta: "Acceleration",
      cognitiveLoad: "Medium",
      powerSuspense: 2,
    });
    expect(psychToTechniqueSdt({ powerLogic: 1, powerSuspense: 9 })).toEqual({
      pacingDelta: "Deceleration",
      cognitiveLoad: null,
      powerSuspense: 5,
    });
  });
});

describe("sdtLine", () => {
  it.each([
    [{ powerSuspense: 5 }, {}, "Tension: High"],
    [{ pacingDelta: "Static" }, { glyph: true }, "Speed: — Static"],
    [
      { pacingDelta: "Deceleration", cognitiveLoad: "Low", powerSuspense: 3 },
      { sep: " | " },
      "Speed: Deceleration | Demand: Low | Tension: Medium",
    ],
    [{ pacingDelta: null, cognitiveLoad: null, powerSuspense: 0 }, {}, ""],
    [{ pacingDelta: "Warp" }, { glyph: true }, ""],
  ] as const)("%o %o → %s", (card, opts, line) => {
    expect(sdtLine(card as never, opts)).toBe(line);
  });
});

describe("lens colours", () => {
  it("colours a category by its family and falls back to slate", () => {
    expect(getLensColor("Plot Mechanics")).toBe("#f97316");
    expect(getLensColor("Prose & Texture")).toBe("#92400e");
    expect(getLensColor("Reader Psychology / Perception")).toBe("#2563eb");
    expect(getLensColor("No Such Category")).toBe("#94a3b8");
    expect(getLensColor(null)).toBe("#94a3b8");
    expect(getLensFamilyColor("Emotional Architecture")).toBe("#dc2626");
    expect(getLensFamilyColor("Plot Mechanics")).toBe("#94a3b8");
  });

  it("holds 46 categories in 8 families", () => {
    expect(LENS_FAMILIES).toHaveLength(8);
    const all = LENS_FAMILIES.flatMap((f) => f.categories);
    expect(all).toHaveLength(46);
    expect(new Set(all).size).toBe(46);
  });
});
