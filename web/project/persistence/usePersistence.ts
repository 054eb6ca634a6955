"use client";
/**
 * The planner page's persistence: Save, Save As, Open, Close, autosave, the lock, backups and
 * new projects, as one controller.
 *
 * The controller outlives the page: leaving the planner for another route and coming back finds
 * the same open file, dirty flag and lock (the working copy brings the boards back). It is kept
 * only while the working copy holds the same project (`projectKey`, read at each unmount and
 * mount); otherwise, as on the first mount of a run, a new controller starts with nothing open.
 *
 * What the planner page passes:
 * - `host` (read through a ref, so a new object each render is fine):
 *   - `buildProjectFile()`: commit the board list the working copy holds back, then return
 *     `buildProjectFile({...})` over the page's latest state (no collaboration fields).
 *   - `firstBoardName()`: the first board's name or null.
 *   - `installProject(project, source)`: the working copy's `installProject`.
 *   - `loadDeps`: `{ normalizeBoardNotes }` of the board model.
 *   - `closeProject()`: Close Project steps 2–4 (stores cleared and pruned, `qx-planners-v1`
 *     removed, `qx-project-closed` = "1", `resetProjectSession`, every story record emptied,
 *     side panels closed, start screen shown).
 *   - `installNewProject(spec)`: the new-project steps of the working copy and the page (old
 *     stores cleared, keys pruned, `resetProjectSession`, `saveBoardList(spec.boards)`, the
 *     project-level records reset with `spec.chapterActMap`, writing record per
 *     `spec.keepRecord`, `loadBoardIntoState(spec.boards[0])` with "Orphan Scenes" collapsed;
 *     with `spec.blank` also empty the revision list of `useRevisionHistory`).
 *   - `alert(message)`, `closeFileMenu()`.
 * - `projectParts`: every value the project file is built from, by name (the board list, the
 *   active board state, sticky notes, every story record, the matrix, the character map, date
 *   zones, the chapter-act map, track order, saved views, custom templates, the writing
 *   record, export snapshots …). Any change of any of them marks the project dirty.
 * - `ready`: loaded && !loading && !startScreen.
 * - `projectKey()`: the working copy's open project id ("" when none).
 *
 * What the page calls (all on the returned controller `p`; the page reads the state it shows
 * through `usePersistenceValue`, each value on its own):
 * - action map: save → `p.saveProject`, saveAs → `p.saveProjectAs`, open → `p.openProject`,
 *   closeProject → `p.closeProject`, restoreBackup → `p.browseBackups`, setAutosave(detail) →
 *   `p.setAutosave`, setBackupSpacing(detail) → `p.setBackupSpacing`, newBlankBoard →
 *   `p.newBlankProject`; `guardUnsaved` → `p.guardUnsaved`.
 * - Clear Track / Start fresh confirmations: `p.runAfterTaggedBackup("clear-track", title,
 *   () => clearTrack())` / `p.runAfterTaggedBackup("clear-all", null, () => clearAll())`.
 * - Example stories: after installing one, `p.adoptExampleStory()`.
 * - New Project dialog `onSelect(starter, { keepRecord, writingStyle })` →
 *   `p.newProjectFromStructure(starter, { keepRecord, writingStyle })`.
 * - Welcome screen: `recentFiles`, `missingRecentPaths`, `p.openRecentFile`,
 *   `p.removeRecentFile`; call `p.refreshRecentMeta()` while the start screen shows.
 * - Beat writer: `onEditActivity` = `p.onEditActivity`.
 * - Undo of Clear All: `useUndoKey` with `p.loadProjectTextInPlace`.
 * - Review export / merge (later): `p.autosaveNow`, `p.saveProjectAs`, `p.markDirty`.
 * - Render `<LivePersistenceDialogs p={p} dark={…} />` once in the page.
 */
import { useEffect, useRef, useState, useSyncExternalStore } from "react";
import { createPersistence, type Persistence, type PersistenceOptions } from "./persistence";
import type { PersistenceHost } from "./persistenceHost";
import type { PersistenceState } from "./persistenceState";
import type { ProjectParts } from "./projectChanges";

export interface UsePersistenceArgs {
  host: PersistenceHost;
  projectParts: ProjectParts;
  ready: boolean;
  projectKey: () => string;
  options?: PersistenceOptions;
}

interface Kept {
  p: Persistence;
  /** The host of the mounted page; every call of the controller reaches it. */
  host: { current: PersistenceHost };
  /** The working copy's project when the controller was made or its page last went away. */
  key: string;
}

let kept: Kept | null = null;

function forwardingHost(ref: { current: PersistenceHost }): PersistenceHost {
  return {
    buildProjectFile: () => ref.current.buildProjectFile(),
    firstBoardName: () => ref.current.firstBoardName(),
    installProject: (project, source) => ref.current.installProject(project, source),
    get loadDeps() {
      return ref.current.loadDeps;
    },
    closeProject: () => ref.current.closeProject(),
    installNewProject: (spec) => ref.current.installNewProject(spec),
    alert: (m) => ref.current.alert(m),
    closeFileMenu: () => ref.current.closeFileMenu?.(),
  };
}

/** The kept controller while the working copy still holds its project, else a new one. */
function takeController(args: UsePersistenceArgs): Kept {
  const key = args.projectKey();
  if (kept && kept.key === key) return kept;
  kept?.p.dispose();
  const host = { current: args.host };
  kept = { p: createPersistence(forwardingHost(host), args.options), host, key };
  return kept;
}

export function usePersistence(args: UsePersistenceArgs): { p: Persistence } {
  // Taken once per mount; a repeated call (strict mode) finds the same controller.
  const [entry] = useState(() => takeController(args));
  const { p } = entry;
  entry.host.current = args.host;
  const projectKey = useRef(args.projectKey);
  projectKey.current = args.projectKey;

  useEffect(() => {
    p.start();
    return () => {
      p.detach();
      entry.key = projectKey.current();
    };
  }, [p, entry]);

  const { projectParts, ready } = args;
  useEffect(() => {
    p.watchProject(projectParts, ready);
  });

  return { p };
}

/**
 * One value of the controller's state (a field, or a primitive worked out from fields); the caller
 * renders again only when it changes, so a save's indicator and flags do not redraw the page.
 */
export function usePersistenceValue<T>(p: Persistence, pick: (s: PersistenceState) => T): T {
  const read = () => pick(p.store.get());
  return useSyncExternalStore(p.store.subscribe, read, read);
}
