// The fifteen panel icons of the toolbar: what each is called, says, counts and does. Every click
// is a change of the screen state, so the panels that read those flags open wherever they live.
import {
  closeSidePanel,
  openSidePanel,
  toggleFlagPanel,
  type PageModel,
  type ScreenState,
} from "@/planner/screen/screenState";

export type PanelId =
  | "char"
  | "cmm"
  | "arcs"
  | "location"
  | "sq"
  | "pp"
  | "kn"
  | "timeline"
  | "templates"
  | "notes"
  | "wordcount"
  | "sprint"
  | "probe"
  | "filter"
  | "dash";

export interface PanelDef {
  id: PanelId;
  group: 1 | 2 | 3 | 4;
  icon: string;
  tour: string;
  /** The tile's label in "More panels". */
  label: string;
}

export const PANELS: readonly PanelDef[] = [
  {
    id: "char",
    group: 1,
    icon: "/icons/charcaters.png",
    tour: "btn-char-engine",
    label: "Characters",
  },
  { id: "cmm", group: 1, icon: "/icons/cmm.png", tour: "btn-cmm", label: "Character Motivations" },
  { id: "arcs", group: 1, icon: "/icons/arc.png", tour: "btn-arcs", label: "Arcs" },
  {
    id: "location",
    group: 2,
    icon: "/icons/locations.png",
    tour: "btn-loc-engine",
    label: "Locations",
  },
  {
    id: "sq",
    group: 2,
    icon: "/icons/story-questions.png",
    tour: "btn-story-questions",
    label: "Questions",
  },
  { id: "pp", group: 2, icon: "/icons/plants.png", tour: "btn-plants", label: "Plants & Payoffs" },
  { id: "kn", group: 2, icon: "/icons/knowledge.png", tour: "btn-knowledge", label: "Knowledge" },
  {
    id: "timeline",
    group: 2,
    icon: "/icons/timeline.png",
    tour: "btn-timeline",
    label: "Story Timeline",
  },
  {
    id: "templates",
    group: 3,
    icon: "/icons/templates.png",
    tour: "btn-templates",
    label: "Templates",
  },
  { id: "notes", group: 3, icon: "/icons/notes.png", tour: "btn-notes", label: "Notes" },
  {
    id: "wordcount",
    group: 3,
    icon: "/icons/word-count.png",
    tour: "btn-wordcount",
    label: "Word Count",
  },
  { id: "sprint", group: 3, icon: "/icons/timer.png", tour: "btn-sprint", label: "Sprint Timer" },
  { id: "probe", group: 3, icon: "/icons/probe.png", tour: "btn-probe", label: "Probe" },
  { id: "filter", group: 3, icon: "/icons/filter.png", tour: "btn-filter-matrix", label: "Filter" },
  { id: "dash", group: 4, icon: "/icons/dash.png", tour: "btn-dash", label: "Dashboard" },
];

export const panelDef = (id: PanelId) => PANELS.find((d) => d.id === id)!;

/** The first eight need a project; with none open they are dimmed and do nothing. */
export const NEEDS_PROJECT: ReadonlySet<PanelId> = new Set(PANELS.slice(0, 8).map((d) => d.id));

/** The icons compact mode may show inline, in order; Notes and Probe always show. */
export const INLINE_ORDER: readonly PanelId[] = [
  "char",
  "cmm",
  "arcs",
  "location",
  "sq",
  "pp",
  "kn",
  "timeline",
  "wordcount",
  "sprint",
  "filter",
];

/** Figures the icons count that the page state does not hold itself. */
export interface PanelFigures {
  /** Characters chosen in the beat filter. */
  filterChars?: number;
  /** A location is chosen in the beat filter. */
  filterLocation?: boolean;
  /** Active beat-filter choices. */
  filterChoices?: number;
  /** A sprint is running or paused. */
  sprintBusy?: boolean;
}

export interface PanelShown {
  def: PanelDef;
  title: string;
  active: boolean;
  badge: number | null;
  dot: boolean;
  pulse: boolean;
  inert: boolean;
}

const openCount = (list: readonly { status?: string }[]) =>
  list.filter((x) => x.status === "open").length;

export function panelShown(def: PanelDef, m: PageModel, f: PanelFigures = {}): PanelShown {
  const s = m.screen;
  const story = m.planner?.story;
  const inert = s.noProjectOpen && NEEDS_PROJECT.has(def.id);
  const base = { def, badge: null as number | null, dot: false, pulse: false, inert };
  const nz = (n: number | undefined) => (n ? n : null);
  const shown = (title: string, active: boolean, extra: Partial<PanelShown> = {}): PanelShown => ({
    ...base,
    title: inert ? "Open a project first" : title,
    active,
    ...extra,
  });
  switch (def.id) {
    case "char": {
      const open = s.charEngineState !== "closed";
      const n = f.filterChars ?? 0;
      return shown(open ? "Close Character Engine" : "Open Character Engine", open || n > 0, {
        badge: nz(n),
      });
    }
    case "cmm":
      return shown(
        "Character Motivation Matrix — compare psychologies and generate beats",
        s.cmmOpen,
        { badge: nz(story?.cmmState.links.length) },
      );
    case "arcs":
      return shown("Arcs — every element's arc in one view", s.arcsOpen);
    case "location": {
      const st = s.locationEngineState;
      const title =
        st === "closed"
          ? "Open Location Engine"
          : st === "partial"
            ? "Expand Location Engine"
            : "Close Location Engine";
      return shown(title, st !== "closed", { dot: !!f.filterLocation });
    }
    case "sq":
      return shown(
        s.sqPanelOpen ? "Close Story Questions" : "Open Story Questions",
        s.sqPanelOpen,
        {
          badge: nz(story && openCount(story.storyQuestions)),
        },
      );
    case "pp":
      return shown(
        s.ppPanelOpen ? "Close Plants & Payoffs" : "Open Plants & Payoffs",
        s.ppPanelOpen,
        { badge: nz(story && openCount(story.plantPayoffs)) },
      );
    case "kn":
      return shown(s.knPanelOpen ? "Close Story Knowledge" : "Story Knowledge", s.knPanelOpen, {
        badge: nz(story && openCount(story.knowledgeItems)),
      });
    case "timeline":
      return shown(s.timelineOpen ? "Close Story Timeline" : "Story Timeline", s.timelineOpen);
    case "templates":
      return shown(
        s.templatesOpen ? "Close Templates" : "Structure Arcs, Tropes and Stem Templates",
        s.templatesOpen,
      );
    case "notes": {
      const n = m.planner?.notes.length ?? 0;
      return shown(s.notesOpen ? "Close Notes" : `Notes (${n})`, s.notesOpen, { badge: nz(n) });
    }
    case "wordcount":
      return shown("Word Count", s.wordCountOpen);
    case "sprint":
      return shown(s.sprintOpen ? "Close Sprint Timer" : "Open Sprint Timer", s.sprintOpen, {
        dot: !!f.sprintBusy,
        pulse: !!f.sprintBusy,
      });
    case "probe":
      return shown(
        "Probe your tracks — search scenes by title, notes, characters, location or colour (Ctrl+K)",
        s.probeOpen,
      );
    case "filter":
      return shown(
        "Filter beats — characters, locations, status, act, colour, arcs",
        s.dialogs.beatFilter,
        { badge: nz(f.filterChoices) },
      );
    case "dash":
      return shown("Open Dashboard — all panels in a second window", false);
  }
}

const flip = <K extends keyof ScreenState>(s: ScreenState, k: K): ScreenState => ({
  ...s,
  [k]: !s[k],
});

/** The screen change of an icon's click; the dashboard is not one, and returns null. */
export function panelClick(id: PanelId, s: ScreenState): ScreenState | null {
  if (s.noProjectOpen && NEEDS_PROJECT.has(id)) return s;
  switch (id) {
    case "char":
      return s.charEngineState === "closed"
        ? { ...openSidePanel(s, "char"), charEngineState: "full" }
        : { ...closeSidePanel(s, "char"), charEngineState: "closed" };
    case "cmm":
      return { ...openSidePanel(s, "cmm"), cmmOpen: true };
    case "arcs":
      return { ...s, arcsOpen: true };
    case "location":
      if (s.locationEngineState === "closed")
        return { ...openSidePanel(s, "location"), locationEngineState: "partial" };
      if (s.locationEngineState === "partial") return { ...s, locationEngineState: "full" };
      return { ...closeSidePanel(s, "location"), locationEngineState: "closed" };
    case "sq":
    case "pp":
    case "kn":
    case "timeline":
      return toggleFlagPanel(s, id);
    case "templates":
      return flip(s, "templatesOpen");
    case "notes":
      return flip(s, "notesOpen");
    case "wordcount":
      return flip(s, "wordCountOpen");
    case "sprint":
      return flip(s, "sprintOpen");
    case "probe":
      return flip(s, "probeOpen");
    case "filter":
      return { ...s, dialogs: { ...s.dialogs, beatFilter: true } };
    case "dash":
      return null;
  }
}

/** The "More panels" badge: active panels among the folded icons, plus one for the templates. */
export function morePanelsBadge(
  shown: readonly PanelShown[],
  inline: ReadonlySet<PanelId>,
): number {
  const folded = shown.filter((p) => !inline.has(p.def.id) && p.def.id !== "templates");
  return (
    folded.filter((p) => p.active).length +
    (shown.some((p) => p.def.id === "templates" && p.active) ? 1 : 0)
  );
}
