// What joins the page model to the working copy and to persistence: installing a loaded,
// restored or new project into the page, closing it, building its project file, and writing
// every board and story change back to the working copy. Plain functions over the page store.
import type { PlannerState } from "@/planner/model/boardTypes";
import {
  appendBoard,
  createPlannerState,
  prepareBoardCards,
  writeBackBoards,
} from "@/planner/model/boards";
import { boardFromTemplateText, templateFromBoard } from "@/planner/model/customTemplateBoard";
import { renamedTrack, renameTrackInViews, type ViewList } from "@/planner/model/savedViewList";
import { normalizeBoardNotes } from "@/planner/model/stickyNotes";
import { emptyStoryRecords, type StoryRecords } from "@/story/model/records";
import type { Board, OwnedRecord } from "@/project/boardRecord";
import { createBeatVersionGatherer } from "@/project/beatVersionGatherer";
import {
  buildProjectFile,
  collectLegacyBeatSnapshots,
  type ProjectFile,
  type ProjectValues,
  type StoredBeatVersion,
  type StoredCustomTemplate,
} from "@/project/projectFile";
import { emptyProjectValues, pickProjectValues } from "@/project/projectValues";
import type { LoadedProject } from "@/project/projectLoad";
import { readBoardRecord } from "@/project/boardRead";
import type { InstallSource, NewProjectSpec } from "@/project/persistence/persistenceHost";
import {
  clearProjectClosed,
  closeWorkingCopy,
  createActiveBoardWriter,
  installProject,
  leaveProjectStores,
  noteActiveBoard,
  persistProjectStores,
  prunePhotoKeys,
  pruneStorageKeys,
  readCustomTemplates,
  removeTemplateFile,
  restoreWorkingCopy,
  saveBoardList,
  saveCustomTemplates,
  saveTrackOrder,
  setSessionFlags,
  templatesWithBoards,
  type ActiveBoardWriter,
  type InstalledProject,
  type RestoredProject,
} from "@/project/workingCopy";
import { IS_DESKTOP } from "@/project/bridge/isDesktop";
import { installProjectStores, primeProjectStores } from "@/project/workingCopy/projectStores";
import {
  persistProjectValues,
  primeProjectValues,
  saveProjectValues,
} from "@/project/workingCopy/projectValuesStore";
import { setBoardsMissingTexts, setCurrentProjectId } from "@/project/workingCopy/session";
import { pageStore } from "@/project/workingCopy/store";
import { flushPendingEdits } from "@/cards/scene/pendingEdits";
import type { BeatSnapshot } from "@/writer/versions/beatSnapshot";
import {
  beatSnapshotCache,
  loadBeatSnapshots,
  saveBeatSnapshots,
} from "@/writer/versions/snapshotStore";
import { withProject } from "./plannerActions";
import { openSavedView, viewBoardReady } from "./savedViews";
import type { PageStore } from "./pageStore";
import { initialDialogs } from "./screenState";
import { EMPTY_BEAT_FILTER, EMPTY_ORPHAN_FILTER } from "@/planner/model/beatFilter";
import { countStoryDevelopment, plannerRecord } from "./writingRecordHost";

/** What an example story brings: its boards and every story-level record it fills. */
export interface ExampleStory extends Partial<Omit<StoryRecords, "charPhotos">> {
  planners: Board[];
  charPhotos?: Record<string, string>;
  storyDateZones?: OwnedRecord[];
}

export interface ProjectHostDeps {
  store: PageStore;
  markDirty(): void;
  /** A blank project starts with an empty revision list. */
  clearRevisions?(): void;
}

/** What applying a template needs of it; its board is read from its file when not given. */
export type TemplateRef = Pick<
  StoredCustomTemplate,
  "id" | "name" | "includesCards" | "plannerData"
>;

export interface ProjectHost {
  writer: ActiveBoardWriter;
  /** The open project's project-level values (saved views, date zones, writing record …). */
  values(): ProjectValues;
  /** Replaces the export snapshots the file carries; the project becomes unsaved. */
  setExportSnapshots(list: OwnedRecord[]): void;
  /** Replaces the story timeline's date zones; the project becomes unsaved. */
  setStoryDateZones(list: OwnedRecord[]): void;
  /** The saved views and the default view id. */
  savedViews(): ViewList;
  /** Replaces them (both stores are written); the project becomes unsaved. */
  setSavedViews(list: ViewList): void;
  /** The template library, each template with its board where it has one. */
  customTemplates(): StoredCustomTemplate[];
  saveBoardAsTemplate(name: string, description: string, includeCards: boolean): void;
  deleteCustomTemplate(id: string): void;
  /** Adds the template's board as the active board; false when its board cannot be read. */
  applyCustomTemplateWithCards(t: TemplateRef): Promise<boolean>;
  buildProjectFile(): ProjectFile;
  firstBoardName(): string | null;
  installProject(project: LoadedProject, source: InstallSource): Promise<void>;
  restore(): Promise<PlannerState | null>;
  closeProject(): void;
  installNewProject(spec: NewProjectSpec): Promise<void>;
  /** Replaces the open project with an example story's boards and records. */
  installExampleStory(story: ExampleStory): Promise<void>;
  /** Starts writing page changes to the working copy; returns the function that stops it. */
  watch(): () => void;
}

// The project whose default view was last opened: a later load of it (another page of the
// program and back, the same file again) keeps the layout the writer left.
let defaultViewShownFor = "";

const idOf = (v: object) => (v as { id?: unknown }).id;

const openOf = (p: PlannerState | null) =>
  p ? { projectId: p.projectId, boardIds: p.boards.map((b) => b.id) } : null;

export function createProjectHost(deps: ProjectHostDeps): ProjectHost {
  const { store } = deps;
  // The values the board model does not hold; its chapter-to-act map stands in for theirs.
  let extras = emptyProjectValues();
  const valuesOf = (p: PlannerState): ProjectValues => ({
    ...extras,
    chapterActMap: p.chapterActMap,
  });
  const beatVersions = createBeatVersionGatherer(
    (id) => loadBeatSnapshots(id) as Promise<StoredBeatVersion[]>,
  );
  // The template library with every template's board, as the file carries it; rebuilt whenever
  // a load may have changed the library.
  let templates: StoredCustomTemplate[] | null = null;
  let templatesRun = 0;
  const refreshTemplates = () => {
    const mine = ++templatesRun;
    void templatesWithBoards(readCustomTemplates()).then((list) => {
      if (mine === templatesRun) templates = list;
    });
  };
  refreshTemplates();
  // The planner state a load put into the page: that change is not an edit to write back.
  let installed: PlannerState | null = null;
  // The file a load reads from, whose record mirror it is reconciled with.
  let loadingPath: string | null = null;

  const writer = createActiveBoardWriter({
    markDirty: () => deps.markDirty(),
    // The page's board list is derived on demand (`writeBackBoards`), so nothing waits on it.
    commit: () => {},
  });

  const viewList = (): ViewList => ({
    views: extras.savedViews,
    defaultViewId: extras.defaultViewId,
  });
  const takeViews = (l: ViewList) => {
    extras = { ...extras, savedViews: l.views as OwnedRecord[], defaultViewId: l.defaultViewId };
  };

  /** A newly loaded project opens on its default view, its board first. */
  const withDefaultView = async (planner: PlannerState) => {
    const none = { planner, activeViewId: null };
    if (planner.projectId === defaultViewShownFor) return none;
    defaultViewShownFor = planner.projectId;
    const id = extras.defaultViewId;
    const view = id ? extras.savedViews.find((v) => idOf(v) === id) : undefined;
    if (!view) return none;
    await viewBoardReady(planner, view);
    const m = openSavedView({ ...store.get(), planner }, view);
    return { planner: m.planner ?? planner, activeViewId: m.screen.activeViewId };
  };

  const put = (planner: PlannerState, screen: Partial<PageModel["screen"]> = {}) => {
    installed = planner;
    // A load is not an edit, but its board becoming active is (also from no board at all).
    if (store.get().planner?.activeId !== planner.activeId) noteActiveBoard(planner.activeId);
    store.update((m) => {
      const next = withProject(m, planner);
      return { ...next, screen: { ...next.screen, dialogs: initialDialogs(), ...screen } };
    });
  };

  // A new project or an example replaces the open one: its stores go, the new boards' keys are
  // claimed, and the board list is written. Returns the new project id (the first board's).
  const takeOver = (boards: Board[]): string => {
    const open = openOf(store.get().planner);
    writer.commitHeld();
    if (open) leaveProjectStores(open.projectId, open.boardIds);
    const ids = boards.map((b) => b.id);
    const p = ids[0];
    pruneStorageKeys(p, ids);
    prunePhotoKeys(ids);
    clearProjectClosed();
    setCurrentProjectId(p);
    setBoardsMissingTexts([]);
    setSessionFlags({ startScreen: false, loading: true });
    saveBoardList(boards, p);
    return p;
  };

  const installHost = {
    openProject: () => openOf(store.get().planner),
    templateLibrary: readCustomTemplates,
    reconcileStoredRecord: (projectId: string, record: OwnedRecord | null) =>
      void plannerRecord.load(projectId, record, extras.trackWritingRecord, loadingPath),
    beginLoad(p: InstalledProject) {
      extras = pickProjectValues(p);
      beatVersions.reset();
      store.update((m) => ({ ...m, screen: { ...m.screen, boardLoading: true } }));
    },
    saveBeatSnapshots: (beatId: string, versions: StoredBeatVersion[]) =>
      void saveBeatSnapshots(versions as BeatSnapshot[], beatId),
    async apply(p: InstalledProject) {
      await prepareBoardCards(p.activeBoard);
      const shown = await withDefaultView(
        createPlannerState(p.boards, p.activeId, p.story, {
          projectId: p.projectId,
          chapterActMap: p.chapterActMap,
          trackOrder: p.trackOrder,
        }),
      );
      put(shown.planner, { activeViewId: shown.activeViewId });
      beatVersions.track(p.boards);
      refreshTemplates();
    },
  };

  const onChange = (next: PageModel, prev: PageModel) => {
    const a = prev.planner;
    const b = next.planner;
    if (!b || a === b || b === installed) return;
    if (
      !a ||
      a.board !== b.board ||
      a.notes !== b.notes ||
      a.boards !== b.boards ||
      a.activeId !== b.activeId
    ) {
      const boards = writeBackBoards(b);
      writer.persist(boards, b.activeId);
      beatVersions.track(boards);
      plannerRecord.countDevChange();
    }
    if (!a || a.story !== b.story) persistProjectStores(b.story);
    if (!a || a.chapterActMap !== b.chapterActMap) persistProjectValues(valuesOf(b));
    if (a && a.story !== b.story) countStoryDevelopment(a.story, b.story);
    if (a && a.activeId !== b.activeId) noteActiveBoard(b.activeId);
    if (a && a.trackOrder !== b.trackOrder) saveTrackOrder(b.activeId, b.trackOrder);
    if (a && a.activeId === b.activeId && a.board.chapterTitles !== b.board.chapterTitles) {
      const r = renamedTrack(a.board.chapterTitles, b.board.chapterTitles);
      const before = viewList();
      const after = r
        ? renameTrackInViews(
            before,
            b.board,
            b.boards.map((x) => x.id),
            r.from,
            r.to,
          )
        : before;
      if (after !== before) {
        takeViews(after);
        persistProjectValues(valuesOf(b));
      }
    }
  };

  // The library changed: the page draws the browser again.
  const redraw = () => store.update((m) => ({ ...m }));

  return {
    writer,
    values: () => {
      const p = store.get().planner;
      return p ? valuesOf(p) : extras;
    },
    setExportSnapshots(list) {
      extras = { ...extras, exportSnapshots: list };
      // Through the same store as every project value, so a restart keeps them too.
      const p = store.get().planner;
      if (p) persistProjectValues(valuesOf(p));
      deps.markDirty();
    },
    setStoryDateZones(list) {
      extras = { ...extras, storyDateZones: list };
      const p = store.get().planner;
      if (p) persistProjectValues(valuesOf(p));
      deps.markDirty();
      redraw();
    },
    savedViews: viewList,
    setSavedViews(l) {
      takeViews(l);
      const p = store.get().planner;
      if (p) persistProjectValues(valuesOf(p));
      deps.markDirty();
      redraw();
    },
    customTemplates: () => templates ?? readCustomTemplates(),
    saveBoardAsTemplate(name, description, includeCards) {
      flushPendingEdits();
      const p = store.get().planner;
      const record = p && writeBackBoards(p).find((b) => b.id === p.activeId);
      if (!record) return;
      // The board as it stands now, every field of it, not the list last written.
      const t = templateFromBoard(record, name, description, includeCards);
      const resolved = [...(templates ?? readCustomTemplates()), t];
      saveCustomTemplates([...readCustomTemplates(), t]);
      templatesRun++;
      templates = resolved;
      redraw();
    },
    deleteCustomTemplate(id) {
      saveCustomTemplates(readCustomTemplates().filter((t) => t.id !== id));
      if (IS_DESKTOP) removeTemplateFile(id);
      templatesRun++;
      templates = (templates ?? readCustomTemplates()).filter((t) => t.id !== id);
      redraw();
    },
    async applyCustomTemplateWithCards(t) {
      const known = templates?.find((x) => x.id === t.id);
      const [full] = await templatesWithBoards([known?.plannerData ? known : { ...t }]);
      const record = boardFromTemplateText(full.plannerData, t.name);
      if (!record) return false;
      await prepareBoardCards(record);
      store.update((m) => (m.planner ? { ...m, planner: appendBoard(m.planner, record) } : m));
      return true;
    },
    buildProjectFile() {
      flushPendingEdits();
      writer.commitHeld();
      const p = store.get().planner;
      if (!p) throw new Error("no project is open");
      return buildProjectFile({
        ...valuesOf(p),
        boards: writeBackBoards(p),
        activeId: p.activeId,
        story: p.story,
        trackOrder: p.trackOrder,
        // The record as this run keeps it; one this version cannot read is carried as it was.
        writingRecord: (plannerRecord.get().record as OwnedRecord | null) ?? extras.writingRecord,
        trackWritingRecord: plannerRecord.get().tracking,
        customTemplates: templates ?? readCustomTemplates(),
        legacySnapshots: collectLegacyBeatSnapshots(pageStore()),
        beatVersions: beatVersions.kept(),
        beatVersionCache: beatSnapshotCache as Map<string, StoredBeatVersion[]>,
      });
    },
    firstBoardName: () => store.get().planner?.boards[0]?.name ?? null,
    async installProject(project, source) {
      loadingPath = source.path;
      try {
        await installProject(project, source, installHost);
      } finally {
        store.update((m) => ({ ...m, screen: { ...m.screen, boardLoading: false } }));
      }
    },
    async restore() {
      let planner: PlannerState | null = null;
      const install = async (r: RestoredProject) => {
        extras = r.values;
        beatVersions.reset();
        // No file is open after a restore, so the record goes on without a mirror to reconcile.
        void plannerRecord.load(
          r.projectId,
          r.values.writingRecord,
          r.values.trackWritingRecord,
          null,
        );
        const shown = await withDefaultView(
          createPlannerState(r.boards, r.activeId, r.story, {
            projectId: r.projectId,
            chapterActMap: r.values.chapterActMap,
            trackOrder: r.trackOrder,
          }),
        );
        planner = shown.planner;
        put(planner, { chapterView: r.chapterView, activeViewId: shown.activeViewId });
        beatVersions.track(r.boards);
      };
      const out = await restoreWorkingCopy({ install });
      return out.kind === "restored" ? planner : null;
    },
    closeProject() {
      const open = openOf(store.get().planner);
      writer.commitHeld();
      if (open) closeWorkingCopy(open.projectId, open.boardIds);
      else setSessionFlags({ startScreen: true });
      extras = emptyProjectValues();
      beatVersions.reset();
      installed = null;
      plannerRecord.close();
      store.update((m) => ({
        planner: null,
        screen: {
          ...m.screen,
          noProjectOpen: true,
          templatesOpen: false,
          fileName: null,
          isDemo: false,
          openSidePanels: [],
          activeViewId: null,
          dialogs: initialDialogs(),
          filters: EMPTY_BEAT_FILTER,
          orphanFilter: EMPTY_ORPHAN_FILTER,
        },
      }));
    },
    async installNewProject(spec) {
      const p = takeOver(spec.boards);
      const story = emptyStoryRecords();
      extras = emptyProjectValues();
      beatVersions.reset();
      plannerRecord.startNew(p, spec.keepRecord);
      try {
        put(createPlannerState(spec.boards, p, story, { chapterActMap: spec.chapterActMap }), {
          isDemo: false,
          fileName: null,
          chapterView: false,
          activeViewId: null,
        });
        if (spec.blank) deps.clearRevisions?.();
      } finally {
        primeProjectStores(p, story);
        const values = { ...extras, chapterActMap: spec.chapterActMap };
        saveProjectValues(p, values, null);
        primeProjectValues(p, values);
        setSessionFlags({ loading: false, loaded: true });
      }
    },
    async installExampleStory(story) {
      store.update((m) => ({ ...m, screen: { ...m.screen, boardLoading: true } }));
      try {
        // Copies: the page's edits must never reach the built-in records.
        const boards = structuredClone(story.planners).map(exampleBoardRecord);
        const p = takeOver(boards);
        const records = structuredClone({ ...story, planners: [] });
        const base = emptyStoryRecords();
        const own = Object.fromEntries(
          (Object.keys(base) as (keyof StoryRecords)[]).map((k) => [k, records[k] ?? base[k]]),
        ) as unknown as StoryRecords;
        const views = boards.flatMap((b) =>
          ((b.savedViews ?? []) as Record<string, unknown>[]).map((v) => ({
            ...v,
            boardId: v.boardId ?? b.id,
            boardName: v.boardName ?? b.name,
          })),
        );
        extras = {
          ...emptyProjectValues(),
          storyDateZones: records.storyDateZones ?? [],
          savedViews: views,
          defaultViewId: boards.find((b) => b.defaultViewId)?.defaultViewId ?? null,
        };
        beatVersions.reset();
        installProjectStores(p, own);
        primeProjectStores(p, own);
        saveProjectValues(p, extras, null);
        primeProjectValues(p, extras);
        await prepareBoardCards(boards[0]);
        put(createPlannerState(boards, p, own, { projectId: p }), {
          isDemo: true,
          fileName: null,
          chapterView: false,
        });
        beatVersions.track(boards);
      } finally {
        store.update((m) => ({ ...m, screen: { ...m.screen, boardLoading: false } }));
        setSessionFlags({ loading: false, loaded: true });
      }
    },
    watch: () => store.subscribe(onChange),
  };
}

/** An example board as the page installs it: missing lists given their defaults, notes normalised. */
function exampleBoardRecord(b: Board): Board {
  const out = readBoardRecord(b as unknown as Record<string, unknown>, "file");
  const n = out.slotIds.length;
  if (!Array.isArray(out.slotModes)) out.slotModes = new Array(n).fill("writing");
  if (!Array.isArray(out.actZones)) out.actZones = ["Act 1", "Act 2", "Act 3"];
  out.stickyNotes = normalizeBoardNotes(out);
  return out;
}

export { showBoard } from "./boardSwitch";

/** What the project loader needs of the board model. */
export const loadDeps = { normalizeBoardNotes };

type PageModel = ReturnType<PageStore["get"]>;
