import { describe, expect, it } from "vitest";
import { cardToShow, placeTourCard, TARGET_WAIT_MS, type Rect } from "./cardPlacement";

const view = { width: 1600, height: 1000 };
const mid: Rect = { x: 700, y: 300, w: 200, h: 100 };

describe("placeTourCard", () => {
  it.each([
    ["center ignores the target", "center", mid, 200, { top: 400, left: 580 }],
    ["no rectangle is centred", "bottom", null, 300, { top: 350, left: 580 }],
    ["bottom: under the target, centred on it", "bottom", mid, 200, { top: 420, left: 580 }],
    [
      "bottom: kept above the window's foot",
      "bottom",
      { ...mid, y: 900 },
      200,
      { top: 784, left: 580 },
    ],
    [
      "bottom: kept off the left edge",
      "bottom",
      { ...mid, x: 0, w: 40 },
      200,
      { top: 420, left: 16 },
    ],
    [
      "bottom: kept off the right edge",
      "bottom",
      { ...mid, x: 1550, w: 40 },
      200,
      { top: 420, left: 1144 },
    ],
    ["top: above the target", "top", mid, 200, { top: 80, left: 580 }],
    ["top: kept below the window's top", "top", { ...mid, y: 60 }, 200, { top: 16, left: 580 }],
    ["right: beside the target, centred on it", "right", mid, 200, { top: 250, left: 920 }],
    [
      "right: flips to the left near the right edge",
      "right",
      { ...mid, x: 1200 },
      200,
      { top: 250, left: 740 },
    ],
    [
      "right: a flip never leaves the window",
      "right",
      { x: 100, y: 300, w: 1200, h: 100 },
      200,
      { top: 250, left: 16 },
    ],
    [
      "right: top clamped to the window",
      "right",
      { ...mid, y: 940, h: 40 },
      200,
      { top: 784, left: 920 },
    ],
    ["right: top at least 16", "right", { ...mid, y: 0, h: 20 }, 200, { top: 16, left: 920 }],
    ["left: before the target", "left", mid, 200, { top: 250, left: 240 }],
    ["left: kept off the left edge", "left", { ...mid, x: 100 }, 200, { top: 250, left: 16 }],
  ] as const)("%s", (_, placement, rect, h, want) => {
    expect(placeTourCard(placement, rect, h, view)).toEqual(want);
  });
});

describe("when the card shows", () => {
  const centre = { top: 1, left: 1 };
  const here = { top: 2, left: 2 };
  const before = { top: 3, left: 3 };
  it.each([
    ["a found target shows at once", { found: here, remembered: null, elapsed: 0 }, here],
    [
      "a missing target hides the card at first",
      { found: null, remembered: null, elapsed: 10 },
      null,
    ],
    [
      "still hidden just before the wait ends",
      { found: null, remembered: before, elapsed: TARGET_WAIT_MS - 1 },
      null,
    ],
    [
      "then at the position last found",
      { found: null, remembered: before, elapsed: TARGET_WAIT_MS },
      before,
    ],
    [
      "or centred when never found",
      { found: null, remembered: null, elapsed: TARGET_WAIT_MS },
      centre,
    ],
  ] as const)("%s", (_, input, want) => {
    expect(cardToShow({ centre, ...input })).toEqual(want);
  });
});
