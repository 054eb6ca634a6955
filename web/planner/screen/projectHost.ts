// What joins the page model to the working copy and to persistence: installing a loaded,
// restored or new project into the page, closing it, building its project file, and writing
// every board and story change back to the working copy. Plain functions over the page store.
import type { PlannerState } from "@/planner/model/boardTypes";
import { createPlannerState, prepareBoardCards, writeBackBoards } from "@/planner/model/boards";
import { normalizeBoardNotes } from "@/planner/model/stickyNotes";
import { emptyStoryRecords } from "@/story/model/records";
import type { OwnedRecord } from "@/project/boardRecord";
import {
  buildProjectFile,
  collectLegacyBeatSnapshots,
  type ProjectFile,
  type SharedCopy,
} from "@/project/projectFile";
import type { LoadedProject } from "@/project/projectLoad";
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
  restoreWorkingCopy,
  saveBoardList,
  saveTrackOrder,
  setSessionFlags,
  type ActiveBoardWriter,
  type InstalledProject,
  type RestoredProject,
} from "@/project/workingCopy";
import { primeProjectStores } from "@/project/workingCopy/projectStores";
import { setBoardsMissingTexts, setCurrentProjectId } from "@/project/workingCopy/session";
import { pageStore } from "@/project/workingCopy/store";
import { flushPendingEdits } from "@/cards/scene/pendingEdits";
import { withProject } from "./plannerActions";
import type { PageStore } from "./pageStore";
import { initialDialogs } from "./screenState";
import { countStoryDevelopment, plannerRecord } from "./writingRecordHost";

/** Project-level values the file carries that the board model does not hold. */
export interface ProjectExtras {
  storyDateZones: OwnedRecord[];
  writingRecord: OwnedRecord | null;
  trackWritingRecord: boolean;
  savedViews: OwnedRecord[];
  defaultViewId: string | null;
  exportSnapshots: OwnedRecord[];
  sharedCopy: SharedCopy | null;
}

export const emptyExtras = (): ProjectExtras => ({
  storyDateZones: [],
  writingRecord: null,
  trackWritingRecord: false,
  savedViews: [],
  defaultViewId: null,
  exportSnapshots: [],
  sharedCopy: null,
});

const extrasOf = (p: InstalledProject): ProjectExtras => ({
  storyDateZones: p.storyDateZones,
  writingRecord: p.writingRecord,
  trackWritingRecord: p.trackWritingRecord,
  savedViews: p.savedViews,
  defaultViewId: p.defaultViewId,
  exportSnapshots: p.exportSnapshots,
  sharedCopy: p.sharedCopy,
});

export interface ProjectHostDeps {
  store: PageStore;
  markDirty(): void;
  /** A blank project starts with an empty revision list. */
  clearRevisions?(): void;
}

export interface ProjectHost {
  writer: ActiveBoardWriter;
  extras(): ProjectExtras;
  buildProjectFile(): ProjectFile;
  firstBoardName(): string | null;
  installProject(project: LoadedProject, source: InstallSource): Promise<void>;
  restore(): Promise<PlannerState | null>;
  closeProject(): void;
  installNewProject(spec: NewProjectSpec): Promise<void>;
  /** Starts writing page changes to the working copy; returns the function that stops it. */
  watch(): () => void;
}

const openOf = (p: PlannerState | null) =>
  p ? { projectId: p.projectId, boardIds: p.boards.map((b) => b.id) } : null;

export function createProjectHost(deps: ProjectHostDeps): ProjectHost {
  const { store } = deps;
  let extras = emptyExtras();
  // The planner state a load put into the page: that change is not an edit to write back.
  let installed: PlannerState | null = null;
  // The file a load reads from, whose record mirror it is reconciled with.
  let loadingPath: string | null = null;

  const writer = createActiveBoardWriter({
    markDirty: () => deps.markDirty(),
    // The page's board list is derived on demand (`writeBackBoards`), so nothing waits on it.
    commit: () => {},
  });

  const put = (planner: PlannerState, screen: Partial<PageModel["screen"]> = {}) => {
    installed = planner;
    store.update((m) => {
      const next = withProject(m, planner);
      return { ...next, screen: { ...next.screen, dialogs: initialDialogs(), ...screen } };
    });
  };

  const installHost = {
    openProject: () => openOf(store.get().planner),
    templateLibrary: readCustomTemplates,
    reconcileStoredRecord: (projectId: string, record: OwnedRecord | null) =>
      void plannerRecord.load(projectId, record, extras.trackWritingRecord, loadingPath),
    beginLoad(p: InstalledProject) {
      extras = extrasOf(p);
      store.update((m) => ({ ...m, screen: { ...m.screen, boardLoading: true } }));
    },
    async apply(p: InstalledProject) {
      await prepareBoardCards(p.activeBoard);
      put(
        createPlannerState(p.boards, p.activeId, p.story, {
          projectId: p.projectId,
          chapterActMap: p.chapterActMap,
          trackOrder: p.trackOrder,
        }),
      );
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
      writer.persist(writeBackBoards(b), b.activeId);
      plannerRecord.countDevChange();
    }
    if (!a || a.story !== b.story) persistProjectStores(b.story);
    if (a && a.story !== b.story) countStoryDevelopment(a.story, b.story);
    if (a && a.activeId !== b.activeId) noteActiveBoard(b.activeId);
    if (a && a.trackOrder !== b.trackOrder) saveTrackOrder(b.activeId, b.trackOrder);
  };

  return {
    writer,
    extras: () => extras,
    buildProjectFile() {
      flushPendingEdits();
      writer.commitHeld();
      const p = store.get().planner;
      if (!p) throw new Error("no project is open");
      return buildProjectFile({
        boards: writeBackBoards(p),
        activeId: p.activeId,
        story: p.story,
        chapterActMap: p.chapterActMap,
        trackOrder: p.trackOrder,
        storyDateZones: extras.storyDateZones,
        // A stored record this version cannot read is carried as it was, never dropped.
        writingRecord: (plannerRecord.get().record as OwnedRecord | null) ?? extras.writingRecord,
        trackWritingRecord: plannerRecord.get().tracking,
        savedViews: extras.savedViews,
        defaultViewId: extras.defaultViewId,
        exportSnapshots: extras.exportSnapshots,
        sharedCopy: extras.sharedCopy,
        customTemplates: readCustomTemplates(),
        legacySnapshots: collectLegacyBeatSnapshots(pageStore()),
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
        extras = emptyExtras();
        planner = createPlannerState(r.boards, r.activeId, r.story, {
          projectId: r.projectId,
          trackOrder: r.trackOrder,
        });
        put(planner, { chapterView: r.chapterView });
      };
      const out = await restoreWorkingCopy({ install });
      return out.kind === "restored" ? planner : null;
    },
    closeProject() {
      const open = openOf(store.get().planner);
      writer.commitHeld();
      if (open) closeWorkingCopy(open.projectId, open.boardIds);
      else setSessionFlags({ startScreen: true });
      extras = emptyExtras();
      installed = null;
      plannerRecord.close();
      store.update((m) => ({
        planner: null,
        screen: {
          ...m.screen,
          noProjectOpen: true,
          fileName: null,
          isDemo: false,
          openSidePanels: [],
          dialogs: initialDialogs(),
        },
      }));
    },
    async installNewProject(spec) {
      const open = openOf(store.get().planner);
      writer.commitHeld();
      if (open) leaveProjectStores(open.projectId, open.boardIds);
      const ids = spec.boards.map((b) => b.id);
      const p = ids[0];
      pruneStorageKeys(p, ids);
      prunePhotoKeys(ids);
      clearProjectClosed();
      setCurrentProjectId(p);
      setBoardsMissingTexts([]);
      setSessionFlags({ startScreen: false, loading: true });
      saveBoardList(spec.boards, p);
      const story = emptyStoryRecords();
      extras = emptyExtras();
      plannerRecord.startNew(p, spec.keepRecord);
      try {
        put(createPlannerState(spec.boards, p, story, { chapterActMap: spec.chapterActMap }), {
          isDemo: false,
          fileName: null,
          chapterView: false,
        });
        if (spec.blank) deps.clearRevisions?.();
      } finally {
        primeProjectStores(p, story);
        setSessionFlags({ loading: false, loaded: true });
      }
    },
    watch: () => store.subscribe(onChange),
  };
}

/** What the project loader needs of the board model. */
export const loadDeps = { normalizeBoardNotes };

type PageModel = ReturnType<PageStore["get"]>;
