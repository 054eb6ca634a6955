import { describe, expect, it } from "vitest";
import { hexToRgb, safeCssColor } from "./cssColor";

describe("safeCssColor", () => {
  it.each([
    ["#22c55e", "#22c55e"],
    [" #ABC ", "#ABC"],
    ["#22c55e80", "#22c55e80"],
    ["rgb(1, 2, 3)", "rgb(1, 2, 3)"],
    ["rgba(1,2,3,0.5)", "rgba(1,2,3,0.5)"],
    ["hsl(120 50% 40%)", "hsl(120 50% 40%)"],
    ["#22c55", null],
    ["red; background: url(https://x.test/a)", null],
    ["url(javascript:alert(1))", null],
    ["expression(alert(1))", null],
    ["#fff;}body{display:none", null],
    ["", null],
    [42, null],
    [null, null],
  ])("%j → %j", (v, out) => {
    expect(safeCssColor(v)).toBe(out);
  });

  it("gives the fallback for a bad colour", () => {
    expect(safeCssColor("nope", "#94a3b8")).toBe("#94a3b8");
  });

  it("reads short and long hex", () => {
    expect(hexToRgb("#fff")).toEqual([255, 255, 255]);
    expect(hexToRgb("#1d1d1d")).toEqual([29, 29, 29]);
    expect(hexToRgb("blue")).toBeNull();
  });
});
