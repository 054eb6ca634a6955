// The native menu's events as the planner page handles them: one handler per event name, each
// calling the action map or changing the page model.
import { toggleNotesDrawer } from "@/planner/notes/noteOps";
import { addBoard } from "@/planner/model/boards";
import { addTrack } from "@/planner/model/tracks";
import {
  addBeatAfter,
  addBeatBefore,
  addBeatToStack,
  menuTargetSlot,
} from "@/planner/model/slotOps";
import type { CardHeight, PlannerState } from "@/planner/model/boardTypes";
import { getSettings, updateSettings } from "@/project/settingsStore";
import type { PlannerActions, PlannerStore } from "./plannerActions";
import {
  cycledHeight,
  setCardHeight,
  setCardView,
  setSpread,
  shorterHeight,
  tallerHeight,
  toggleCharacterMapView,
  toggleEngine,
  toggleFlagPanel,
  openSidePanel,
  type PageModel,
  type QuickAddKind,
  type ScreenState,
  type Spread,
} from "./screenState";
import { autosaveMenuItem, backupMenuItem, setAutosaveMenu, setBackupMenu } from "./menuBridge";

import type { TitleTransform } from "@/planner/model/titleTransforms";
export type { TitleTransform };

export interface MenuIngredients {
  /** Title transforms of the board model; `names` only for sentence case with names. */
  transformTitles?(kind: TitleTransform, names?: string[]): void;
  openDashboard?(): unknown;
  cycleTheme?(): void;
  /** The slot under the pointer, for the add-beat items. */
  hoverSlot?(): number | null;
  characterNames?(): string[];
  locationNames?(): string[];
}

export type NativeHandler = (detail?: string) => void;

/** Every native event the planner page answers, in menu order: 80 names. */
export const PLANNER_NATIVE_EVENTS = [
  "native-file-new",
  "native-file-open",
  "native-file-import",
  "native-file-import-scriv",
  "native-file-import-word",
  "native-file-save",
  "native-file-save-as",
  "native-file-save-collab",
  "native-file-merge",
  "native-file-compile-manuscript",
  "native-file-compile-review",
  "native-file-export",
  "native-file-bible",
  "native-file-close",
  "native-filter-matrix",
  "native-demo-glass-key",
  "native-demo-hamlet",
  "native-demo-oz",
  "native-demo-holmes",
  "native-demo-dracula",
  "native-tour",
  "native-restore-backup",
  "native-history",
  "native-clear-track",
  "native-clear-all",
  "native-titles-strip",
  "native-titles-sentence",
  "native-titles-title",
  "native-titles-upper",
  "native-titles-sentence-names",
  "native-convert-smart-quotes",
  "native-tmpl-structures",
  "native-tmpl-scene",
  "native-tmpl-tropes",
  "native-tmpl-save",
  "native-probe-search",
  "native-edit-shortcuts",
  "native-open-settings",
  "native-view-locations",
  "native-view-sq",
  "native-view-kn",
  "native-view-pp",
  "native-view-timeline",
  "native-view-wc",
  "native-view-notes",
  "native-view-pomodoro",
  "native-view-starter-beats",
  "native-view-full-fanned",
  "native-view-full-stacked",
  "native-view-mini-fanned",
  "native-view-mini-stacked",
  "native-view-compact-fanned",
  "native-view-compact-stacked",
  "native-view-cycle-height",
  "native-view-height-up",
  "native-view-height-down",
  "native-view-spread-fan",
  "native-view-spread-stack",
  "native-view-waveform",
  "native-view-arc-band",
  "native-open-dashboard",
  "native-add-board",
  "native-add-track",
  "native-add-character",
  "native-add-location",
  "native-add-pp",
  "native-add-sq",
  "native-add-kn",
  "native-add-beat-before",
  "native-add-beat-after",
  "native-add-beat-to-stack",
  "native-char-profiles",
  "native-char-profiles-full",
  "native-cmm-matrix",
  "native-cmm-perceptions",
  "native-cmm-tree",
  "native-autosave-set",
  "native-backup-set",
  "native-set-language",
  "native-open-reports",
] as const;

export type PlannerNativeEvent = (typeof PLANNER_NATIVE_EVENTS)[number];

export const DEMO_TITLES = {
  "native-demo-glass-key": "The Glass Key",
  "native-demo-hamlet": "Hamlet",
  "native-demo-oz": "The Wizard of Oz",
  "native-demo-holmes": "The Adventures of Sherlock Holmes",
  "native-demo-dracula": "Dracula",
} as const;

export function buildNativeMenuHandlers(
  actions: PlannerActions,
  store: PlannerStore,
  ing: MenuIngredients,
): Record<PlannerNativeEvent, NativeHandler> {
  const screen = (f: (s: ScreenState) => ScreenState) =>
    store.update((m) => ({ ...m, screen: f(m.screen) }));
  const planner = (f: (p: PlannerState, m: PageModel) => PlannerState) =>
    store.update((m) => (m.planner ? { ...m, planner: f(m.planner, m) } : m));
  const toggle = (
    k:
      | "wordCountOpen"
      | "sprintOpen"
      | "starterBarOn"
      | "waveformExpanded"
      | "arcBandOn"
      | "probeOpen",
  ) => screen((s) => ({ ...s, [k]: !s[k] }));
  // Radio group: the clicked item's mark was toggled by the menu itself, so the group's state
  // is pushed back after every event, changed or not.
  const cardView = (f: (m: PageModel) => PageModel) =>
    store.update((m) => {
      const next = f(m);
      return { ...next, screen: { ...next.screen, cardViewEcho: next.screen.cardViewEcho + 1 } };
    });
  const view = (h: CardHeight, sp: Spread) => () => cardView((m) => setCardView(m, h, sp));
  const height = (f: (h: CardHeight) => CardHeight) => () =>
    cardView((m) => setCardHeight(m, f(m.screen.cardHeight)));
  const quickAdd = (kind: QuickAddKind) => () =>
    screen((s) => ({ ...s, dialogs: { ...s.dialogs, quickAdd: { kind, name: "" } } }));
  const target = (p: PlannerState) => menuTargetSlot(p, ing.hoverSlot?.() ?? null);
  const transform = (kind: TitleTransform, names?: () => string[]) => () =>
    ing.transformTitles?.(kind, names?.());
  const namesForCase = () => {
    const chars = ing.characterNames?.() ?? [];
    const firsts = chars.map((n) => n.trim().split(/\s+/)[0]).filter(Boolean);
    return [...new Set([...chars, ...firsts, ...(ing.locationNames?.() ?? [])])];
  };
  const settings = (tab: "general" | "shortcuts", closeIfAny: boolean) =>
    screen((s) => ({
      ...s,
      settingsTab: (closeIfAny ? s.settingsTab !== null : s.settingsTab === tab) ? null : tab,
    }));

  const table: Record<PlannerNativeEvent, NativeHandler> = {
    "native-file-new": () => actions.newProject(),
    "native-file-open": () => actions.open(),
    "native-file-import": () => actions.importOutline(),
    "native-file-import-scriv": () => actions.importScrivPlus(),
    "native-file-import-word": () => actions.importWord(),
    "native-file-save": () => actions.save(),
    "native-file-save-as": () => actions.saveAs(),
    "native-file-save-collab": () => actions.saveCollab(),
    "native-file-merge": () => actions.merge(),
    "native-file-compile-manuscript": () => actions.compileManuscript(),
    "native-file-compile-review": () => actions.compileReview(),
    "native-file-export": () => actions.exportBoard(),
    "native-file-bible": () => actions.storyBible(),
    "native-file-close": () => actions.closeProject(),
    "native-filter-matrix": () =>
      screen((s) => ({ ...s, dialogs: { ...s.dialogs, beatFilter: true } })),
    "native-demo-glass-key": () => actions.demo(DEMO_TITLES["native-demo-glass-key"]),
    "native-demo-hamlet": () => actions.demo(DEMO_TITLES["native-demo-hamlet"]),
    "native-demo-oz": () => actions.demo(DEMO_TITLES["native-demo-oz"]),
    "native-demo-holmes": () => actions.demo(DEMO_TITLES["native-demo-holmes"]),
    "native-demo-dracula": () => actions.demo(DEMO_TITLES["native-demo-dracula"]),
    "native-tour": () => void actions.takeTour(),
    "native-restore-backup": () => actions.restoreBackup(),
    "native-history": () => actions.history(),
    "native-clear-track": () => actions.clearTrack(),
    "native-clear-all": () => actions.clearAll(),
    "native-titles-strip": transform("stripChapterNumbering"),
    "native-titles-sentence": transform("sentenceCase"),
    "native-titles-title": transform("titleCase"),
    "native-titles-upper": transform("upperCase"),
    "native-titles-sentence-names": transform("sentenceCaseWithNames", namesForCase),
    "native-convert-smart-quotes": transform("convertSmartQuotes"),
    "native-tmpl-structures": () => actions.templates("structure"),
    "native-tmpl-scene": () => actions.templates("scene"),
    "native-tmpl-tropes": () => actions.templates("trope"),
    "native-tmpl-save": () => actions.saveAsTemplate(),
    "native-probe-search": () => toggle("probeOpen"),
    "native-edit-shortcuts": () => settings("shortcuts", false),
    "native-open-settings": () => settings("general", true),
    "native-view-locations": () => screen((s) => toggleEngine(s, "location")),
    "native-view-sq": () => screen((s) => toggleFlagPanel(s, "sq")),
    "native-view-kn": () => screen((s) => toggleFlagPanel(s, "kn")),
    "native-view-pp": () => screen((s) => toggleFlagPanel(s, "pp")),
    "native-view-timeline": () => screen((s) => toggleFlagPanel(s, "timeline")),
    "native-view-wc": () => toggle("wordCountOpen"),
    "native-view-notes": () => store.update(toggleNotesDrawer),
    "native-view-pomodoro": () => toggle("sprintOpen"),
    "native-view-starter-beats": () => toggle("starterBarOn"),
    "native-view-full-fanned": view("full", "fanned"),
    "native-view-full-stacked": view("full", "stacked"),
    "native-view-mini-fanned": view("mini", "fanned"),
    "native-view-mini-stacked": view("mini", "stacked"),
    "native-view-compact-fanned": view("compact", "fanned"),
    "native-view-compact-stacked": view("compact", "stacked"),
    "native-view-cycle-height": height(cycledHeight),
    "native-view-height-up": height(tallerHeight),
    "native-view-height-down": height(shorterHeight),
    "native-view-spread-fan": () => cardView((m) => setSpread(m, "fanned")),
    "native-view-spread-stack": () => cardView((m) => setSpread(m, "stacked")),
    "native-view-waveform": () => toggle("waveformExpanded"),
    "native-view-arc-band": () => toggle("arcBandOn"),
    "native-open-dashboard": () => void Promise.resolve(ing.openDashboard?.()).catch(() => {}),
    "native-add-board": () =>
      store.update((m) => {
        if (!m.planner) return m;
        const p = addBoard(m.planner);
        return { planner: p, screen: { ...m.screen, renameBoardId: p.activeId } };
      }),
    "native-add-track": () => {
      if (store.get().screen.chapterView) return;
      planner((p) => addTrack(p));
    },
    "native-add-character": quickAdd("character"),
    "native-add-location": quickAdd("location"),
    "native-add-pp": quickAdd("pp"),
    "native-add-sq": quickAdd("sq"),
    "native-add-kn": quickAdd("kn"),
    "native-add-beat-before": () => planner((p) => addBeatBefore(p, target(p))),
    "native-add-beat-after": () => planner((p) => addBeatAfter(p, target(p))),
    "native-add-beat-to-stack": () => planner((p) => addBeatToStack(p, target(p))),
    "native-char-profiles": () => screen((s) => toggleEngine(s, "char")),
    "native-char-profiles-full": () =>
      screen((s) => ({
        ...openSidePanel(s, "char"),
        charEngineState: "partial",
        charCanvasSignal: s.charCanvasSignal + 1,
      })),
    "native-cmm-matrix": () => screen((s) => toggleCharacterMapView(s, "matrix")),
    "native-cmm-perceptions": () => screen((s) => toggleCharacterMapView(s, "focus")),
    "native-cmm-tree": () => screen((s) => toggleCharacterMapView(s, "tree")),
    "native-autosave-set": (detail) => {
      actions.setAutosave(detail);
      setAutosaveMenu(autosaveMenuItem(getSettings()));
    },
    "native-backup-set": (detail) => {
      actions.setBackupSpacing(detail);
      setBackupMenu(backupMenuItem(getSettings()));
    },
    "native-set-language": (detail) =>
      void updateSettings((s) => ({
        ...s,
        general: { ...s.general, spellLang: detail === "en-US" ? "en-US" : "en-GB" },
      })),
    "native-open-reports": (detail) =>
      screen((s) => ({
        ...s,
        reportsView: typeof detail === "string" && detail ? detail : s.reportsView,
        reportsOpen: true,
      })),
  };
  return table;
}

/** Adds one window listener per event; returns the function that removes them all. */
export function listenNativeMenu(
  target: Window,
  handlers: Record<string, NativeHandler>,
): () => void {
  const bound = Object.entries(handlers).map(([name, h]) => {
    const l = (e: Event) => {
      const d = (e as CustomEvent).detail;
      h(typeof d === "string" ? d : undefined);
    };
    target.addEventListener(name, l);
    return [name, l] as const;
  });
  return () => bound.forEach(([name, l]) => target.removeEventListener(name, l));
}
