import { describe, expect, it } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import { emptyPageModel } from "./pageStore";
import {
  applySavedView,
  captureViewTracks,
  isViewModified,
  openSavedView,
  saveCurrentView,
  updateSavedView,
} from "./savedViews";
import type { PageModel } from "./screenState";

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

  it("captures every track: its own height or else the card height, and whether it is hidden", () => {
    const planner = createPlannerState(
      [{ id: "a", name: "Alpha", slotIds: [-1, -1, -1], chapterTitles: [null, "Opening", null] }],
      "a",
    );
    const m: PageModel = {
      ...emptyPageModel(),
      planner: {
        ...planner,
        board: { ...planner.board, trackHeights: { "1": "mini" } },
        view: { ...planner.view, collapsedChapters: [-1] },
      },
    };
    m.screen = { ...m.screen, cardHeight: "compact" };
    expect(captureViewTracks(m)).toEqual({
      "Main Track": { height: "compact", hidden: true },
      Opening: { height: "mini", hidden: false },
    });
  });

  it("a saved view is the active one; changing the layout marks it modified until updated", () => {
    const { model: saved, list } = saveCurrentView(
      model("b"),
      { views: [], defaultViewId: null },
      "  ",
    );
    const view = list.views[0] as Record<string, unknown>;
    expect(view).toMatchObject({ name: "Untitled View", boardId: "b", boardName: "Beta" });
    expect(view.newTrackPolicy).toBe("hide");
    expect(String(view.id)).toMatch(/^sv-\d+-[0-9a-z]{5}$/);
    expect(saved.screen.activeViewId).toBe(view.id);
    expect(isViewModified(saved, list)).toBe(false);

    const p = saved.planner!;
    const changed = { ...saved, planner: { ...p, view: { ...p.view, collapsedChapters: [2] } } };
    expect(isViewModified(changed, list)).toBe(true);
    const updated = updateSavedView(changed, list);
    expect(isViewModified(changed, updated)).toBe(false);
    expect(
      isViewModified({ ...changed, screen: { ...changed.screen, activeViewId: null } }, list),
    ).toBe(false);
  });

  it("opening a view makes it the active view; an unknown board leaves the board as it is", () => {
    const m = openSavedView(model("a"), { id: "v9", boardId: "x", boardName: "y", tracks: {} });
    expect(m.planner?.activeId).toBe("a");
    expect(m.screen.activeViewId).toBe("v9");
  });
});
