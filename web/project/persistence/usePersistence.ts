"use client";
/**
 * The planner page's persistence: Save, Save As, Open, Close, autosave, the lock, backups and
 * new projects, as one controller that lives as long as the page.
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
 *
 * What the page calls (all on the returned controller `p`; its state is `state`):
 * - action map: save → `p.saveProject`, saveAs → `p.saveProjectAs`, open → `p.openProject`,
 *   closeProject → `p.closeProject`, restoreBackup → `p.browseBackups`, setAutosave(detail) →
 *   `p.setAutosave`, setBackupSpacing(detail) → `p.setBackupSpacing`, newBlankBoard →
 *   `p.newBlankProject`; `guardUnsaved` → `p.guardUnsaved`.
 * - Clear Track / Start fresh confirmations: `p.runAfterTaggedBackup("clear-track", title,
 *   () => clearTrack())` / `p.runAfterTaggedBackup("clear-all", null, () => clearAll())`.
 * - Example stories: after installing one, `p.adoptExampleStory()`.
 * - New Project dialog `onSelect(starter, { keepRecord, writingStyle })` →
 *   `p.newProjectFromStructure(starter, { keepRecord, writingStyle })`.
 * - Welcome screen: `state.recentFiles`, `state.missingRecentPaths`, `p.openRecentFile`,
 *   `p.removeRecentFile`; call `p.refreshRecentMeta()` while the start screen shows.
 * - Beat writer: `onEditActivity` = `p.onEditActivity`.
 * - Undo of Clear All: `useUndoKey` with `p.loadProjectTextInPlace`.
 * - Review export / merge (later): `p.autosaveNow`, `p.saveProjectAs`, `p.markDirty`.
 * - Render `<PersistenceDialogs p={p} state={state} dark={…} />` once in the page.
 */
import { useEffect, useMemo, useRef, useSyncExternalStore } from "react";
import { createPersistence, type Persistence, type PersistenceOptions } from "./persistence";
import type { PersistenceHost } from "./persistenceHost";
import type { PersistenceState } from "./persistenceState";
import type { ProjectParts } from "./projectChanges";

export interface UsePersistenceArgs {
  host: PersistenceHost;
  projectParts: ProjectParts;
  ready: boolean;
  options?: PersistenceOptions;
}

export function usePersistence(args: UsePersistenceArgs): {
  p: Persistence;
  state: PersistenceState;
} {
  const hostRef = useRef(args.host);
  hostRef.current = args.host;
  const p = useMemo(() => {
    // Every call reaches the host of the latest render.
    const host: PersistenceHost = {
      buildProjectFile: () => hostRef.current.buildProjectFile(),
      firstBoardName: () => hostRef.current.firstBoardName(),
      installProject: (project, source) => hostRef.current.installProject(project, source),
      get loadDeps() {
        return hostRef.current.loadDeps;
      },
      closeProject: () => hostRef.current.closeProject(),
      installNewProject: (spec) => hostRef.current.installNewProject(spec),
      alert: (m) => hostRef.current.alert(m),
      closeFileMenu: () => hostRef.current.closeFileMenu?.(),
    };
    return createPersistence(host, args.options);
    // The controller lives as long as the page.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    p.start();
    return () => p.dispose();
  }, [p]);

  const { projectParts, ready } = args;
  useEffect(() => {
    p.watchProject(projectParts, ready);
  });

  const state = useSyncExternalStore(p.store.subscribe, p.store.get, p.store.get);
  return { p, state };
}
