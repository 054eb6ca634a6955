import { describe, expect, it } from "vitest";
import { WRITING_DEFAULTS } from "@/project/settingsSchema";
import { clampTyped, gapStatus, resetWriting } from "./writingSettingsModel";

describe("the writing settings form's values", () => {
  it.each([
    ["25", "bodySize", 20],
    ["", "bodySize", 12],
    ["abc", "h1Size", 16],
    ["17", "h2Size", 17],
    ["40", "sensoryThreshold", 50],
    ["9999", "sensoryThreshold", 500],
  ] as const)("typing %j into %s stores %d", (text, field, stored) =>
    expect(clampTyped(text, field)).toBe(stored),
  );

  it.each([
    ["xxxx", "", "Currently XXXX. Fires the moment the last character lands.", false],
    [
      "tk",
      "",
      "Currently TK. Only fires at the start of a word, so it will not trigger inside ordinary text.",
      false,
    ],
    ["custom", "  ", "Enter a trigger, or gap capture stays off.", true],
    ["custom", "qz", expect.stringMatching(/^Short letter triggers can fire/), true],
    ["custom", "zzz", "Currently zzz. Fires the moment the last character lands.", false],
  ])("trigger %s with %j: %s", (gapTrigger, gapCustom, text, warning) => {
    const status = gapStatus({ gapTrigger: gapTrigger as "custom", gapCustom });
    expect(status).toEqual({ text, warning, customAdvice: gapTrigger === "custom" });
  });

  it("reset keeps hidden header details hidden", () => {
    const s = { ...WRITING_DEFAULTS, bodySize: 19, smartQuotes: false, headerExpanded: false };
    expect(resetWriting(s)).toEqual({ ...WRITING_DEFAULTS, headerExpanded: false });
  });
});
