"use client";
// The planner route: the page joined to its project, with the dialogs of saving, opening,
// backups, new projects and revision history that belong to that project.
import { useMemo } from "react";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { PersistenceDialogs } from "@/project/persistence/ui/PersistenceDialogs";
import { RevisionHistoryPopover } from "@/project/persistence/ui/RevisionHistoryPopover";
import { StorageFullNotice } from "@/project/workingCopy";
import { NewProjectDialog } from "@/templates/starters/NewProjectDialog";
import { CollaborationDialogs } from "@/export/collab/CollaborationDialogs";
import { ImportDialogs } from "@/export/import/ui/ImportDialogs";
import { CompileMount } from "./compileMount";
import { PlannerPage, type PlannerMounts } from "./PlannerPage";
import { loadDeps } from "./projectHost";
import { withReportsHub } from "./reportsHubMount";
import { withSettings } from "./settingsMount";
import type { DialogState } from "./screenState";
import { ApplyTemplateMount, templatesPanel } from "./templatesMount";
import { usePlannerProject } from "./usePlannerProject";
import { WordReviewMount } from "./wordReviewMount";

const TemplatesPanel = templatesPanel();

export function PlannerRoute({ mounts }: { mounts?: PlannerMounts }) {
  const {
    store,
    model,
    p,
    state,
    revisions,
    setPlanner,
    pageProps,
    host,
    imports,
    wordReview,
    alert,
  } = usePlannerProject();
  const dark = useTheme().theme === "obsidian";
  const pageMounts = useMemo(
    () => withSettings(withReportsHub({ TemplatesBrowser: TemplatesPanel, ...mounts })),
    [mounts],
  );
  const dialogs = model.screen.dialogs;
  const setDialog = (
    flag: "newProject" | "history" | "compile" | "saveCollab" | "merge",
    open: boolean,
  ) =>
    store.update((m) => ({
      ...m,
      screen: { ...m.screen, dialogs: { ...m.screen.dialogs, [flag]: open } as DialogState },
    }));
  const close = (flag: "newProject" | "history" | "compile") => setDialog(flag, false);

  return (
    <>
      <PlannerPage {...pageProps} mounts={pageMounts} />
      <PersistenceDialogs p={p} state={state} dark={dark} />
      <StorageFullNotice />
      <ImportDialogs imports={imports} />
      <WordReviewMount review={wordReview} dark={dark} />
      <CollaborationDialogs
        p={p}
        buildProjectFile={host.buildProjectFile}
        firstBoardName={host.firstBoardName}
        alert={alert}
        loadDeps={loadDeps}
        saveOpen={dialogs.saveCollab && !!model.planner}
        mergeOpen={dialogs.merge && !!model.planner}
        setDialog={setDialog}
      />
      {dialogs.newProject && (
        <NewProjectDialog
          isDark={dark}
          onClose={() => close("newProject")}
          onSelect={(starter, choice) => {
            close("newProject");
            void p.newProjectFromStructure(starter, choice);
          }}
        />
      )}
      <ApplyTemplateMount model={model} update={store.update} />
      {dialogs.compile && model.planner && (
        <CompileMount
          store={store}
          p={p}
          host={host}
          dark={dark}
          onClose={() => close("compile")}
        />
      )}
      {dialogs.history && model.planner && (
        <div style={{ position: "fixed", top: 72, left: 24, zIndex: 60 }}>
          <RevisionHistoryPopover
            entries={revisions.entries}
            onClose={() => close("history")}
            onRestore={(entry) => {
              const pl = store.get().planner;
              if (pl) setPlanner(revisions.restore(pl, entry));
              close("history");
            }}
          />
        </div>
      )}
    </>
  );
}
