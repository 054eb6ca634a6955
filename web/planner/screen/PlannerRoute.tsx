"use client";
// The planner route: the page joined to its project, with the dialogs of saving, opening,
// backups, new projects and revision history that belong to that project.
import { useMemo, useState } from "react";
import { lazyPart } from "@/frame/lazyPart";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { LivePersistenceDialogs } from "@/project/persistence/ui/PersistenceDialogs";
import { LiveRevisionHistoryPopover } from "@/project/persistence/ui/RevisionHistoryPopover";
import { clearStartFreshStores, StorageFullNotice } from "@/project/workingCopy";
import { projectFileText } from "@/project/projectFile";
import { ImportDialogs } from "@/export/import/ui/ImportDialogs";
import { PlannerPage, type PlannerMounts } from "./PlannerPage";
import { loadDeps } from "./projectHost";
import { withReportsHub } from "./reportsHubMount";
import { withSettings } from "./settingsMount";
import { StorySidePanels } from "@/story/host/StorySidePanels";
import { withMotivationMatrix } from "@/story/host/matrixMount";
import type { DialogState } from "./screenState";
import { ApplyTemplateMount, templatesPanel } from "./templatesMount";
import { usePlannerProject } from "./usePlannerProject";
import { useLatch } from "./useLatch";
import { withSprintTimer } from "./sprintMount";
import { withOverviews } from "./overviewsMount";
import { ArcNoteEditor } from "@/story/threads/ArcNoteEditor";
import { withWordCount } from "./wordCountMount";
import { withDashboardSync } from "./dashboardMount";
import { BoardDialogs } from "./dialogs/BoardDialogs";
import { useBoardIngredients } from "./boardIngredients";
import { WordReviewMount } from "./wordReviewMount";
import { toolbarMount } from "@/planner/toolbar/PlannerToolbar";
import { GlanceView } from "@/planner/glance/GlanceView";
import { PageDialogs } from "./dialogs/PageDialogs";
import { SharedCopyBanner } from "./dialogs/SharedCopyBanner";
import { nativeOpenDashboard } from "@/project/bridge/desktopBridge";
import { specialCardParts } from "@/cards/kinds/cardKindParts";
import { withGuidedTour } from "@/guides/tour/tourOverlay";

// Dialogs that no start and no open needs load when first opened: they hold the compile,
// export and story-bible writers, the starters' texts and the archive reader.
const NewProjectDialog = lazyPart(() =>
  import("@/templates/starters/NewProjectDialog").then((m) => m.NewProjectDialog),
);
const CompileMount = lazyPart(() => import("./compileMount").then((m) => m.CompileMount));
const ExportMount = lazyPart(() => import("./exportMount").then((m) => m.ExportMount));
const StoryBibleMount = lazyPart(() => import("./storyBibleMount").then((m) => m.StoryBibleMount));

// The collaboration dialogs and their merge load when either is first opened, and stay mounted
// after: what the save dialog was given stays as it was between openings.
const CollaborationDialogs = lazyPart(() =>
  import("@/export/collab/CollaborationDialogs").then((m) => m.CollaborationDialogs),
);

// Opened from the New Project dialog only: its example record view loads when first asked for.
const WritingRecordExplainer = lazyPart(() =>
  import("@/reports/views/WritingRecordExplainer").then((m) => m.WritingRecordExplainer),
);

const UNREADABLE_TEMPLATE = "This template's board could not be read, so no board was added.";

export function PlannerRoute({ mounts }: { mounts?: PlannerMounts }) {
  const {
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
    alert,
  } = usePlannerProject();
  const dark = useTheme().theme === "obsidian";
  const pageMounts = useMemo(() => {
    const TemplatesPanel = templatesPanel({
      list: host.customTemplates,
      save: host.saveBoardAsTemplate,
      remove: host.deleteCustomTemplate,
      applyWithCards: (t) =>
        void host.applyCustomTemplateWithCards(t).then((ok) => ok || alert(UNREADABLE_TEMPLATE)),
    });
    return withOverviews(
      withSettings(
        withReportsHub(
          withWordCount(
            withDashboardSync(
              withSprintTimer({
                TemplatesBrowser: TemplatesPanel,
                GlanceView,
                Toolbar: toolbarMount({ views, openDashboard: () => void nativeOpenDashboard() }),
                SidePanels: StorySidePanels,
                cardParts: specialCardParts,
                ...mounts,
              }),
            ),
          ),
        ),
      ),
      {
        zones: { zones: () => host.values().storyDateZones, setZones: host.setStoryDateZones },
        ArcNoteEditor,
      },
    );
  }, [mounts, host, views, alert]);
  const allMounts = useMemo(() => withGuidedTour(withMotivationMatrix(pageMounts)), [pageMounts]);
  const ingredients = useBoardIngredients(store);
  const dialogs = model.screen.dialogs;
  const [explainer, setExplainer] = useState(false);
  const collabWanted = useLatch(dialogs.saveCollab || dialogs.merge);
  const setDialog = (
    flag:
      "newProject" | "history" | "compile" | "exportBoard" | "storyBible" | "saveCollab" | "merge",
    open: boolean,
  ) =>
    store.update((m) => ({
      ...m,
      screen: { ...m.screen, dialogs: { ...m.screen.dialogs, [flag]: open } as DialogState },
    }));
  const close = (flag: "newProject" | "history" | "compile" | "exportBoard" | "storyBible") =>
    setDialog(flag, false);

  return (
    <>
      <PlannerPage {...pageProps} mounts={allMounts} ingredients={ingredients} />
      <BoardDialogs
        model={model}
        update={store.update}
        runAfterTaggedBackup={p.runAfterTaggedBackup}
        hasFile={hasFile}
        projectText={() => projectFileText(host.buildProjectFile())}
        clearStartFreshStores={(projectId, boardId) => clearStartFreshStores(projectId, boardId)}
      />
      <PageDialogs model={model} update={store.update} />
      {model.planner && <SharedCopyBanner marker={host.values().sharedCopy} />}
      <LivePersistenceDialogs p={p} dark={dark} />
      <StorageFullNotice />
      <ImportDialogs imports={imports} />
      <WordReviewMount review={wordReview} dark={dark} />
      {collabWanted && (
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
      )}
      {dialogs.newProject && (
        <NewProjectDialog
          isDark={dark}
          onClose={() => close("newProject")}
          onLearnMore={() => setExplainer(true)}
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
      {explainer && <WritingRecordExplainer isDark={dark} onClose={() => setExplainer(false)} />}
      {dialogs.exportBoard && model.planner && (
        <ExportMount store={store} dark={dark} onClose={() => close("exportBoard")} />
      )}
      {dialogs.storyBible && model.planner && (
        <StoryBibleMount store={store} dark={dark} onClose={() => close("storyBible")} />
      )}
      {dialogs.history && model.planner && (
        <div style={{ position: "fixed", top: 72, left: 24, zIndex: 60 }}>
          <LiveRevisionHistoryPopover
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
