import { describe, expect, it } from "vitest";
import { dragScroll, thumbGeometry, wheelPixels } from "./scrollbarGeometry";

describe("overlay scrollbar geometry", () => {
  it("is hidden when the document fits", () => {
    expect(thumbGeometry(800, 800, 0).visible).toBe(false);
  });

  it.each([
    // content, viewport, scrollY → top, height (track = viewport − 28)
    [1656, 828, 0, 0, 400],
    [1656, 828, 828, 400, 400],
    [1656, 828, 414, 200, 400],
    [100000, 828, 0, 0, 40],
  ])("H %d, V %d, scroll %d", (h, v, y, top, height) => {
    const g = thumbGeometry(h, v, y);
    expect(g.visible).toBe(true);
    expect(g.top).toBeCloseTo(top);
    expect(g.height).toBeCloseTo(height);
  });

  it("dragging the thumb over its free track scrolls the whole range", () => {
    const g = thumbGeometry(1656, 828, 0);
    expect(dragScroll(0, 400, g, 1656, 828)).toBeCloseTo(828);
  });

  it.each([
    [3, 0, 3],
    [3, 1, 48],
    [1, 2, 800],
  ])("wheel delta %d in mode %d is %d px", (delta, mode, px) => {
    expect(wheelPixels(delta, mode, 800)).toBe(px);
  });
});
