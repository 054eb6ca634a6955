import { describe, expect, it } from "vitest";
import { CARD_FILL_COLORS, isLightColor, parseColorSpec, textColorOnFill } from "./cardColor";

describe("ColorSpec", () => {
  it.each([
    ["#22c55e", { hex: "#22c55e", mode: "accent" }],
    ["accent:#22c55e", { hex: "#22c55e", mode: "accent" }],
    ["fill:#1d1d1d", { hex: "#1d1d1d", mode: "fill" }],
    ["fill:#f1f5f9", { hex: "#f1f5f9", mode: "fill" }],
    ["", null],
    [null, null],
    ["fill:red", null],
    ["fill:#fff;background:url(x)", null],
    ["accent:javascript:alert(1)", null],
  ])("%j → %j", (spec, out) => {
    expect(parseColorSpec(spec)).toEqual(out);
  });

  it("picks dark text on light fills and white text on dark ones", () => {
    expect(isLightColor("#f1f5f9")).toBe(true);
    expect(isLightColor("#1d1d1d")).toBe(false);
    expect(isLightColor("not a colour")).toBe(false);
    expect(textColorOnFill("#f1f5f9")).toBe("rgba(0, 0, 0, 0.9)");
    expect(textColorOnFill("#1d1d1d")).toBe("rgba(255, 255, 255, 0.96)");
    expect(CARD_FILL_COLORS).toHaveLength(24);
  });
});
