// What the planner page shows for each tour step: everything the tour may have opened is closed
// first, then the one view, panel or dialog the step names is opened.
import { openNotesDrawerFiltered } from "@/planner/notes/noteOps";
import type { PlannerState } from "@/planner/model/boardTypes";
import {
  enterManuscript,
  initialDialogs,
  openSidePanel,
  showChapters,
  showDevelop,
  type ArcsView,
  type PageModel,
  type ScreenState,
  type TemplatesKind,
} from "@/planner/screen/screenState";
import { pillOrderedChars } from "@/story/host/pageStory";
import type { ArcKind } from "@/story/model/records";
import { openThreadPath } from "@/story/host/threadPage";
import type { TourAction } from "./tourSteps";

const DEFAULT_REPORT_VIEW = "health";

/** Every panel, overlay, drawer and dialog closed, the board in its Develop view. */
export function closeEverything(s: ScreenState): ScreenState {
  return {
    ...showDevelop(s),
    glanceView: false,
    templatesOpen: false,
    templatesSaveMode: false,
    chosenTemplate: null,
    openSidePanels: [],
    charEngineState: "closed",
    locationEngineState: "closed",
    focusChar: null,
    cmmOpen: false,
    sqPanelOpen: false,
    ppPanelOpen: false,
    knPanelOpen: false,
    timelineOpen: false,
    wordCountOpen: false,
    notesOpen: false,
    arcsOpen: false,
    arcsInitialView: null,
    threadFocus: null,
    arcReturnKind: null,
    probeOpen: false,
    reportsOpen: false,
    reportsView: DEFAULT_REPORT_VIEW,
    sprintOpen: false,
    settingsTab: null,
    welcomeExamplesOpen: false,
    dialogs: { ...initialDialogs(), guidedTour: s.dialogs.guidedTour },
  };
}

const ARC_VIEWS: Partial<Record<TourAction, ArcsView>> = {
  "panel-arcs": "matrix",
  "arc-timeframes": "timeframes",
  "arc-heatmap": "heatmap",
  "arc-debt": "debt",
  "arc-load": "load",
};

const TEMPLATE_TABS: Partial<Record<TourAction, TemplatesKind>> = {
  "templates-structure": "structure",
  "templates-scene": "scene",
  "templates-trope": "trope",
};

const THREADS: Partial<Record<TourAction, ArcKind>> = {
  "panel-sq": "sq",
  "panel-pp": "pp",
  "panel-kn": "kn",
};
const THREAD_FLAG = { sq: "sqPanelOpen", pp: "ppPanelOpen", kn: "knPanelOpen" } as const;
const THREAD_LIST = { sq: "storyQuestions", pp: "plantPayoffs", kn: "knowledgeItems" } as const;

function openScreen(s: ScreenState, p: PlannerState, action: TourAction): ScreenState {
  const arcs = ARC_VIEWS[action];
  if (arcs) return { ...s, arcsOpen: true, arcsInitialView: arcs };
  const tab = TEMPLATE_TABS[action];
  if (tab) return { ...s, templatesOpen: true, templatesKind: tab };
  const thread = THREADS[action];
  if (thread) return { ...openSidePanel(s, thread), [THREAD_FLAG[thread]]: true };
  switch (action) {
    case "view-chapters":
      return showChapters(s);
    case "view-manuscript":
      return enterManuscript(s);
    case "view-glance":
      return { ...s, glanceView: true };
    case "panel-char":
      return {
        ...openSidePanel(s, "char"),
        charEngineState: "full",
        focusChar: pillOrderedChars(p)[0] ?? null,
      };
    case "panel-location":
      return { ...openSidePanel(s, "location"), locationEngineState: "partial" };
    case "panel-cmm":
      return { ...openSidePanel(s, "cmm"), cmmOpen: true, cmmInitialView: "tree" };
    case "panel-timeline":
      return { ...openSidePanel(s, "timeline"), timelineOpen: true };
    case "panel-filter":
      return { ...s, dialogs: { ...s.dialogs, beatFilter: true } };
    case "panel-wc":
      return { ...s, wordCountOpen: true };
    case "panel-sprint":
      return { ...s, sprintOpen: true };
    case "export-modal":
      return { ...s, dialogs: { ...s.dialogs, exportBoard: true } };
    case "report-hub":
      return { ...s, reportsOpen: true };
    case "writing-record":
      return { ...s, reportsOpen: true, reportsView: "record" };
    default:
      // The beat writer and the notes tray are opened by the page beside the screen state.
      return s;
  }
}

/** The path pop-ups closed, and the first thread's opened for a thread step. */
function threadPaths(p: PlannerState, action: TourAction | undefined): PlannerState {
  const closed = Object.keys(p.view.threadPaths ?? {}).length
    ? { ...p, view: { ...p.view, threadPaths: {} } }
    : p;
  const kind = action && THREADS[action];
  const first = kind ? p.story[THREAD_LIST[kind]][0] : undefined;
  return kind && first ? openThreadPath(closed, kind, first.id) : closed;
}

/**
 * The page model for a tour step's action (none: everything closed). Each call also moves the
 * tour tick, so a view the writer changed inside an overview is asked for again.
 */
export function tourScreen(m: PageModel, action: TourAction | undefined): PageModel {
  const p = m.planner;
  let screen: ScreenState = {
    ...closeEverything(m.screen),
    tourViewTick: m.screen.tourViewTick + 1,
  };
  if (p && action) screen = openScreen(screen, p, action);
  let planner = p && threadPaths(p, action);
  if (planner && planner.view.stackPopupSlot != null)
    planner = { ...planner, view: { ...planner.view, stackPopupSlot: null } };
  const next: PageModel = { planner, screen };
  return action === "panel-notes" && p ? openNotesDrawerFiltered(next, [], []) : next;
}

/** The first slot holding a scene card, where the beat-writer step opens the writer. */
export function firstSceneSlot(p: PlannerState): number | null {
  const i = p.board.slots.findIndex((c) => !!c);
  return i >= 0 ? i : null;
}
