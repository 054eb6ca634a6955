import { describe, expect, it } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import { blankProjectBoard } from "@/planner/screen/plannerActions";
import { initialScreenState, type PageModel, type ScreenState } from "@/planner/screen/screenState";
import { firstSceneSlot, tourScreen } from "./tourScreen";
import { TOUR_STEPS, type TourAction } from "./tourSteps";

function model(): PageModel {
  const board = blankProjectBoard();
  const p = createPlannerState([board], board.id);
  const story = {
    ...p.story,
    storyQuestions: [{ id: "q1" }, { id: "q2" }] as never,
    plantPayoffs: [{ id: "p1" }] as never,
    knowledgeItems: [] as never,
  };
  // A screen with much of the page open, as the writer may leave it before or during the tour.
  const screen = initialScreenState({
    glanceView: true,
    probeOpen: true,
    reportsOpen: true,
    reportsView: "record",
    sprintOpen: true,
    arcsOpen: true,
    cmmOpen: true,
    notesOpen: true,
    openSidePanels: ["sq", "timeline"],
    sqPanelOpen: true,
    timelineOpen: true,
  });
  return {
    planner: { ...p, story, view: { ...p.view, threadPaths: { kn: "k1" }, stackPopupSlot: 0 } },
    screen: { ...screen, dialogs: { ...screen.dialogs, guidedTour: true, exportBoard: true } },
  };
}

const OPEN_FLAGS = [
  "glanceView",
  "chapterView",
  "manuscriptView",
  "templatesOpen",
  "cmmOpen",
  "sqPanelOpen",
  "ppPanelOpen",
  "knPanelOpen",
  "timelineOpen",
  "wordCountOpen",
  "notesOpen",
  "arcsOpen",
  "probeOpen",
  "reportsOpen",
  "sprintOpen",
] as const;

const openOf = (s: ScreenState) => [
  ...OPEN_FLAGS.filter((k) => s[k]),
  ...(s.charEngineState !== "closed" ? [`char:${s.charEngineState}`] : []),
  ...(s.locationEngineState !== "closed" ? [`location:${s.locationEngineState}`] : []),
  ...(s.dialogs.beatFilter ? ["beatFilter"] : []),
  ...(s.dialogs.exportBoard ? ["exportBoard"] : []),
];

describe("the page for a tour step", () => {
  it.each([
    [undefined, []],
    ["beat-writer", []],
    ["view-chapters", ["chapterView"]],
    ["view-manuscript", ["chapterView", "manuscriptView"]],
    ["view-glance", ["glanceView"]],
    ["panel-char", ["char:full"]],
    ["panel-location", ["location:partial"]],
    ["panel-cmm", ["cmmOpen"]],
    ["panel-sq", ["sqPanelOpen"]],
    ["panel-pp", ["ppPanelOpen"]],
    ["panel-kn", ["knPanelOpen"]],
    ["panel-arcs", ["arcsOpen"]],
    ["arc-load", ["arcsOpen"]],
    ["panel-timeline", ["timelineOpen"]],
    ["panel-filter", ["beatFilter"]],
    ["panel-notes", ["notesOpen"]],
    ["panel-wc", ["wordCountOpen"]],
    ["panel-sprint", ["sprintOpen"]],
    ["templates-trope", ["templatesOpen"]],
    ["export-modal", ["exportBoard"]],
    ["report-hub", ["reportsOpen"]],
    ["writing-record", ["reportsOpen"]],
  ] as [TourAction | undefined, string[]][])("%s opens %j and closes the rest", (action, want) => {
    const before = model();
    const m = tourScreen(before, action);
    expect(openOf(m.screen)).toEqual(want);
    expect(m.screen.dialogs.guidedTour).toBe(true);
    expect(m.screen.tourViewTick).toBe(before.screen.tourViewTick + 1);
    expect(m.planner!.view.stackPopupSlot).toBeNull();
    // The project itself is never touched.
    expect(m.planner!.board).toBe(before.planner!.board);
    expect(m.planner!.story).toBe(before.planner!.story);
  });

  it("asks each overview and browser for the step's own view", () => {
    const s = (a: TourAction) => tourScreen(model(), a).screen;
    expect(s("arc-heatmap").arcsInitialView).toBe("heatmap");
    expect(s("panel-arcs").arcsInitialView).toBe("matrix");
    expect(s("templates-scene").templatesKind).toBe("scene");
    expect(s("panel-cmm").cmmInitialView).toBe("tree");
    expect(s("writing-record").reportsView).toBe("record");
    expect(s("report-hub").reportsView).toBe("health");
    expect(tourScreen(model(), undefined).screen.reportsView).toBe("health");
    expect(s("panel-sq").openSidePanels).toEqual(["sq"]);
  });

  it("opens the first thread's path pop-up for a thread step and closes the others", () => {
    const paths = (a: TourAction | undefined) => tourScreen(model(), a).planner!.view.threadPaths;
    expect(paths("panel-sq")).toEqual({ sq: "q1" });
    expect(paths("panel-pp")).toEqual({ pp: "p1" });
    expect(paths("panel-kn")).toEqual({});
    expect(paths(undefined)).toEqual({});
  });

  it("uses only actions the page knows, and finds the writer's first scene", () => {
    for (const st of TOUR_STEPS.filter((x) => x.action))
      expect(() => tourScreen(model(), st.action)).not.toThrow();
    expect(firstSceneSlot(model().planner!)).toBe(3);
  });
});
