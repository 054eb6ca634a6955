// What the planner page lends the persistence controller: the project it holds in memory and the
// working-copy steps that install or clear it. Everything else persistence does itself.
import type { LoadDeps, LoadedProject } from "../projectLoad";
import type { ProjectFile } from "../projectFile";
import type { Board } from "../boardRecord";

export interface InstallSource {
  fileHandle: unknown;
  fileName: string | null;
  path: string | null;
}

/** A project made from nothing or from a starter, ready to be installed like a load. */
export interface NewProjectSpec {
  boards: Board[];
  chapterActMap: Record<string, string>;
  keepRecord: boolean;
  /** A blank project (not a starter): its revision history starts empty. */
  blank: boolean;
}

export interface PersistenceHost {
  /**
   * Commits the board list the working copy still holds back, then builds the project file
   * from the page's latest state (without the collaboration fields).
   */
  buildProjectFile(): ProjectFile;
  /** The first board's name, for the file name Save As suggests. */
  firstBoardName(): string | null;
  /** Installs a project that passed the file checks (the working copy's `installProject`). */
  installProject(project: LoadedProject, source: InstallSource): Promise<void>;
  loadDeps?: LoadDeps;
  /**
   * Close Project on the page and in the working copy: the project's stores cleared and pruned,
   * `qx-planners-v1` removed and `qx-project-closed` set, the page state reset and emptied,
   * side panels closed, the start screen shown.
   */
  closeProject(): void | Promise<void>;
  /**
   * A new project on the page: old stores cleared, keys pruned, `resetProjectSession`, the
   * board list written, project-level records reset, the writing record set up, the first
   * board installed with "Orphan Scenes" collapsed, the loaded flag set.
   */
  installNewProject(spec: NewProjectSpec): Promise<void>;
  alert(message: string): void;
  /** Closes the page's File menu popover; every file action does so first. */
  closeFileMenu?(): void;
}
