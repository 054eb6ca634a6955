"use client";
// The planner route: the page joined to its project, with the dialogs of saving, opening,
// backups, new projects and revision history that belong to that project.
import { useMemo } from "react";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { PersistenceDialogs } from "@/project/persistence/ui/PersistenceDialogs";
import { RevisionHistoryPopover } from "@/project/persistence/ui/RevisionHistoryPopover";
import { StorageFullNotice } from "@/project/workingCopy";
import { projectFileText } from "@/project/projectFile";
import { NewProjectDialog } from "@/templates/starters/NewProjectDialog";
import { CompileMount } from "./compileMount";
import { PlannerPage, type PlannerMounts } from "./PlannerPage";
import { withReportsHub } from "./reportsHubMount";
import type { DialogState } from "./screenState";
import { ApplyTemplateMount, templatesPanel } from "./templatesMount";
import { usePlannerProject } from "./usePlannerProject";
import { BoardDialogs } from "./dialogs/BoardDialogs";
import { useBoardIngredients } from "./boardIngredients";

const TemplatesPanel = templatesPanel();

export function PlannerRoute({ mounts }: { mounts?: PlannerMounts }) {
  const { store, model, p, state, revisions, setPlanner, pageProps, host } = usePlannerProject();
  const dark = useTheme().theme === "obsidian";
  const pageMounts = useMemo(
    () => withReportsHub({ TemplatesBrowser: TemplatesPanel, ...mounts }),
    [mounts],
  );
  const ingredients = useBoardIngredients(store);
  const dialogs = model.screen.dialogs;
  const close = (flag: "newProject" | "history" | "compile") =>
    store.update((m) => ({
      ...m,
      screen: { ...m.screen, dialogs: { ...m.screen.dialogs, [flag]: false } as DialogState },
    }));

  return (
    <>
      <PlannerPage {...pageProps} mounts={pageMounts} ingredients={ingredients} />
      <BoardDialogs
        model={model}
        update={store.update}
        runAfterTaggedBackup={p.runAfterTaggedBackup}
        hasFile={!!state.filePath}
        projectText={() => projectFileText(host.buildProjectFile())}
      />
      <PersistenceDialogs p={p} state={state} dark={dark} />
      <StorageFullNotice />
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
