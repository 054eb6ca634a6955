"use client";
// The templates panel and the apply dialog joined to the page: the panel lists the library and
// the project's custom templates; a chosen template becomes page state until the dialog's choice
// runs the board operation.
import { lazyPart } from "@/frame/lazyPart";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { newBoardFromTemplate } from "@/planner/model/boards";
import type { PlannerState } from "@/planner/model/boardTypes";
import { appendTemplateBeats, overlayStructure } from "@/planner/model/structureStages";
import { buildTrackFromTemplate, isBoardEmpty } from "@/planner/model/templateTrack";
import type { StoredCustomTemplate } from "@/project/projectFileTypes";
import { readCustomTemplates } from "@/project/workingCopy";
import { ApplyTemplateDialog } from "@/templates/browser/ApplyTemplateDialog";
import { customAsStructure, type ApplyTemplate } from "@/templates/browser/applyChoices";
import type { CustomTemplateView } from "@/templates/browser/templateLists";
import type { PlannerHostProps } from "./PlannerPage";
import type { PageModel } from "./screenState";

/** The board side of custom templates; the panel offers saving and deleting only when given. */
export interface CustomTemplateOps {
  /** The library as the page holds it; the stored list when not given. */
  list?(): StoredCustomTemplate[];
  save?(name: string, description: string, includeCards: boolean): void;
  remove?(id: string): void;
  /** Adds the template's stored board, cards and all, as a new active board. */
  applyWithCards?(t: CustomTemplateView): void;
}

type Update = PlannerHostProps["update"];

/** Makes the template the chosen one, which opens the apply dialog (null closes it). */
export const chooseTemplate = (update: Update, t: ApplyTemplate | null) =>
  update((m) => ({
    ...m,
    screen: { ...m.screen, chosenTemplate: t, templatesOpen: t ? false : m.screen.templatesOpen },
  }));

const closePanel = (update: Update) =>
  update((m) => ({
    ...m,
    screen: { ...m.screen, templatesOpen: false, templatesSaveMode: false },
  }));

/** Stored templates that carry what the browser shows; anything else is left out. */
function customTemplateViews(list: StoredCustomTemplate[]): CustomTemplateView[] {
  return list.flatMap((t) => {
    const beats = Array.isArray(t.beats)
      ? t.beats.map((b) => (typeof b === "string" ? b : ""))
      : [];
    const slots = typeof t.slots === "number" && t.slots > 0 ? Math.floor(t.slots) : beats.length;
    return slots > 0 ? [{ ...t, slots, beats } as CustomTemplateView] : [];
  });
}

// The browser and the library it shows load when the panel first opens.
const LibraryBrowser = lazyPart(() =>
  import("@/templates/browser/LibraryBrowser").then((m) => m.default),
);

export function templatesPanel(ops: CustomTemplateOps = {}) {
  return function TemplatesPanel({ model, update }: PlannerHostProps) {
    const dark = useTheme().theme === "obsidian";
    return (
      <LibraryBrowser
        onSelect={(t) => chooseTemplate(update, t)}
        onClose={() => closePanel(update)}
        customTemplates={customTemplateViews(ops.list?.() ?? readCustomTemplates())}
        onDeleteCustomTemplate={ops.remove}
        onSaveTemplate={ops.save}
        onSelectCustomTemplate={(c) => {
          if (c.includesCards && ops.applyWithCards) {
            closePanel(update);
            ops.applyWithCards(c);
          } else chooseTemplate(update, customAsStructure(c));
        }}
        initialTab={model.screen.templatesKind}
        tourTick={model.screen.tourViewTick}
        openSaveOnMount={model.screen.templatesSaveMode}
        isDark={dark}
      />
    );
  };
}

/** The apply dialog for the chosen template, offering what the current view allows. */
export function ApplyTemplateMount({ model, update }: { model: PageModel; update: Update }) {
  const dark = useTheme().theme === "obsidian";
  const t = model.screen.chosenTemplate;
  const planner = model.planner;
  if (!t || !planner) return null;
  const edit = (op: (s: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  return (
    <ApplyTemplateDialog
      template={t}
      chaptersView={model.screen.chapterView}
      boardEmpty={isBoardEmpty(planner.board)}
      boardSlots={planner.board.slots.length}
      onBuildTrack={() => edit((s) => buildTrackFromTemplate(s, t))}
      onLooseBeats={() => edit((s) => appendTemplateBeats(s, t))}
      onArcOnly={() =>
        update((m) => {
          if (!m.planner) return m;
          // The stages show on the arc band, so laying them switches it on.
          const { state } = overlayStructure(m.planner, t);
          return { ...m, planner: state, screen: { ...m.screen, arcBandOn: true } };
        })
      }
      onNewBoard={() => edit((s) => newBoardFromTemplate(s, t))}
      onClose={() => chooseTemplate(update, null)}
      isDark={dark}
    />
  );
}
