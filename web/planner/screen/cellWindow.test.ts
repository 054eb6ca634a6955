import { describe, expect, it } from "vitest";
import { CARD_GAP, CARD_PITCH, CARD_WIDTH } from "@/cards/scene/sceneCardLogic";
import { cellsToDraw, placeholderSize, stepTowards, type PlacedLane } from "./cellWindow";

// Lanes of `n` cards each, slots numbered on from lane to lane, stacked 400 px apart.
function board(lanes: number, n: number, top = 0): PlacedLane[] {
  return Array.from({ length: lanes }, (_, li) => ({
    top: top + li * 400,
    bottom: top + li * 400 + 380,
    cells: Array.from({ length: n }, (_, k) => ({
      slot: li * n + k,
      left: k * CARD_PITCH,
      width: CARD_WIDTH,
    })),
  }));
}
const view = { left: 0, width: 1000, height: 1000 };
const sorted = (s: Set<number>) => [...s].sort((a, b) => a - b);

describe("cellsToDraw", () => {
  it.each([
    // Cells touching [left - width, left + 2 width): 2000 / 212 → cards 0..9 at the start.
    { left: 0, first: 0, last: 9 },
    // Scrolled to 5000: from 4000 (card 18 ends at 4016) to 7000 (card 33 starts at 6996).
    { left: 5000, first: 18, last: 33 },
  ])("draws the cells within a view width either side of $left", ({ left, first, last }) => {
    const got = sorted(cellsToDraw(board(1, 50), { ...view, left }, new Set()));
    expect([got[0], got[got.length - 1], got.length]).toEqual([first, last, last - first + 1]);
  });

  it("keeps drawn cells until they are two view widths away, and draws pinned ones anywhere", () => {
    const lane = board(1, 50);
    const drawn = new Set([12, 15, 45]);
    const got = cellsToDraw(lane, { ...view, left: 5000 }, drawn, [49]);
    // Kept from 3000: 15 (3180..3380) stays, 12 (2544..2744) goes; 45 is far and not pinned, 49 is.
    expect([got.has(15), got.has(12), got.has(45), got.has(49)]).toEqual([
      true,
      false,
      false,
      true,
    ]);
    expect(got.has(16)).toBe(false); // near enough to keep, not near enough to draw anew
  });

  it("draws nothing of lanes more than a window height away", () => {
    const lanes = board(6, 20, 0); // lanes at 0, 400, … 2000
    const got = cellsToDraw(lanes, view, new Set());
    const lanesDrawn = [...new Set([...got].map((s) => Math.floor(s / 20)))].sort();
    expect(lanesDrawn).toEqual([0, 1, 2, 3, 4]); // the lane at 2000 starts two heights down
  });
});

describe("stepTowards", () => {
  it("lets go of far cells at once, draws those in view and a few more nearest its middle", () => {
    const lanes = board(1, 50);
    const v = { ...view, left: 3120 }; // shows 14..19 and draws 10..24; middle at 3620
    const target = cellsToDraw(lanes, v, new Set([0, 12]));
    const next = stepTowards(new Set([0, 12]), target, lanes, v, 3);
    // 0 goes, 12 stays; then 20 (720 px from the middle), 13 (764) and 21 (932).
    expect(sorted(next)).toEqual([12, 13, 14, 15, 16, 17, 18, 19, 20, 21]);
  });

  it("draws the lanes in the window before those below it, and pinned cells at once", () => {
    const lanes = board(3, 10, -100); // the third lane starts at 700: in the window
    const tall = [{ ...lanes[0] }, { ...lanes[1] }, { ...lanes[2], top: 1200, bottom: 1580 }];
    const target = cellsToDraw(tall, view, new Set());
    const first = stepTowards(new Set(), target, tall, view, 4, [29]);
    // The cards in view of the two lanes in the window, then the next two of each; the pinned
    // slot of the third lane, whose other cells wait.
    expect(sorted(first)).toEqual([0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 29]);
  });
});

describe("placeholderSize", () => {
  const measured = new Map([[4, { shape: "full:0:7", size: { width: 200, height: 431 } }]]);
  it.each([
    { slot: 4, shape: "full:0:7", fans: 0, want: { width: 200, height: 431 } },
    // The cell changed shape since it was measured (fanned open): the width is worked out.
    { slot: 4, shape: "full:2:7", fans: 2, want: { width: CARD_WIDTH + 2 * (200 + CARD_GAP) } },
    { slot: 9, shape: "mini:0:-", fans: 0, want: { width: CARD_WIDTH } },
  ])("slot $slot as $shape", ({ slot, shape, fans, want }) => {
    expect(placeholderSize(measured, slot, shape, fans)).toEqual(want);
  });
});
