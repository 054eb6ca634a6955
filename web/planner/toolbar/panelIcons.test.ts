import { describe, expect, it } from "vitest";
import { createPlannerState } from "@/planner/model/boards";
import { emptyStoryRecords } from "@/story/model/records";
import { initialScreenState, type PageModel } from "@/planner/screen/screenState";
import { PANELS, morePanelsBadge, panelClick, panelShown, type PanelId } from "./panelIcons";

const planner = createPlannerState(
  [{ id: "b0", name: "B", slotIds: [-1], chapterTitles: ["A"] }],
  "b0",
  {
    ...emptyStoryRecords(),
    storyQuestions: [
      {
        id: "q1",
        text: "Who?",
        type: "central",
        status: "open",
        raisedAt: null,
        stages: [],
        answeredAt: null,
      },
      {
        id: "q2",
        text: "Why?",
        type: "central",
        status: "answered",
        raisedAt: null,
        stages: [],
        answeredAt: 0,
      },
    ],
  },
);
const model = (over = {}, p: PageModel["planner"] = planner): PageModel => ({
  planner: p,
  screen: initialScreenState(over),
});
const shown = (id: PanelId, m: PageModel) =>
  panelShown(
    PANELS.find((d) => d.id === id)!,
    m,
  );

describe("panel icons", () => {
  it("has fifteen icons in four groups, each with its own tour value", () => {
    expect(PANELS.map((d) => d.group)).toEqual([1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4]);
    expect(new Set(PANELS.map((d) => d.tour)).size).toBe(15);
    expect(PANELS[0].icon).toBe("/icons/charcaters.png");
  });

  it("leaves the first eight inert with no project open, the others working", () => {
    const none = model({ noProjectOpen: true }, null);
    for (const d of PANELS) {
      const s = panelShown(d, none);
      const needs = PANELS.indexOf(d) < 8;
      expect(s.inert).toBe(needs);
      if (needs) expect(s.title).toBe("Open a project first");
      if (needs) expect(panelClick(d.id, none.screen)).toBe(none.screen);
    }
    expect(panelClick("notes", none.screen)!.notesOpen).toBe(true);
  });

  it("titles and badges follow the panel's state", () => {
    expect(shown("sq", model())).toMatchObject({ title: "Open Story Questions", badge: 1 });
    expect(shown("sq", model({ sqPanelOpen: true })).title).toBe("Close Story Questions");
    expect(shown("notes", model()).title).toBe("Notes (0)");
    expect(shown("probe", model()).title).toMatch(/\(Ctrl\+K\)$/);
  });

  it("walks the location engine closed → partial → full → closed", () => {
    let s = model().screen;
    const titles: string[] = [];
    for (let k = 0; k < 3; k++) {
      titles.push(shown("location", { planner, screen: s }).title);
      s = panelClick("location", s)!;
    }
    expect(titles).toEqual([
      "Open Location Engine",
      "Expand Location Engine",
      "Close Location Engine",
    ]);
    expect(s.locationEngineState).toBe("closed");
    expect(s.openSidePanels).toEqual([]);
  });

  it("opens the character engine in full and closes it again", () => {
    const open = panelClick("char", model().screen)!;
    expect(open).toMatchObject({ charEngineState: "full", openSidePanels: ["char"] });
    expect(panelClick("char", open)).toMatchObject({
      charEngineState: "closed",
      openSidePanels: [],
    });
  });

  it("counts active folded panels and the templates on More panels", () => {
    const m = model({ sqPanelOpen: true, notesOpen: true, templatesOpen: true });
    const all = PANELS.map((d) => panelShown(d, m));
    expect(morePanelsBadge(all, new Set<PanelId>(["notes", "probe"]))).toBe(2);
    expect(morePanelsBadge(all, new Set<PanelId>(["sq", "notes", "probe"]))).toBe(1);
  });
});
