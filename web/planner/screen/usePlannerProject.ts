"use client";
// The planner page's open project: the page model joined to the working copy (restore, board and
// story writes) and to persistence (save, open, autosave, lock, backups, new project), handed to
// `PlannerPage` as its store, operations and welcome-screen values.
import { useEffect, useMemo, useRef, useState, useSyncExternalStore } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import { usePersistence, usePersistenceValue } from "@/project/persistence/usePersistence";
import type { RecentFile } from "@/project/persistence/recentFiles";
import { useRevisionHistory } from "@/project/persistence/useRevisionHistory";
import { useUndoKey } from "@/project/persistence/useUndoKey";
import {
  currentProjectId,
  flushProjectStores,
  mayAutosave,
  plannerUnmounted,
  setSessionFlags,
  useWorkingCopySession,
} from "@/project/workingCopy";
import { flushPendingEdits } from "@/cards/scene/pendingEdits";
import { templateStructure } from "@/templates/library/stages";
import type { PlannerOps } from "./plannerActions";
import type { PlannerPageProps } from "./PlannerPage";
import { createImportController } from "@/export/import/importController";
import { createPageStore } from "./pageStore";
import { createProjectHost, loadDeps } from "./projectHost";
import { openSavedView } from "./savedViews";
import { plannerRecord } from "./writingRecordHost";
import { DEMO_TITLES, STORY_EXAMPLE_CARDS } from "@/templates/examples/exampleCards";
import { loadDemoStories } from "@/templates/examples/loadExamples";
import { readKey, BOARD_LIST_KEY } from "@/project/workingCopy";
import { createSavedViewOps } from "./savedViewOps";
import { createWordReview } from "./wordReview";

const NO_RECENTS: RecentFile[] = [];
const NO_PATHS: ReadonlySet<string> = new Set();

const alertWriter = (message: string) => {
  try {
    window.alert(message);
  } catch {
    console.error(message);
  }
};

export function usePlannerProject() {
  const [store] = useState(() => createPageStore());
  const model = useSyncExternalStore(store.subscribe, store.get, store.get);
  const session = useWorkingCopySession();
  const ready = session.loaded && !session.loading && !session.startScreen;
  const persistence = useRef<ReturnType<typeof usePersistence> | null>(null);
  const revisionsClear = useRef<() => void>(() => {});
  const [imports] = useState(() =>
    createImportController({
      installImportedProject: (boards) => persistence.current!.p.installImportedProject(boards),
      alert: alertWriter,
    }),
  );

  const host = useMemo(
    () =>
      createProjectHost({
        store,
        markDirty: () => persistence.current?.p.markDirty(),
        clearRevisions: () => revisionsClear.current(),
      }),
    [store],
  );
  const views = useMemo(() => createSavedViewOps(store, host), [store, host]);
  useEffect(() => {
    const stop = host.watch();
    return () => {
      // Text the cards still hold back is written before the page lets go of the project.
      flushPendingEdits();
      stop();
    };
  }, [host]);

  const [wordReview] = useState(() =>
    createWordReview({
      store,
      exportSnapshots: () => host.values().exportSnapshots,
      saveProjectAs: () => (flushPendingEdits(), persistence.current!.p.saveProjectAs()),
      markDirty: () => persistence.current?.p.markDirty(),
      autosaveNow: async () => persistence.current?.p.autosaveNow(),
      alert: alertWriter,
    }),
  );

  const planner = model.planner;
  const values = host.values();
  const { p } = usePersistence({
    host: {
      buildProjectFile: host.buildProjectFile,
      firstBoardName: host.firstBoardName,
      installProject: host.installProject,
      loadDeps,
      closeProject: host.closeProject,
      installNewProject: host.installNewProject,
      alert: alertWriter,
    },
    projectParts: {
      boards: planner?.boards,
      board: planner?.board,
      notes: planner?.notes,
      story: planner?.story,
      chapterActMap: planner?.chapterActMap,
      trackOrder: planner?.trackOrder,
      storyDateZones: values.storyDateZones,
      savedViews: values.savedViews,
    },
    ready,
    projectKey: currentProjectId,
    options: { mayAutosave, templateStructure },
  });
  persistence.current = { p };
  // Only what the page shows is read, each value on its own: a save's indicator, flags and recent
  // list change while it runs and must not redraw the board. The recent files show only on the
  // start screen.
  const startScreen = model.screen.noProjectOpen;
  const hasFile = usePersistenceValue(p, (s) => !!s.filePath);
  const recentFiles = usePersistenceValue(p, (s) => (startScreen ? s.recentFiles : NO_RECENTS));
  const missingRecent = usePersistenceValue(p, (s) =>
    startScreen ? s.missingRecentPaths : NO_PATHS,
  );

  // Saved to a new file: the writing record is mirrored under that file's key.
  useEffect(() => {
    let last = p.store.get().filePath;
    return p.store.subscribe(() => {
      const path = p.store.get().filePath;
      if (path !== last) void plannerRecord.setFilePath(path);
      last = path;
    });
  }, [p]);

  const revisions = useRevisionHistory({
    ready,
    projectId: planner?.projectId ?? "",
    board: planner?.board ?? null,
  });
  revisionsClear.current = revisions.clear;

  const setPlanner = (next: PlannerState) =>
    store.update((m) => (m.planner ? { ...m, planner: next } : m));
  useUndoKey({
    getState: () => store.get().planner,
    setState: setPlanner,
    loadProjectTextInPlace: (text) => p.loadProjectTextInPlace(text),
  });

  // The window title and the Save road follow the open file and the example-story flag, also
  // after a restore or install put a project into the page (which clears both on the screen).
  // Copied as either store changes, in the same turn, so the page draws once for both.
  useEffect(() => {
    const follow = () => {
      const { fileName, isDemo } = p.store.get();
      const shown = store.get().screen;
      if (shown.fileName === fileName && shown.isDemo === isDemo) return;
      store.update((m) => ({ ...m, screen: { ...m.screen, fileName, isDemo } }));
    };
    follow();
    const stopFile = p.store.subscribe(follow);
    const stopPage = store.subscribe(follow);
    return () => {
      stopFile();
      stopPage();
    };
  }, [store, p]);

  // The start screen's recent-file details are read again while it shows: once the list has
  // loaded and whenever it changes.
  useEffect(() => {
    if (startScreen) p.refreshRecentMeta();
  }, [p, startScreen, recentFiles]);

  // Leaving the page writes what is pending; unloading it too (only while a project is open).
  useEffect(() => {
    const story = () => store.get().planner?.story;
    const flush = () => {
      const s = story();
      if (s) flushProjectStores(s);
    };
    window.addEventListener("pagehide", flush);
    window.addEventListener("beforeunload", flush);
    // Before the close guard looks at the dirty flag (capture listeners at the target run first).
    const flushEdits = () => flushPendingEdits();
    window.addEventListener("close-requested", flushEdits, { capture: true });
    return () => {
      window.removeEventListener("pagehide", flush);
      window.removeEventListener("beforeunload", flush);
      window.removeEventListener("close-requested", flushEdits, { capture: true });
      host.writer.dispose();
      const s = story();
      if (s) plannerUnmounted(s);
      else setSessionFlags({ loaded: false, loading: false, overlay: false });
    };
  }, [store, host]);

  // Text a card still holds back counts before a save and before the unsaved-changes check.
  const ops = useMemo<PlannerOps>(
    () => ({
      isDirty: () => (flushPendingEdits(), p.store.get().dirty),
      hasFile: () => !!p.store.get().filePath,
      guardUnsaved: (action) => (flushPendingEdits(), p.guardUnsaved(() => void action())),
      newBlankProject: () => p.newBlankProject(),
      openProjectFile: () => p.pickAndOpenProject(),
      closeProject: () => (flushPendingEdits(), p.closeProject()),
      save: () => (flushPendingEdits(), p.saveProject()),
      saveAs: () => (flushPendingEdits(), p.saveProjectAs()),
      setAutosave: (d) => p.setAutosave(d),
      setBackupSpacing: (d) => p.setBackupSpacing(d),
      browseBackups: () => p.browseBackups(),
      importOutline: () => imports.openOutlineImport(),
      importScrivPlus: () => imports.importScrivenerPackage(),
      importWord: () => wordReview.importWord(),
      hasNewProjectDialog: true,
      demoTitles: DEMO_TITLES,
      loadDemoStory: (title) =>
        new Promise<void>((resolve) => {
          flushPendingEdits();
          p.guardUnsaved(async () => {
            try {
              const { DEMO_STORIES } = await loadDemoStories();
              const story = DEMO_STORIES.find((s) => s.title === title);
              if (!story) return;
              await host.installExampleStory(story);
              p.adoptExampleStory();
            } catch (e) {
              console.error("[examples] could not open the example story", e);
            } finally {
              resolve();
            }
          });
        }),
    }),
    [p, imports, host, wordReview],
  );

  const pageProps: PlannerPageProps = {
    store,
    ops,
    // A working copy of an example reads its beat texts back from the stories, so they load first;
    // a file handed over while another page showed opens once the working copy is back.
    restoreWorkingCopy: async () => {
      if (readKey(BOARD_LIST_KEY)?.includes('"demo-')) await loadDemoStories().catch(() => null);
      return host.restore().finally(() => p.openHandedOverWhileAway());
    },
    examples: STORY_EXAMPLE_CARDS,
    recentFiles,
    missingRecentPaths: [...missingRecent],
    openRecentFile: (path) => {
      const entry = p.store.get().recentFiles.find((f) => f.path === path);
      if (entry) p.guardUnsaved(() => p.openRecentFile(entry));
    },
    removeRecentFile: (path) => p.removeRecentFile(path),
    savedViewCount: values.savedViews.length,
    openSavedView: (index) => void views.open(index),
    // Typing in the beat writer counts as an edit for autosave's pause.
    onEditActivity: () => p.onEditActivity(),
  };

  return {
    store,
    model,
    p,
    hasFile,
    revisions,
    setPlanner,
    pageProps,
    host,
    views,
    imports,
    wordReview,
    alert: alertWriter,
  };
}
