import { describe, expect, it } from "vitest";
import { BLANK_SCENE_CARD, type Card } from "@/cards/model";
import { CARD_GAP, CARD_WIDTH } from "@/cards/scene/sceneCardLogic";
import {
  columnX,
  defaultActLabels,
  heatFill,
  panelColumns,
  scalePoint,
  smoothWavePath,
  tensionLaneY,
} from "./waveModel";

const card = (o: Partial<Card> = {}): Card => ({ ...BLANK_SCENE_CARD, ...o });

describe("waveform geometry", () => {
  it.each([0, 1, 15, 40])("puts column %s under the board's card of that place", (i) => {
    // A lane's cards stand one card width and one lane gap apart.
    expect(columnX(i, undefined, 50)).toBe(i * (CARD_WIDTH + CARD_GAP));
    expect(columnX(i, [0, 28], 2)).toBe(i * (CARD_WIDTH + CARD_GAP) + (i ? 28 : 0));
  });

  it("draws cubic segments with horizontal tangents", () => {
    expect(
      smoothWavePath([
        { x: 100, y: 13 },
        { x: 300, y: 56 },
      ]),
    ).toBe("M 100 13 C 190 13 210 56 300 56");
    expect(smoothWavePath([{ x: 1, y: 1 }])).toBe("");
  });

  it.each<[unknown, number]>([
    [undefined, 56],
    [0, 56],
    [1, 96],
    [2, 96],
    [3, 56],
    [4, 16],
    [2.5, 16],
  ])("tension %s sits on lane %s", (v, y) => expect(tensionLaneY(v)).toBe(y));

  it("puts Speed 3 px above and Tension 3 px below their lanes; no Speed is a dot without data", () => {
    expect(scalePoint("S", card({ pacingDelta: "Acceleration" }), 100)).toEqual({
      x: 100,
      y: 13,
      filled: true,
      hasData: true,
    });
    expect(scalePoint("S", card(), 100)).toEqual({ x: 100, y: 53, filled: true, hasData: false });
    expect(scalePoint("T", card({ powerSuspense: 3 }), 100).y).toBe(59);
    expect(scalePoint("T", null, 100)).toEqual({ x: 100, y: 59, filled: false, hasData: false });
  });

  it("fills heat cells by step", () => {
    expect(heatFill("14,165,233", card(), 2)).toBe("rgba(14,165,233,0.53)");
    expect(heatFill("14,165,233", card(), 3)).toBe("rgba(14,165,233,0.94)");
    expect(heatFill("14,165,233", card(), 0)).toBe("rgba(44,62,80,0.05)");
    expect(heatFill("14,165,233", null, 0)).toBe("rgba(44,62,80,0.02)");
  });

  it("names acts", () => {
    expect(defaultActLabels(2, null)).toEqual(["Beginning", "End"]);
    expect(defaultActLabels(3, ["A", "", "C"])).toEqual(["A", "Part 2", "C"]);
    expect(defaultActLabels(4, ["x"])).toEqual(["Act I", "Act II", "Act III", "Act IV"]);
  });

  it("spreads fanned groups and counts markers at or before a slot", () => {
    const slots = Array.from({ length: 6 }, () => card());
    const stacks: Record<number, number> = { 1: 2, 3: 3 };
    const cols = panelColumns([0, 1, 2, 3, 4], slots, (s) => stacks[s] ?? 0, new Set([1, 3]), []);
    expect(cols.map((c) => c.offset)).toEqual([0, 8, 12, 16, 24, 32, 36, 40, 44, 52]);
    expect(cols.map((c) => c.stack).slice(1, 4)).toEqual([-1, 0, 1]);
    const marked = panelColumns([0, 1, 2], slots, () => 0, new Set(), [
      { position: 1 },
      { position: 1 },
    ]);
    expect(marked.map((c) => c.offset)).toEqual([0, 56, 56]);
  });
});
