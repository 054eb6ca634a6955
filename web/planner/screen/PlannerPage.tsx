"use client";
import {
  useCallback,
  useEffect,
  useInsertionEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
  type ComponentType,
  type ReactNode,
} from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { getSettings, subscribeSettings } from "@/project/settingsStore";
import { nativeOpenDashboard, openGuideWindow } from "@/project/bridge/desktopBridge";
import { BeatWriterContext } from "@/writer/editor/BeatWriterContext";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import type { SceneCardParts } from "@/cards/scene/sceneCardParts";
import {
  buildPlannerActions,
  type PlannerActions,
  type PlannerOps,
  type PlannerStore,
} from "./plannerActions";
import {
  buildNativeMenuHandlers,
  listenNativeMenu,
  type MenuIngredients,
} from "./nativeMenuHandlers";
import { menuAccelerators, pageKeyAction, type Accelerator } from "./keyShortcuts";
import { hasNativeShell, readShortcutConfig } from "./menuBridge";
import { usePlannerMenuSync } from "./usePlannerMenuSync";
import {
  boardArea,
  cardViewItem,
  headerDetached,
  initialScreenState,
  minWindowWidth,
  type PageModel,
} from "./screenState";
import { DevelopView, type TrackHeaderProps } from "./DevelopView";
import { WelcomeScreen, type ExampleCard } from "./WelcomeScreen";
import type { RecentFile } from "./welcomeText";
import { LoadingOverlay } from "./LoadingOverlay";
import { createPageStore, type PageStore } from "./pageStore";
import { LazyBeatWriter } from "./lazyBeatWriter";
import { PlannerStackPopup, type StackPopupMountProps } from "./stackMount";
import { boardCardParts } from "./boardCardParts";
import { HeaderViewSwitch } from "./ViewSwitch";
import { PlannerChaptersView } from "./chapters/ChaptersView";
import { PlannerManuscript } from "./manuscriptMount";
import { useBoardDrag } from "./useBoardDrag";
import { PlannerNotesDrawer } from "@/planner/notes/notesDrawerMount";
import { useBeatMatch, useOrphanFilter } from "./filterMount";
import { publishBoardScroll } from "./boardScroll";
import { developCallbacks } from "./developCallbacks";
import {
  PlannerLibraryPanel,
  PlannerStarterBar,
  useCardPreview,
  useLibraryTemplates,
  useLibraryView,
  type LibraryDrag,
} from "./libraryMount";

/** What a mounted component of another part receives: the page model and the ways to change it. */
export interface PlannerHostProps {
  model: PageModel;
  actions: PlannerActions;
  update: PlannerStore["update"];
}

/** Components other parts of the program provide; each shows nothing until it is given. */
export interface PlannerMounts {
  Toolbar?: ComponentType<PlannerHostProps>;
  SidePanels?: ComponentType<PlannerHostProps>;
  /** Dialogs, banners and overlays of the page (storage, templates, compile, settings, tour …). */
  Overlays?: ComponentType<PlannerHostProps>;
  GlanceView?: ComponentType<PlannerHostProps>;
  /** The manuscript document view, shown while the Manuscript view is on. */
  ManuscriptView?: ComponentType<PlannerHostProps>;
  ChaptersView?: ComponentType<PlannerHostProps>;
  TemplatesBrowser?: ComponentType<PlannerHostProps>;
  /** The stack popup of one slot; the board's own unless given. */
  StackPopup?: ComponentType<StackPopupMountProps>;
  TrackHeader?: ComponentType<TrackHeaderProps>;
  renderFanCard?: (model: PageModel, slot: number, stack: number) => ReactNode;
  cardParts?: SceneCardParts;
  /** The board's drag and drop for the starter bar and the card library. */
  libraryDrag?: LibraryDrag;
}

export interface PlannerPageProps {
  /** The page model shared with whoever joins the page to the project; the page's own otherwise. */
  store?: PageStore;
  ops?: PlannerOps;
  ingredients?: MenuIngredients;
  mounts?: PlannerMounts;
  /**
   * Called on every mount: it decides whether the start screen shows (resolves null) or restores
   * the working copy (resolves the planner state). Without it only later mounts would restore.
   */
  restoreWorkingCopy?: () => Promise<PlannerState | null>;
  recentFiles?: RecentFile[];
  missingRecentPaths?: string[];
  examples?: readonly ExampleCard[];
  openRecentFile?: (path: string) => void;
  removeRecentFile?: (path: string) => void;
  savedViewCount?: number;
  openSavedView?: (index: number) => void;
  /** Typing in the beat writer: moves the project's last-edit time (persistence). */
  onEditActivity?: () => void;
}

const CHAPTER_VIEW_KEY = "qx-chapter-view-v1";
const ARC_BAND_KEY = "qx-arc-band-v1";

const read = (k: string) => {
  try {
    return window.localStorage.getItem(k);
  } catch {
    return null;
  }
};
const write = (k: string, v: string) => {
  try {
    window.localStorage.setItem(k, v);
  } catch {
    // A refused write keeps the in-memory value.
  }
};

const HOVER_CSS = `.qx-hover-show{opacity:0;transition:opacity .12s}.qx-card-cv:hover .qx-hover-show,.qx-hover-show:focus-visible{opacity:1}
.kw-recent-remove{opacity:0}.kw-recent-tile:hover .kw-recent-remove,.kw-recent-remove:focus-visible{opacity:1}
@keyframes qx-pulse{0%,100%{opacity:1}50%{opacity:.55}}@keyframes qx-bounce{0%,100%{transform:translateY(0)}50%{transform:translateY(-7px)}}`;

/** The planner page: holds the open project and the screen, and draws the frame around them. */
export function PlannerPage(props: PlannerPageProps) {
  const [ownStore] = useState(() => createPageStore());
  const store: PageStore = props.store ?? ownStore;
  const model = useSyncExternalStore(store.subscribe, store.get, store.get);
  const propsRef = useRef(props);
  propsRef.current = props;
  const { cycleThemeMode, theme } = useTheme();
  const preview = useCardPreview(theme === "obsidian");
  const libraryView = useLibraryView();
  const setLibraryTab = libraryView.setTab;
  const hover = useRef<number | null>(null);
  const [writerRequest, setWriterRequest] = useState<BeatWriterRequest | null>(null);
  const [menuKeys, setMenuKeys] = useState<Accelerator[] | null>(null);

  // Operations are read through a reference so the action map stays one object for the page's life.
  const actions = useMemo(() => {
    const ops = new Proxy({} as PlannerOps, {
      get: (_, k: keyof PlannerOps) => {
        const own = propsRef.current.ops ?? {};
        if (k === "hasNewProjectDialog") return own.hasNewProjectDialog ?? false;
        if (k === "setLibraryTab")
          return (
            own.setLibraryTab ?? ((t: string) => setLibraryTab(t === "arc" ? "arc" : "favourites"))
          );
        return own[k];
      },
      has: (_, k) => k in (propsRef.current.ops ?? {}),
    });
    return buildPlannerActions(store, ops);
  }, [store, setLibraryTab]);

  const handlers = useMemo(
    () =>
      buildNativeMenuHandlers(actions, store, {
        openDashboard: () => nativeOpenDashboard(),
        cycleTheme: cycleThemeMode,
        hoverSlot: () => hover.current,
        ...props.ingredients,
      }),
    [actions, store, cycleThemeMode, props.ingredients],
  );

  // Mount: the restore decides between the welcome screen and the working copy (it alone knows
  // the first mount of the run); without one, the welcome screen shows.
  useEffect(() => {
    const chapterView = read(CHAPTER_VIEW_KEY) === "1";
    const arcBandOn = read(ARC_BAND_KEY) !== "0";
    store.update((m) => ({ ...m, screen: { ...m.screen, arcBandOn } }));
    const restore = propsRef.current.restoreWorkingCopy;
    if (!restore) return;
    store.update((m) => ({ ...m, screen: { ...m.screen, boardLoading: true } }));
    restore()
      .catch(() => null)
      .then((p) =>
        store.update((m) =>
          p
            ? {
                planner: p,
                screen: { ...m.screen, noProjectOpen: false, chapterView, boardLoading: false },
              }
            : { ...m, screen: { ...m.screen, boardLoading: false } },
        ),
      );
  }, [store]);

  // Chapters-view flag and arc band are written on change, never at mount.
  const mounted = useRef({ chapter: false, arc: false });
  useEffect(() => {
    if (mounted.current.chapter) write(CHAPTER_VIEW_KEY, model.screen.chapterView ? "1" : "0");
    mounted.current.chapter = true;
  }, [model.screen.chapterView]);
  useEffect(() => {
    if (mounted.current.arc) write(ARC_BAND_KEY, model.screen.arcBandOn ? "1" : "0");
    mounted.current.arc = true;
  }, [model.screen.arcBandOn]);

  usePlannerMenuSync({
    cardViewItem: cardViewItem(model),
    cardViewEcho: model.screen.cardViewEcho,
    arcBandOn: model.screen.arcBandOn,
    minWidth: minWindowWidth(model.screen),
  });

  useEffect(() => listenNativeMenu(window, handlers), [handlers]);

  // The native menu's accelerators, so page shortcuts leave its keys alone; read again after Settings closes.
  useEffect(() => {
    if (model.screen.settingsTab !== null || !hasNativeShell()) return;
    let live = true;
    readShortcutConfig().then((c) => live && setMenuKeys(menuAccelerators(c)));
    return () => {
      live = false;
    };
  }, [model.screen.settingsTab]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const focused = document.activeElement?.tagName ?? null;
      const a = pageKeyAction(e, {
        menu: hasNativeShell() ? (menuKeys ?? menuAccelerators(null)) : null,
        savedViewCount: propsRef.current.savedViewCount ?? 0,
        focusedTag: focused,
      });
      if (!a) return;
      e.preventDefault();
      switch (a.kind) {
        case "save":
          return actions.save();
        case "saveAs":
          return actions.saveAs();
        case "open":
          return actions.open();
        case "cycleTheme":
          return cycleThemeMode();
        case "settings":
          return store.update((m) => ({
            ...m,
            screen: { ...m.screen, settingsTab: m.screen.settingsTab ? null : "general" },
          }));
        case "probe":
          return store.update((m) => ({
            ...m,
            screen: { ...m.screen, probeOpen: !m.screen.probeOpen },
          }));
        case "savedView":
          return propsRef.current.openSavedView?.(a.index);
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [actions, store, cycleThemeMode, menuKeys]);

  // The document's language follows the spelling language. It is set before the page's first
  // layout: the language is part of every element's style, so setting it after would lay the
  // whole page out again before its first frame.
  useInsertionEffect(() => {
    const apply = () => (document.documentElement.lang = getSettings().general.spellLang);
    apply();
    return subscribeSettings(apply);
  }, []);

  const fileName = model.screen.fileName;
  useEffect(() => {
    document.title = fileName ? `${fileName} — Talewright` : "Talewright";
  }, [fileName]);

  const s = model.screen;
  const p = model.planner;
  const m = props.mounts ?? {};
  const ownParts = m.cardParts;
  const cardParts = useMemo(() => ({ ...boardCardParts, ...ownParts }), [ownParts]);
  const Popup = m.StackPopup ?? PlannerStackPopup;
  const host: PlannerHostProps = { model, actions, update: store.update };
  // Until the templates browser is part of the page, its menu items leave the board in place.
  const templatesShown = s.templatesOpen && !!m.TemplatesBrowser;
  const area = boardArea({ ...s, templatesOpen: templatesShown });
  const libraryShown = !!p && area !== "welcome" && !s.templatesOpen && !s.noProjectOpen;
  const libraryTemplates = useLibraryTemplates(store.update, libraryShown);
  const detached = headerDetached(s);
  const edit = useCallback(
    (op: (pl: PlannerState) => PlannerState) =>
      store.update((mm) => (mm.planner ? { ...mm, planner: op(mm.planner) } : mm)),
    [store],
  );
  const writer = useMemo(
    () => ({
      openBeatWriter: (r: BeatWriterRequest) => setWriterRequest(r),
      closeBeatWriter: () => setWriterRequest(null),
    }),
    [],
  );
  // A stacked card dragged out closes the stack popup it came from.
  const drag = useBoardDrag(edit, () =>
    edit((pl) => ({ ...pl, view: { ...pl.view, stackPopupSlot: null } })),
  );
  const libraryDrag = m.libraryDrag ?? drag.library;
  const beatMatch = useBeatMatch(model);
  const orphanFilter = useOrphanFilter(model, store.update);
  // The Develop view's callbacks stay the same objects, so a change elsewhere on the page (a
  // file name, a panel) does not draw the board again.
  const boardCalls = useMemo(() => developCallbacks(store, edit, hover), [store, edit]);
  const renderFanCard = m.renderFanCard;
  const fanCard = useMemo(
    () => (renderFanCard ? (slot: number, k: number) => renderFanCard(model, slot, k) : undefined),
    [renderFanCard, model],
  );

  return (
    <BeatWriterContext.Provider value={writer}>
      <style>{HOVER_CSS}</style>
      <div
        className="qx-planner"
        data-planner-page=""
        style={{ display: "flex", minHeight: "var(--app-min-height, 100vh)" }}
      >
        {m.SidePanels && <m.SidePanels {...host} />}
        <div
          className="qx-main-column"
          style={{ flex: 1, minWidth: 0, display: "flex", flexDirection: "column" }}
        >
          {templatesShown && m.TemplatesBrowser && <m.TemplatesBrowser {...host} />}
          {!templatesShown && (
            <header
              data-tour="act-manager"
              style={{
                position: "sticky",
                top: 28,
                zIndex: 40,
                margin: detached ? 0 : "0 -8px",
                paddingTop: detached ? 10 : 0,
              }}
            >
              <div
                style={{
                  position: "absolute",
                  top: 4,
                  right: 12,
                  fontFamily: "var(--font-mono, monospace)",
                  fontSize: 11,
                  opacity: 0.6,
                }}
                data-window-title=""
              >
                {fileName ?? ""}
              </div>
              {p && !m.Toolbar && <HeaderViewSwitch {...host} />}
              {m.Toolbar && <m.Toolbar {...host} />}
              <PlannerNotesDrawer
                model={model}
                update={store.update}
                onNoteDragStart={drag.startNote}
                onNoteDragEnd={drag.end}
              />
              {s.starterBarOn && (
                <PlannerStarterBar
                  edit={edit}
                  projectOpen={!!p && !s.noProjectOpen}
                  onJumpToFavourites={libraryView.jumpToFavourites}
                  drag={libraryDrag}
                />
              )}
            </header>
          )}
          <div className="qx-board-area" style={{ padding: "0 12px" }}>
            {area === "welcome" && (
              <WelcomeScreen
                recentFiles={props.recentFiles ?? []}
                missingRecentPaths={props.missingRecentPaths ?? []}
                examples={props.examples ?? []}
                examplesOpen={s.welcomeExamplesOpen}
                onToggleExamples={() =>
                  store.update((mm) => ({
                    ...mm,
                    screen: { ...mm.screen, welcomeExamplesOpen: !mm.screen.welcomeExamplesOpen },
                  }))
                }
                onNewProject={actions.newProject}
                onOpen={actions.open}
                onGuide={() => void openGuideWindow().catch(() => {})}
                onOpenExample={actions.demo}
                onOpenRecent={(path) => props.openRecentFile?.(path)}
                onRemoveRecent={(path) => props.removeRecentFile?.(path)}
              />
            )}
            {area === "glance" && m.GlanceView && <m.GlanceView {...host} />}
            {area === "chapters" &&
              (m.ChaptersView ? (
                <m.ChaptersView {...host} />
              ) : (
                <PlannerChaptersView {...host} parts={cardParts} drag={drag} />
              ))}
            {area === "develop" && p && (
              <DevelopView
                planner={p}
                cardHeight={s.cardHeight}
                flashSlot={s.flashSlot}
                filter={beatMatch}
                orphanFilterBar={orphanFilter?.bar}
                orphanSlotPasses={orphanFilter?.passes}
                onWaveformScroll={publishBoardScroll}
                edit={edit}
                {...boardCalls}
                onOpenCard={preview.openCardPreview}
                parts={cardParts}
                TrackHeader={m.TrackHeader}
                drag={drag}
                renderFanCard={fanCard}
              />
            )}
          </div>
          {libraryShown && (
            <PlannerLibraryPanel
              planner={p}
              edit={edit}
              view={libraryView}
              openCardPreview={preview.openCardPreview}
              templates={libraryTemplates.templates}
              onOpenTemplate={libraryTemplates.open}
              drag={libraryDrag}
            />
          )}
          {p && p.view.stackPopupSlot != null && p.board.slots[p.view.stackPopupSlot] && (
            <Popup
              {...host}
              slot={p.view.stackPopupSlot}
              suppressEscape={!!writerRequest || s.settingsTab !== null}
              onOpenTech={preview.openCardPreview}
              onCardDragStart={(e, card, k) => drag.startStack(e, p.view.stackPopupSlot!, k, card)}
              onClose={() => edit((pl) => ({ ...pl, view: { ...pl.view, stackPopupSlot: null } }))}
            />
          )}
          {p && s.manuscriptView && m.ManuscriptView && <m.ManuscriptView {...host} />}
          <LazyBeatWriter
            planner={p}
            request={writerRequest}
            setRequest={setWriterRequest}
            edit={edit}
            onEditActivity={props.onEditActivity}
            onOpenTech={preview.openCardPreview}
          />
        </div>
        {s.manuscriptView && p && <PlannerManuscript {...host} />}
        {m.Overlays && <m.Overlays {...host} />}
        <img src="/talewright-logo.png" alt="" aria-hidden style={{ display: "none" }} />
        {preview.overlay}
        {s.boardLoading && <LoadingOverlay />}
      </div>
    </BeatWriterContext.Provider>
  );
}
