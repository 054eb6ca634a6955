import { describe, expect, it } from "vitest";
import { clearTrackText, removeTrackText, startFreshText } from "./boardDialogText";

describe("board dialog texts", () => {
  it.each([
    [
      "Subplot",
      3,
      false,
      "Clear Subplot?",
      "This removes the whole track and the 3 cards in it, along with anything written on them. Other tracks are untouched. You can undo up to 10× with Ctrl+Z.",
    ],
    [
      null,
      1,
      false,
      "Clear this track?",
      "This removes the whole track and the 1 card in it, along with anything written on them. Other tracks are untouched. You can undo up to 10× with Ctrl+Z.",
    ],
    [
      "Empty",
      0,
      true,
      "Clear Empty?",
      "This removes the whole track, along with anything written on them. Other tracks are untouched. You can undo up to 10× with Ctrl+Z. A copy of the project as it is now is kept under File ▸ Auto Backup ▸ Restore Earlier Version.",
    ],
  ])("Clear Track for %s with %i cards (file %s)", (title, n, file, head, text) => {
    expect(clearTrackText(title, n, file)).toEqual({ title: head, text });
  });

  it("Start fresh adds the backup line only with a file", () => {
    expect(startFreshText(false).after.endsWith("You can undo it with Ctrl+Z.")).toBe(true);
    expect(startFreshText(true).after).toContain("Restore Earlier Version.");
  });

  it.each([
    ["Subplot", 1, "This track has 1 card. Choose what happens to it.", "all 1 card."],
    ["Subplot", 4, "This track has 4 cards. Choose what happens to them.", "all 4 cards."],
  ])("Remove %s with %i cards", (title, n, text, tail) => {
    const t = removeTrackText(title, n);
    expect(t.title).toBe(`Remove “${title}”?`);
    expect(t.text).toBe(text);
    if (t.kind === "track") expect(t.remove[1]).toContain(tail);
    expect(removeTrackText("Orphan Scenes", 3).kind).toBe("orphan");
  });
});
