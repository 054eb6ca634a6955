import { describe, expect, it } from "vitest";
import { doneEntryLabel, pillLabel, shownStage, toggleDone } from "./stageTable";
import { styleIconPath } from "./BeatWriterButtonIcon";
import { actButtonTitle, offeredActs, pickAct } from "@/cards/tags/actChoices";

describe("the stage pill", () => {
  it.each([
    // status, mode, card pill, block pill, menu entry
    ["draft3+done", undefined, "Draft 3 ✓", "◌ Draft 3 ✓", "Not done"],
    ["done", undefined, "Done", "✓ Done", "Not done"],
    ["progress", undefined, "WIP", "● WIP", "Mark as done"],
    [null, undefined, "Stage", "Stage", "Mark as done"],
    ["draft2", "research", "Research", "⌕ Research", "Mark as done"],
    ["bogus", undefined, "Stage", "Stage", "Mark as done"],
  ] as const)("%s (%s)", (status, mode, card, block, entry) => {
    expect(pillLabel(status, mode, false)).toBe(card);
    expect(pillLabel(status, mode, true)).toBe(block);
    expect(doneEntryLabel(status)).toBe(entry);
  });

  it.each([
    [null, "writing", { mode: null, status: "done" }],
    ["draft2", "research", { mode: "writing", status: "draft2+done" }],
    ["done", "writing", { mode: null, status: null }],
    ["draft2+done", "writing", { mode: null, status: "draft2" }],
  ] as const)("choosing the entry on %s in %s mode", (status, mode, want) => {
    expect(toggleDone(status, mode)).toEqual(want);
  });

  it("looks up the stage colours", () => {
    expect(shownStage("draft1")).toMatchObject({ short: "D1", color: "#fbbf24", text: "#b45309" });
    expect(shownStage("done")?.color).toBe("#22c55e");
  });
});

describe("the beat-writer icon and the act picker", () => {
  it.each([
    ["play", "/icons/theatre.png"],
    ["script", "/icons/clapperboard.png"],
    ["book", "/icons/book.png"],
    [null, "/icons/book.png"],
  ])("%s draws %s", (style, path) => expect(styleIconPath(style)).toBe(path));

  it("offers the board's zones, or three default acts", () => {
    expect(offeredActs([])).toEqual(["Act 1", "Act 2", "Act 3"]);
    expect(offeredActs(["Setup", "Payoff"])).toEqual(["Setup", "Payoff"]);
    expect(pickAct("Act 2", "Act 2")).toBeNull();
    expect(pickAct("Act 2", "Act 3")).toBe("Act 3");
    expect(actButtonTitle(null, false)).toBe("Set act");
    expect(actButtonTitle("Act 1", true)).toBe(
      "Act: Act 1 (inherited from primary — click to override)",
    );
  });
});
