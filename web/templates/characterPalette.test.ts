import { describe, expect, it } from "vitest";
import { CHARACTER_PALETTE, characterColor, characterNameHash } from "./characterPalette";

describe("characterColor", () => {
  it.each([
    ["abc", 96354, "#78706a"],
    ["A", 65, "#607080"],
    ["", 0, "#b5616a"],
  ])("%j hashes to %d and gets %s", (name, hash, color) => {
    expect(characterNameHash(name)).toBe(hash);
    expect(characterColor(name)).toBe(color);
  });

  it("wraps only the shift, so long names still land on the palette", () => {
    const name = "Bartholomew Featherstonehaugh-Cholmondeley the Younger";
    expect(CHARACTER_PALETTE).toContain(characterColor(name));
    expect(characterColor(name)).toBe(characterColor(name));
    expect(Number.isInteger(characterNameHash(name))).toBe(true);
  });

  it("lets a chosen colour win, but not an empty one", () => {
    expect(characterColor("abc", { abc: "#123456" })).toBe("#123456");
    expect(characterColor("abc", { abc: "" })).toBe("#78706a");
    expect(characterColor("toString", {})).toBe(
      CHARACTER_PALETTE[Math.abs(characterNameHash("toString")) % 24],
    );
  });
});
