// The planner's single action map: the native menu, the page's key shortcuts and its own controls
// all act through these functions. Each one changes the page model or calls an operation of the
// project, templates, compile or tour code; operations not yet present are simply absent.
import type { Board } from "@/project/boardRecord";
import { newBoard } from "@/project/boardRecord";
import { createPlannerState } from "@/planner/model/boards";
import type { PlannerState } from "@/planner/model/boardTypes";
import { ORPHAN_TRACK } from "@/planner/model/boardState";
import { EMPTY_BEAT_FILTER, EMPTY_ORPHAN_FILTER } from "@/planner/model/beatFilter";
import { BLANK_SCENE_ID } from "@/cards/model";
import { noteHasText } from "@/writer/format";
import {
  initialDialogs,
  showDevelop,
  type CompilePurpose,
  type DialogState,
  type PageModel,
  type TemplatesKind,
} from "./screenState";

export interface PlannerStore {
  get(): PageModel;
  update(f: (m: PageModel) => PageModel): void;
}

type Async<T = unknown> = T | Promise<T>;

/** Operations other parts of the program own. Every one is optional until its part is mounted. */
export interface PlannerOps {
  /** The open project has unsaved changes. */
  isDirty?(): boolean;
  /** The open project has a file (a desktop path). */
  hasFile?(): boolean;
  /** Working-copy writes of a new blank project, after the page holds it. */
  onNewBlankProject?(boards: Board[]): void;
  /** Makes and installs a blank project itself; the page then builds none of its own. */
  newBlankProject?(): Async;
  /** The project's own unsaved-changes guard (its dialog); replaces the page's. */
  guardUnsaved?(action: () => unknown): void;
  /** Shows the open dialog and loads the chosen file. */
  openProjectFile?(): Async;
  /** Closes the open project; without it the page only forgets the project. */
  closeProject?(): Async;
  importScrivPlus?(): Async;
  importOutline?(): Async;
  importWord?(): Async;
  save?(): Async;
  /** Resolves true when the file was written. */
  saveAs?(): Async<boolean | void>;
  /** The example-story titles the loader knows. */
  demoTitles?: readonly string[];
  /** Loads an example story (asks about unsaved changes itself). */
  loadDemoStory?(title: string): Async;
  setAutosave?(detail: string | undefined): void;
  setBackupSpacing?(detail: string | undefined): void;
  /** Opens the backups dialog itself; without it the page raises its own dialog flag. */
  browseBackups?(): Async;
  /** The New Project dialog is mounted; without it New Project starts a blank project. */
  hasNewProjectDialog?: boolean;
  /** The card library panel's tab. */
  setLibraryTab?(tab: string): void;
}

export interface PlannerActions {
  newProject(): void;
  newBlankBoard(): void;
  open(): void;
  closeProject(): void;
  importScrivPlus(): void;
  importOutline(): void;
  importWord(): void;
  save(): void;
  saveAs(): void;
  saveCollab(): void;
  merge(): void;
  compileManuscript(): void;
  compileReview(): void;
  exportBoard(): void;
  storyBible(): void;
  templates(kind: TemplatesKind): void;
  saveAsTemplate(): void;
  demo(title: string): void;
  takeTour(): Promise<void>;
  /**
   * The tour finished or closed: the screen is reset and an example story it showed is closed,
   * through the unsaved-changes question when the writer edited it.
   */
  endTour(): void;
  setAutosave(detail?: string): void;
  setBackupSpacing(detail?: string): void;
  restoreBackup(): void;
  history(): void;
  clearTrack(): void;
  clearAll(): void;
  /** Runs an action now, or after the unsaved-changes dialog lets it. */
  guardUnsaved(action: () => unknown): void;
  /** Runs and forgets the action the unsaved-changes dialog held back. */
  runPendingAction(): void;
}

const ignore = () => {};

/** Runs an operation without letting a failure escape into a menu or key handler. */
function run(f: (() => unknown) | undefined): void {
  if (!f) return;
  try {
    const r = f();
    if (r && typeof (r as Promise<unknown>).then === "function")
      (r as Promise<unknown>).catch(ignore);
  } catch {
    // The operation reports its own failures.
  }
}

/** A blank project: three empty cells under "Track 1" and a Blank Scene Card under "Orphan Scenes". */
export function blankProjectBoard(): Board {
  const b = newBoard("Board");
  const push = (k: keyof Board, v: unknown) => [...((b[k] as unknown[] | undefined) ?? []), v];
  return {
    ...b,
    slotIds: push("slotIds", BLANK_SCENE_ID) as Board["slotIds"],
    notes: push("notes", null) as Board["notes"],
    titles: push("titles", null) as Board["titles"],
    statuses: push("statuses", null) as Board["statuses"],
    slotStacks: push("slotStacks", null) as Board["slotStacks"],
    stackTitles: push("stackTitles", null) as Board["stackTitles"],
    stackNotes: push("stackNotes", null) as Board["stackNotes"],
    stackStatuses: push("stackStatuses", null) as Board["stackStatuses"],
    chapterTitles: push("chapterTitles", ORPHAN_TRACK) as Board["chapterTitles"],
  };
}

/** The model after a project has been put in place: welcome screen and project views reset. */
export function withProject(m: PageModel, planner: PlannerState): PageModel {
  const orphan = planner.board.chapterTitles.indexOf(ORPHAN_TRACK);
  const collapsed =
    orphan >= 0 && !planner.view.collapsedChapters.includes(orphan)
      ? [...planner.view.collapsedChapters, orphan]
      : planner.view.collapsedChapters;
  return {
    planner: { ...planner, view: { ...planner.view, collapsedChapters: collapsed } },
    screen: {
      ...m.screen,
      noProjectOpen: false,
      welcomeExamplesOpen: false,
      chosenTemplate: null,
      chapterView: false,
      manuscriptView: false,
      glanceView: false,
      isDemo: false,
      fileName: null,
      boardLoading: false,
      filters: EMPTY_BEAT_FILTER,
      orphanFilter: EMPTY_ORPHAN_FILTER,
    },
  };
}

/** A board is empty when every slot is empty or a blank card and nothing is written on it. */
export function isBoardEmpty(p: PlannerState): boolean {
  const b = p.board;
  return b.slots.every(
    (c, i) =>
      (!c || c.id === BLANK_SCENE_ID) &&
      !b.slotTitles[i] &&
      !noteHasText(b.slotNotes[i]) &&
      !b.slotChapterTags[i] &&
      !(b.stacks[i] && b.stacks[i]!.length),
  );
}

type DialogFlag = Exclude<
  keyof DialogState,
  | "compilePurpose"
  | "quickAdd"
  | "removeTrack"
  | "writingStyle"
  | "deleteBoard"
  | "deleteCard"
  | "moveCard"
>;

export function buildPlannerActions(store: PlannerStore, ops: PlannerOps): PlannerActions {
  let pending: (() => unknown) | null = null;
  const setDialog = (flag: DialogFlag, v: boolean | ((old: boolean) => boolean)) =>
    store.update((m) => {
      const old = m.screen.dialogs[flag];
      const next = typeof v === "function" ? v(old) : v;
      return { ...m, screen: { ...m.screen, dialogs: { ...m.screen.dialogs, [flag]: next } } };
    });

  const guardUnsaved = (action: () => unknown) => {
    if (ops.guardUnsaved) return ops.guardUnsaved(() => run(action));
    if (ops.isDirty?.()) {
      pending = action;
      setDialog("unsaved", true);
      return;
    }
    run(action);
  };

  const newBlankBoard = () => {
    if (ops.newBlankProject) {
      store.update((m) => ({ ...m, screen: { ...m.screen, dialogs: initialDialogs() } }));
      return run(ops.newBlankProject);
    }
    const board = blankProjectBoard();
    const planner = createPlannerState([board], board.id);
    store.update((m) => {
      const next = withProject(m, planner);
      return { ...next, screen: { ...next.screen, dialogs: initialDialogs() } };
    });
    run(() => ops.onNewBlankProject?.([board]));
  };

  const closeNow = () => {
    if (ops.closeProject) return run(ops.closeProject);
    store.update((m) => ({
      planner: null,
      screen: {
        ...m.screen,
        noProjectOpen: true,
        templatesOpen: false,
        filters: EMPTY_BEAT_FILTER,
        orphanFilter: EMPTY_ORPHAN_FILTER,
      },
    }));
  };

  const compile = (purpose: CompilePurpose) =>
    store.update((m) => ({
      ...m,
      screen: {
        ...m.screen,
        dialogs: { ...m.screen.dialogs, compile: true, compilePurpose: purpose },
      },
    }));

  const openTemplates = (kind: TemplatesKind, saveMode: boolean) =>
    store.update((m) => ({
      ...m,
      screen: {
        ...m.screen,
        templatesOpen: true,
        templatesKind: kind,
        templatesSaveMode: saveMode,
        welcomeExamplesOpen: false,
      },
    }));

  const startTour = async () => {
    if (ops.demoTitles?.includes("The Glass Key") && ops.loadDemoStory) {
      await ops.loadDemoStory("The Glass Key");
    }
    run(() => ops.setLibraryTab?.("arc"));
    store.update((m) => ({
      ...m,
      screen: {
        ...showDevelop({ ...m.screen, waveformExpanded: true, starterBarOn: true }),
        dialogs: { ...m.screen.dialogs, guidedTour: true },
      },
    }));
  };

  const actions: PlannerActions = {
    newProject: () => (ops.hasNewProjectDialog ? setDialog("newProject", true) : newBlankBoard()),
    newBlankBoard,
    open: () => guardUnsaved(() => ops.openProjectFile?.()),
    // Saving's own Close Project asks with the close wording; only the page's fallback needs the guard.
    closeProject: () => (ops.closeProject ? closeNow() : guardUnsaved(closeNow)),
    importScrivPlus: () => guardUnsaved(() => ops.importScrivPlus?.()),
    importOutline: () => guardUnsaved(() => ops.importOutline?.()),
    importWord: () => {
      if (store.get().screen.wordImportBusy || !ops.importWord) return;
      const busy = (v: boolean) =>
        store.update((m) => ({ ...m, screen: { ...m.screen, wordImportBusy: v } }));
      busy(true);
      Promise.resolve()
        .then(() => ops.importWord!())
        .catch(ignore)
        .finally(() => busy(false));
    },
    save: () => run(store.get().screen.isDemo ? ops.saveAs : ops.save),
    saveAs: () => run(ops.saveAs),
    saveCollab: () => setDialog("saveCollab", true),
    merge: () => setDialog("merge", true),
    compileManuscript: () => compile("manuscript"),
    compileReview: () => compile("review"),
    exportBoard: () => setDialog("exportBoard", (v) => !v),
    storyBible: () => setDialog("storyBible", true),
    templates: (kind) => openTemplates(kind, false),
    saveAsTemplate: () => openTemplates(store.get().screen.templatesKind, true),
    demo: (title) => {
      if (!ops.demoTitles?.includes(title)) return;
      run(() => ops.loadDemoStory?.(title));
    },
    takeTour: async () => {
      const m = store.get();
      const p = m.planner;
      if (p && !m.screen.noProjectOpen && !m.screen.isDemo) {
        const dirty = !!ops.isDirty?.();
        try {
          if (ops.hasFile?.()) {
            if (dirty) await ops.save?.();
          } else if (dirty || p.boards.length > 1 || !isBoardEmpty(p)) {
            const saved = await ops.saveAs?.();
            if (saved !== true) return;
          }
        } catch {
          return;
        }
      }
      guardUnsaved(startTour);
    },
    endTour: () => {
      const demo = store.get().screen.isDemo;
      store.update((m) => ({
        ...m,
        screen: {
          ...showDevelop(m.screen),
          glanceView: false,
          dialogs: { ...m.screen.dialogs, guidedTour: false },
        },
      }));
      if (demo) actions.closeProject();
    },
    setAutosave: (detail) => run(() => ops.setAutosave?.(detail)),
    setBackupSpacing: (detail) => run(() => ops.setBackupSpacing?.(detail)),
    restoreBackup: () =>
      ops.browseBackups ? run(ops.browseBackups) : setDialog("restoreBackup", true),
    history: () => setDialog("history", (v) => !v),
    clearTrack: () => setDialog("clearTrack", true),
    clearAll: () => setDialog("clearAll", true),
    guardUnsaved,
    runPendingAction: () => {
      const a = pending;
      pending = null;
      setDialog("unsaved", false);
      if (a) run(a);
    },
  };
  return actions;
}
