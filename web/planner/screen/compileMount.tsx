"use client";
// The compile dialog on the planner page: fed from the active board, saving through the
// project, writing files through the desktop bridge.
import { useMemo } from "react";
import { CompileManuscriptDialog } from "@/export/compile/dialog/CompileManuscriptDialog";
import { downloadCompiled } from "@/export/compile/fileName";
import { loadCompileCover, saveCompileCover } from "@/export/compile/coverStore";
import { readCompileMeta } from "@/export/compile/matter";
import { printHtmlViaIframe } from "@/export/print";
import type { Persistence } from "@/project/persistence/persistence";
import { useAppSettings } from "@/project/useAppSettings";
import type { PageStore } from "./pageStore";
import type { ProjectHost } from "./projectHost";
import { beatStageOf, compileSourceOf } from "./compileSource";
import { createSaveReviewExport } from "./reviewExport";

const IO = { save: downloadCompiled, print: printHtmlViaIframe };

export function CompileMount(props: {
  store: PageStore;
  p: Persistence;
  host: ProjectHost;
  dark: boolean;
  onClose(): void;
}) {
  const { store, p, host } = props;
  const model = store.get();
  const planner = model.planner;
  const settings = useAppSettings();
  const review = useMemo(
    () =>
      createSaveReviewExport({
        getPlanner: () => store.get().planner,
        setPlanner: (next) => store.update((m) => (m.planner ? { ...m, planner: next } : m)),
        snapshots: () => host.values().exportSnapshots,
        setSnapshots: (list) => host.setExportSnapshots(list),
        commitPending: () => void host.writer.commitHeld(),
        filePath: () => p.store.get().filePath,
        isDirty: () => p.store.get().dirty,
        saveInFlight: () => p.store.get().saveInFlight,
        markDirty: () => p.markDirty(),
        autosaveNow: () => p.autosaveNow(),
      }),
    [store, p, host],
  );
  const source = useMemo(() => (planner ? compileSourceOf(planner) : null), [planner]);
  if (!planner || !source) return null;
  const board = planner.board;
  return (
    <CompileManuscriptDialog
      plannerName={board.name || "Story"}
      plannerId={board.id}
      source={source}
      meta={readCompileMeta(board.compileMeta)}
      onMetaChange={(meta) =>
        store.update((m) =>
          m.planner
            ? { ...m, planner: { ...m.planner, board: { ...m.planner.board, compileMeta: meta } } }
            : m,
        )
      }
      beatStageOf={(slot, stack) => {
        const now = store.get().planner;
        return now ? beatStageOf(now, slot, stack) : null;
      }}
      onPrepareExport={review.saveReviewExport}
      onDropSnapshot={review.dropExportSnapshot}
      onKeepSnapshot={review.keepExportSnapshot}
      onClose={props.onClose}
      purpose={model.screen.dialogs.compilePurpose}
      canPersist={!!p.store.get().filePath}
      onSaveProject={() => void p.saveProjectAs()}
      publishing={settings.publishing}
      io={IO}
      loadCover={loadCompileCover}
      saveCover={saveCompileCover}
      isDark={props.dark}
    />
  );
}
