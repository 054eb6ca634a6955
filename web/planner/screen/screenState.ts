// What the planner screen shows: board area, views, panels, dialogs. The open project itself is
// the board model's `PlannerState`; this is the state around it.
import { initialNotesTray, type NotesTrayState } from "@/planner/notes/noteOps";
import type { CardHeight, PlannerState } from "@/planner/model/boardTypes";
import type { ApplyTemplate } from "@/templates/browser/applyChoices";
import type { SettingsTabId } from "@/settings/model/settingsTabs";
import type { StyleConfirm } from "@/planner/model/tracks";
import type { WritingStyle } from "@/writer/format";
import {
  EMPTY_BEAT_FILTER,
  EMPTY_ORPHAN_FILTER,
  type BeatFilterState,
  type OrphanFilterState,
} from "@/planner/model/beatFilter";
import type { ArcsView } from "@/overviews/arcs/arcRows";
import { DEFAULT_WAVE_VISIBILITY, type WaveVisibility } from "@/overviews/waveform/waveModel";

export type EngineState = "closed" | "partial" | "full";
export type PanelKey = "char" | "location" | "cmm" | "sq" | "pp" | "kn" | "timeline";
export type CmmView = "matrix" | "focus" | "tree";
export type Spread = "fanned" | "stacked";
export type SettingsTab = SettingsTabId | null;
export type TemplatesKind = "structure" | "scene" | "trope";
export type QuickAddKind = "character" | "location" | "pp" | "sq" | "kn";
export type CompilePurpose = "manuscript" | "review";
export type { ArcsView };

/** Open flags of the page dialogs that other parts of the program draw. */
export interface DialogState {
  newProject: boolean;
  saveCollab: boolean;
  merge: boolean;
  compile: boolean;
  compilePurpose: CompilePurpose;
  exportBoard: boolean;
  storyBible: boolean;
  restoreBackup: boolean;
  history: boolean;
  clearTrack: boolean;
  clearAll: boolean;
  beatFilter: boolean;
  unsaved: boolean;
  quickAdd: { kind: QuickAddKind; name: string } | null;
  guidedTour: boolean;
  /** A track header's or the tracks list's remove action, waiting for its answer. */
  removeTrack: { chapterIdx: number | null; gi: number; trackTitle: string } | null;
  /** The board the boards list asked to delete. */
  deleteBoard: string | null;
  /** A card with sticky notes pinned to it, waiting for what becomes of them. */
  deleteCard: { index: number; count: number; stems: number } | null;
  /** A card's move to another board, waiting for its confirmation. */
  moveCard: { slotIndex: number; targetPlannerId: string } | null;
  /** A style change that crosses between script and prose, with its question. */
  writingStyle: {
    track: string | null;
    next: WritingStyle | null;
    confirm: StyleConfirm;
  } | null;
}

export interface ScreenState {
  noProjectOpen: boolean;
  templatesOpen: boolean;
  templatesKind: TemplatesKind;
  templatesSaveMode: boolean;
  /** The template picked in the templates panel or the card library: the apply dialog shows it. */
  chosenTemplate: ApplyTemplate | null;
  chapterView: boolean;
  manuscriptView: boolean;
  chapterViewBeforeManuscript: boolean;
  glanceView: boolean;
  waveformExpanded: boolean;
  arcBandOn: boolean;
  starterBarOn: boolean;
  cardHeight: CardHeight;
  /** The saved view last opened or saved, or null. */
  activeViewId: string | null;
  fannedChapters: Record<string, boolean>;
  openSidePanels: PanelKey[];
  charEngineState: EngineState;
  locationEngineState: EngineState;
  /** Raised by one each time the character panel is asked to open its canvas. */
  charCanvasSignal: number;
  /** A character the character panel opens once (the global search, the guided tour). */
  focusChar: string | null;
  cmmOpen: boolean;
  cmmInitialView: CmmView;
  sqPanelOpen: boolean;
  ppPanelOpen: boolean;
  knPanelOpen: boolean;
  timelineOpen: boolean;
  wordCountOpen: boolean;
  notesOpen: boolean;
  notesTray: NotesTrayState;
  arcsOpen: boolean;
  /** The view the tour asks the arcs overview for; the tick repeats the same ask. */
  arcsInitialView: ArcsView | null;
  tourViewTick: number;
  /** A story thread its panel is asked to open once (set by the arcs overview). */
  threadFocus: { kind: "sq" | "pp" | "kn"; id: string } | null;
  /** The thread panel opened from the arcs overview, which offers the way back. */
  arcReturnKind: "sq" | "pp" | "kn" | null;
  probeOpen: boolean;
  /** The beat filter and the orphan-scene bar: page state of the open project, never saved. */
  filters: BeatFilterState;
  orphanFilter: OrphanFilterState;
  heatBandOn: boolean;
  waveVis: WaveVisibility;
  /** Live Reporting, stored under "qx-live-reporting-v1". */
  liveReporting: boolean;
  reportsOpen: boolean;
  reportsView: string;
  sprintOpen: boolean;
  boardLoading: boolean;
  settingsTab: SettingsTab;
  flashSlot: number | null;
  welcomeExamplesOpen: boolean;
  /** Board whose name field the boards pop-over opens empty (Add ▸ Board). */
  renameBoardId: string | null;
  dialogs: DialogState;
  /** Raised by every card-view menu event so the radio group is pushed back even when unchanged. */
  cardViewEcho: number;
  wordImportBusy: boolean;
  isDemo: boolean;
  fileName: string | null;
}

export const initialDialogs = (): DialogState => ({
  newProject: false,
  saveCollab: false,
  merge: false,
  compile: false,
  compilePurpose: "manuscript",
  exportBoard: false,
  storyBible: false,
  restoreBackup: false,
  history: false,
  clearTrack: false,
  clearAll: false,
  beatFilter: false,
  unsaved: false,
  quickAdd: null,
  guidedTour: false,
  removeTrack: null,
  deleteBoard: null,
  deleteCard: null,
  moveCard: null,
  writingStyle: null,
});

export function initialScreenState(over: Partial<ScreenState> = {}): ScreenState {
  return {
    noProjectOpen: false,
    templatesOpen: false,
    templatesKind: "structure",
    templatesSaveMode: false,
    chosenTemplate: null,
    chapterView: false,
    manuscriptView: false,
    chapterViewBeforeManuscript: false,
    glanceView: false,
    waveformExpanded: false,
    arcBandOn: true,
    starterBarOn: true,
    cardHeight: "full",
    activeViewId: null,
    fannedChapters: {},
    openSidePanels: [],
    charEngineState: "closed",
    locationEngineState: "closed",
    charCanvasSignal: 0,
    focusChar: null,
    cmmOpen: false,
    cmmInitialView: "matrix",
    sqPanelOpen: false,
    ppPanelOpen: false,
    knPanelOpen: false,
    timelineOpen: false,
    wordCountOpen: false,
    notesOpen: false,
    notesTray: initialNotesTray(),
    arcsOpen: false,
    arcsInitialView: null,
    tourViewTick: 0,
    threadFocus: null,
    arcReturnKind: null,
    probeOpen: false,
    filters: EMPTY_BEAT_FILTER,
    orphanFilter: EMPTY_ORPHAN_FILTER,
    heatBandOn: false,
    waveVis: DEFAULT_WAVE_VISIBILITY,
    liveReporting: true,
    reportsOpen: false,
    reportsView: "health",
    sprintOpen: false,
    boardLoading: false,
    settingsTab: null,
    flashSlot: null,
    welcomeExamplesOpen: false,
    renameBoardId: null,
    dialogs: initialDialogs(),
    cardViewEcho: 0,
    wordImportBusy: false,
    isDemo: false,
    fileName: null,
    ...over,
  };
}

/** The page's whole state: the open project (null while none is loaded) and the screen. */
export interface PageModel {
  planner: PlannerState | null;
  screen: ScreenState;
}

// Side panels: at most two of the seven counted ones are open; the oldest gives way.

/** Closes the panel a key stands for (its flag or engine state), leaving the list alone. */
function closePanelFlag(s: ScreenState, key: PanelKey): ScreenState {
  switch (key) {
    case "char":
      return { ...s, charEngineState: "closed" };
    case "location":
      return { ...s, locationEngineState: "closed" };
    case "cmm":
      return { ...s, cmmOpen: false };
    case "sq":
      return { ...s, sqPanelOpen: false };
    case "pp":
      return { ...s, ppPanelOpen: false };
    case "kn":
      return { ...s, knPanelOpen: false };
    case "timeline":
      return { ...s, timelineOpen: false };
  }
}

export function openSidePanel(s: ScreenState, key: PanelKey): ScreenState {
  const list = s.openSidePanels.filter((k) => k !== key);
  if (list.length >= 2) {
    const [oldest, ...rest] = list;
    return { ...closePanelFlag(s, oldest), openSidePanels: [...rest.slice(-1), key] };
  }
  return { ...s, openSidePanels: [...list, key] };
}

export function closeSidePanel(s: ScreenState, key: PanelKey): ScreenState {
  return { ...s, openSidePanels: s.openSidePanels.filter((k) => k !== key) };
}

type FlagPanel = "sq" | "pp" | "kn" | "timeline";
const FLAG_OF: Record<FlagPanel, "sqPanelOpen" | "ppPanelOpen" | "knPanelOpen" | "timelineOpen"> = {
  sq: "sqPanelOpen",
  pp: "ppPanelOpen",
  kn: "knPanelOpen",
  timeline: "timelineOpen",
};

/** A flag panel's menu toggle: open it through the cap, or close it. */
export function toggleFlagPanel(s: ScreenState, key: FlagPanel): ScreenState {
  const flag = FLAG_OF[key];
  if (s[flag]) return { ...closeSidePanel(s, key), [flag]: false };
  return { ...openSidePanel(s, key), [flag]: true };
}

/** An element engine's menu toggle: "partial" when closed, else closed. */
export function toggleEngine(s: ScreenState, key: "char" | "location"): ScreenState {
  const field = key === "char" ? "charEngineState" : "locationEngineState";
  if (s[field] === "closed") return { ...openSidePanel(s, key), [field]: "partial" };
  return { ...closeSidePanel(s, key), [field]: "closed" };
}

/** Opens a character in its panel, the panel full width when it was closed. */
export function focusCharacter(s: ScreenState, name: string): ScreenState {
  const opened =
    s.charEngineState === "closed"
      ? { ...openSidePanel(s, "char"), charEngineState: "full" as const }
      : s;
  return { ...opened, focusChar: name };
}

export function toggleCharacterMapView(s: ScreenState, view: CmmView): ScreenState {
  if (s.cmmOpen && s.cmmInitialView === view)
    return { ...closeSidePanel(s, "cmm"), cmmOpen: false };
  return { ...openSidePanel(s, "cmm"), cmmInitialView: view, cmmOpen: true };
}

/** Minimum window width for the menu bridge: wider with two side panels. */
export const minWindowWidth = (s: ScreenState) => (s.openSidePanels.length >= 2 ? 1400 : 1300);

// Views.

export const showDevelop = (s: ScreenState): ScreenState => ({
  ...s,
  chapterView: false,
  manuscriptView: false,
});
export const showChapters = (s: ScreenState): ScreenState => ({
  ...s,
  chapterView: true,
  manuscriptView: false,
});
export const enterManuscript = (s: ScreenState): ScreenState => ({
  ...s,
  chapterViewBeforeManuscript: s.chapterView,
  chapterView: true,
  manuscriptView: true,
});
export const closeManuscript = (s: ScreenState): ScreenState => ({
  ...s,
  manuscriptView: false,
  chapterView: s.chapterViewBeforeManuscript,
});

export type BoardArea = "welcome" | "glance" | "develop" | "chapters" | "none";

/** The one region the board area shows; the first matching row wins. */
export function boardArea(s: ScreenState): BoardArea {
  if (s.templatesOpen) return "none";
  if (s.noProjectOpen) return "welcome";
  if (s.glanceView) return "glance";
  return s.chapterView ? "chapters" : "develop";
}

export const headerDetached = (s: ScreenState) =>
  (s.waveformExpanded && !s.chapterView) || s.sprintOpen;

// Card view: height and spread.

export function displaySpread(m: PageModel): Spread {
  const s = m.screen;
  if (s.chapterView) return Object.values(s.fannedChapters).some(Boolean) ? "fanned" : "stacked";
  return (m.planner?.view.fannedSlots.length ?? 0) > 0 ? "fanned" : "stacked";
}

/** The card-view radio item the menu shows checked. */
export const cardViewItem = (m: PageModel) => `card-${m.screen.cardHeight}-${displaySpread(m)}`;

/** Chapter names of the Chapters view, used when every chapter is fanned out. */
function chapterNames(p: PlannerState): string[] {
  const out = p.board.chapterOrder.slice();
  for (const t of p.board.slotChapterTags) if (t && !out.includes(t)) out.push(t);
  return out;
}

export function setSpread(m: PageModel, spread: Spread): PageModel {
  const screen = { ...m.screen, glanceView: false };
  const p = m.planner;
  if (screen.chapterView) {
    const fanned: Record<string, boolean> = {};
    if (spread === "fanned" && p) for (const c of chapterNames(p)) fanned[c] = true;
    return { ...m, screen: { ...screen, fannedChapters: fanned } };
  }
  if (!p) return { ...m, screen };
  const fannedSlots =
    spread === "fanned"
      ? p.board.stacks.map((st, i) => (st && st.length ? i : -1)).filter((i) => i >= 0)
      : [];
  return { screen, planner: { ...p, view: { ...p.view, fannedSlots } } };
}

function withoutTrackHeights(m: PageModel): PageModel {
  const p = m.planner;
  if (!p || !Object.keys(p.board.trackHeights).length) return m;
  return { ...m, planner: { ...p, board: { ...p.board, trackHeights: {} } } };
}

export function setCardHeight(m: PageModel, height: CardHeight): PageModel {
  return withoutTrackHeights({ ...m, screen: { ...m.screen, cardHeight: height } });
}

export function setCardView(m: PageModel, height: CardHeight, spread: Spread): PageModel {
  return setSpread(setCardHeight(m, height), spread);
}

const CYCLE: Record<CardHeight, CardHeight> = { full: "mini", mini: "compact", compact: "full" };
export const cycledHeight = (h: CardHeight): CardHeight => CYCLE[h];
export const tallerHeight = (h: CardHeight): CardHeight => (h === "compact" ? "mini" : "full");
export const shorterHeight = (h: CardHeight): CardHeight => (h === "full" ? "mini" : "compact");
