import { describe, expect, it } from "vitest";
import { recentDisplayName, recentEdited, recentSummary } from "./welcomeText";

describe("recent project tiles", () => {
  it.each([
    [{ scenes: 5, words: 1200 }, false, "5 scenes  ·  1,200 words"],
    [{ tracks: 1, chapters: 1, scenes: 1 }, false, "1 chapter  ·  1 scene"],
    [{ tracks: 3 }, false, "3 tracks"],
    [{}, false, "Project"],
    [{ scenes: 5 }, true, "File not found"],
  ])("%o (missing %s) reads %s", (meta, missing, text) => {
    expect(recentSummary(meta, missing, "en-GB")).toBe(text);
  });

  it("drops the extension and shows no date for a missing file", () => {
    expect(recentDisplayName("Novel.TLWP")).toBe("Novel");
    expect(recentEdited(Date.UTC(2025, 5, 1), true)).toBe(null);
    expect(recentEdited(Date.UTC(2025, 5, 1), false, "en-GB")).toBe("Edited 1 Jun 2025");
  });
});
