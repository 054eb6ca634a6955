// The persistence controller of the planner page: one object holding the open file's state and
// every operation on it. Plain TypeScript; `usePersistence` is its React face.
import { IS_DESKTOP } from "../bridge/isDesktop";
import type { WritingStyle } from "@/writer/format";
import type { ProjectStarter } from "@/templates/starters/projectStarters";
import { createAutosaveSettingsPart, type AutosaveSettingsPart } from "./autosaveSettings";
import { createBackupsPart, type BackupsPart } from "./backups";
import { createCore } from "./persistenceCore";
import { interceptWindowClose, listenForHandedOverFiles } from "./desktopEvents";
import { buildBlankBoard, buildStarterBoards, type Structure } from "./newProject";
import { createOpeningPart, type OpeningPart } from "./opening";
import { createPathWatch } from "./pathWatch";
import type { PersistenceHost } from "./persistenceHost";
import type { PersistenceState } from "./persistenceState";
import { createChangeWatcher, type ProjectParts } from "./projectChanges";
import { createRecentsPart, type RecentsPart } from "./recentsPart";
import { createSavingPart, type SavingPart } from "./saving";
import type { Store } from "./store";
import type { Board } from "../boardRecord";

export const AUTOSAVE_TICK_MS = 1000;

export interface NewProjectOptions {
  keepRecord?: boolean;
  writingStyle?: WritingStyle | null;
}

export interface Persistence
  extends
    SavingPart,
    OpeningPart,
    BackupsPart,
    AutosaveSettingsPart,
    Omit<RecentsPart, "loadRecentFiles" | "cancelRefresh"> {
  store: Store<PersistenceState>;
  /** Every project-level value of the page; a change marks the project dirty while `ready`. */
  watchProject(parts: ProjectParts, ready: boolean): void;
  /** Marks the project changed (edits that reach no watched value). */
  markDirty(): void;
  markSaved(stamp: number): void;
  onEditActivity(): void;
  /** Clears the dirty flag 600 ms from now, after the state changes of a load or new project. */
  armDirtyReset(): void;
  showSaveIndicator(stay: boolean): void;
  /** The lock dialog's "Work on a separate copy". */
  workOnSeparateCopy(): Promise<void>;
  /** The lock dialog's "Close this project". */
  closeLockedProject(): Promise<void>;
  /** An example story was opened by the page: no file, Save goes to Save As. */
  adoptExampleStory(): void;
  newBlankProject(): Promise<void>;
  /** Replaces the open project by imported boards (the first is active): a project without a file. */
  installImportedProject(boards: Board[]): Promise<void>;
  newProjectFromStructure(starter: ProjectStarter, opts?: NewProjectOptions): Promise<void>;
  /**
   * A mount of the page: the autosave tick, the window-close guard and the settings subscription
   * run until `detach`. Files handed over are listened for from the first start on, also while no
   * page is mounted; the file handed over at start is asked for only then, so a later mount does
   * not open it again.
   */
  start(): void;
  /** Opens the file handed over while no page was mounted, once the page has restored. */
  openHandedOverWhileAway(): void;
  /** The page goes away: what `start` began stops; the open file and its lock stay held. */
  detach(): void;
  /** The controller ends: `detach`, and the lock of the open file is let go. */
  dispose(): void;
}

export interface PersistenceOptions {
  now?: () => number;
  /** Stages of a structure template for a slot count (the template library's `findTemplate`). */
  templateStructure?: (name: string, slotCount: number) => Structure | null;
  /** Autosave is skipped while this is false (the working copy lost a board's texts). */
  mayAutosave?: () => boolean;
  /** How long a save works on the page's thread before giving it a turn (tests pass their own). */
  sliceMs?: number;
  /** The length of the parts a saved text is handed to the shell in (tests use short ones). */
  partChars?: number;
}

export function createPersistence(
  host: PersistenceHost,
  opts: PersistenceOptions = {},
): Persistence {
  const core = createCore(host, opts.now, opts.sliceMs, opts.partChars);
  const { store } = core;
  const recents = createRecentsPart(core);
  const saving = createSavingPart(core, recents, opts.mayAutosave);
  let opening: OpeningPart;
  const backups = createBackupsPart(core, () => opening);
  opening = createOpeningPart(core, recents, saving, backups);
  const settings = createAutosaveSettingsPart(core);
  const paths = createPathWatch(core);
  const watcher = createChangeWatcher();
  const stops: (() => void)[] = [];
  // Files handed over are listened for from the first mount on, also while another page of the
  // program shows; one handed over then opens when the planner shows again.
  let stopHandOver: (() => void) | null = null;
  let attached = false;
  let handedOverWhileAway: string | null = null;
  const onHandedOver = (path: string) => {
    if (attached) opening.openHandedOverFile(path);
    else handedOverWhileAway = path;
  };

  const resetForNewProject = () => {
    store.set({
      filePath: null,
      fileName: null,
      isDemo: false,
      collaborator: null,
      baseSnapshot: null,
      closed: false,
      dirty: false,
    });
    core.armDirtyReset();
  };

  const newBlankProject = async () => {
    await host.installNewProject({
      boards: [buildBlankBoard()],
      chapterActMap: {},
      keepRecord: false,
      blank: true,
    });
    resetForNewProject();
  };

  const installImportedProject = async (boards: Board[]) => {
    await host.installNewProject({ boards, chapterActMap: {}, keepRecord: false, blank: true });
    resetForNewProject();
  };

  const newProjectFromStructure = async (starter: ProjectStarter, o: NewProjectOptions = {}) => {
    const run = async () => {
      const made = buildStarterBoards(starter, o.writingStyle, opts.templateStructure);
      await host.installNewProject({ ...made, keepRecord: !!o.keepRecord, blank: false });
      resetForNewProject();
    };
    opening.guardUnsaved(run);
  };

  return {
    store,
    ...saving,
    ...opening,
    ...backups,
    ...settings,
    addRecentFile: recents.addRecentFile,
    removeRecentFile: recents.removeRecentFile,
    refreshRecentMeta: recents.refreshRecentMeta,
    watchProject(parts, ready) {
      if (watcher.changed(parts) && ready) core.noteChange();
    },
    markDirty: core.noteChange,
    markSaved: core.markSaved,
    onEditActivity: core.onEditActivity,
    armDirtyReset: core.armDirtyReset,
    showSaveIndicator: core.showSaveIndicator,
    async workOnSeparateCopy() {
      store.set({ filePath: null, lockConflictPath: null });
      await saving.saveProjectAs();
    },
    async closeLockedProject() {
      store.set({ lockConflictPath: null });
      await opening.closeProject();
    },
    adoptExampleStory() {
      store.set({
        filePath: null,
        fileName: null,
        isDemo: true,
        collaborator: null,
        baseSnapshot: null,
        closed: false,
      });
      core.armDirtyReset();
    },
    newBlankProject,
    installImportedProject,
    newProjectFromStructure,
    start() {
      // The new page's first values are its baseline, not a change.
      watcher.reset();
      if (!IS_DESKTOP || stops.length) return;
      // The lock and its refresh outlive a mount: they follow the open file, not the page.
      paths.start();
      const tick = setInterval(saving.autosaveTick, AUTOSAVE_TICK_MS);
      stops.push(() => clearInterval(tick));
      stops.push(settings.syncAutosaveSettings());
      stops.push(interceptWindowClose(() => void opening.onCloseRequested()));
      attached = true;
      stops.push(() => (attached = false));
      // The file the program was started with is asked for once, on the first mount.
      stopHandOver ??= listenForHandedOverFiles(onHandedOver, true);
      void recents.loadRecentFiles();
      stops.push(() => recents.cancelRefresh());
    },
    openHandedOverWhileAway() {
      const waiting = handedOverWhileAway;
      handedOverWhileAway = null;
      if (waiting) onHandedOver(waiting);
    },
    detach() {
      while (stops.length) stops.pop()!();
    },
    dispose() {
      while (stops.length) stops.pop()!();
      stopHandOver?.();
      stopHandOver = null;
      paths.dispose();
      core.dispose();
    },
  };
}
