import { describe, expect, it } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import { emptyPageModel } from "./pageStore";
import { applySavedView, openSavedView } from "./savedViews";

const board = (id: string, name: string) => ({
  id,
  name,
  slotIds: [-1, -1, -1, -1],
  chapterTitles: ["Opening", null, "Ending", null],
});

function model(activeId = "a") {
  const planner = createPlannerState([board("a", "Alpha"), board("b", "Beta")], activeId);
  return { ...emptyPageModel(), planner };
}

describe("saved views", () => {
  it.each([
    ["hide", [2]],
    ["show", []],
  ])("a track the view does not list follows the %s policy", (policy, collapsed) => {
    const view = { tracks: { Opening: { height: "mini", hidden: false } }, newTrackPolicy: policy };
    const s = applySavedView(model().planner, view);
    expect(s.board.trackHeights).toEqual({ "0": "mini" });
    expect(s.view.collapsedChapters).toEqual(collapsed);
  });

  it("switches to the view's board first, found by id or else by name", () => {
    const view = {
      tracks: { Ending: { height: "compact", hidden: true } },
      newTrackPolicy: "show",
    };
    for (const where of [{ boardId: "b" }, { boardId: "gone", boardName: "Beta" }]) {
      const m = openSavedView(model("a"), { ...view, ...where });
      expect(m.planner?.activeId).toBe("b");
      expect(m.planner?.board.trackHeights).toEqual({ "2": "compact" });
      expect(m.planner?.view.collapsedChapters).toEqual([2]);
    }
  });
});
