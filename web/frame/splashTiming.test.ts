import { describe, expect, it } from "vitest";
import { splashDelays } from "./splashTiming";

describe("splashDelays", () => {
  it.each([
    ["no first paint known: two seconds from now", 500, null, 2000, 2400],
    ["painted 400 ms ago: the rest of the two seconds", 900, 500, 1600, 2000],
    ["painted just now", 500, 500, 2000, 2400],
    ["painted over two seconds ago: fades at once, gone after the fade", 3000, 500, 0, 400],
    ["painted between the fade and the removal: still fades in full", 2700, 500, 0, 400],
    ["a paint time after now (another clock): counts from now", 100, 800, 2000, 2400],
    ["a negative paint time: counts from now", 100, -5, 2000, 2400],
  ])("%s", (_, now, firstPaint, fade, remove) => {
    expect(splashDelays(now, firstPaint)).toEqual({ fade, remove });
  });
});
