import { describe, expect, it } from "vitest";
import {
  blockPosOf,
  hoverCandidate,
  readBlocks,
  stageBoundaries,
  tickPositions,
} from "./boardGeometry";

// Two blocks: slots 0–1 over 0…400 px, a collapsed chapter of slots 4–8 at 600…800 px.
const blocks = [
  { first: 0, count: 2, left: 0, width: 400 },
  { first: 4, count: 5, left: 600, width: 200 },
];

describe("posOf", () => {
  it.each([
    [1, 200],
    [6, 680],
    [3, 600],
    [20, 800],
  ])("slot %i lies at %i px", (slot, x) => expect(blockPosOf(blocks, slot)).toBe(x));

  it("is null before anything is measured", () => expect(blockPosOf([], 3)).toBeNull());

  it("reads blocks from their attributes, dropping empty ones", () => {
    const read = readBlocks(
      [
        { first: "4", count: "5", left: 660, width: 200 },
        { first: "-1", count: "1", left: 900, width: 200 },
        { first: "0", count: null, left: 60, width: 200 },
      ],
      60,
    );
    expect(read).toEqual([
      { first: 0, count: 1, left: 0, width: 200 },
      { first: 4, count: 5, left: 600, width: 200 },
    ]);
  });
});

describe("the hover candidate", () => {
  const pos = (b: number) => b * 100;
  it.each([
    [305, [], 3],
    [340, [], 3],
    [341, [], null],
    [300, [3], null],
    [10, [], null],
  ] as const)("at %i px with nodes %j offers %s", (x, markers, want) => {
    expect(hoverCandidate(x, 6, markers, pos)).toBe(want);
  });

  it("a tie goes to the first boundary", () => {
    expect(hoverCandidate(90, 6, [], (b) => b * 60)).toBe(1);
  });
});

it("boundaries and ticks", () => {
  expect(stageBoundaries([4, 0, 12], 10)).toEqual([0, 4, 10]);
  // The collapsed chapter of five scenes gets five ticks across its narrow width.
  expect(tickPositions(blocks, { 4: 5 })).toEqual([0, 200, 600, 640, 680, 720, 760, 800]);
});
