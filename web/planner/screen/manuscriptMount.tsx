"use client";
// The Manuscript view on the planner page: the active board's beats handed to the document view
// (loaded when first shown), its edits written back into the board, its layout kept in the
// settings store, its exports saved through the system's save dialog, and the page's sprint timer
// shown under its toolbar.
import { useMemo } from "react";
import { readKey, writeKey } from "@/project/workingCopy/store";
import { lazyPart } from "@/frame/lazyPart";
import { useTheme } from "@/frame/providers/ThemeProvider";
import { useAppSettings } from "@/project/useAppSettings";
import { updateSettings } from "@/project/settingsStore";
import { nativeSaveTextFile } from "@/project/bridge/desktopBridge";
import { slotStyle } from "@/planner/model/boardState";
import { pushUndo } from "@/planner/model/undo";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { ExportText } from "@/writer/manuscript/manuscriptExports";
import type { DocMode } from "@/writer/manuscript/ManuscriptToolbar";
import type { ManuscriptSource } from "@/writer/manuscript/beatList";
import type { PlannerHostProps } from "./PlannerPage";
import { compileSourceOf } from "./compileSource";
import { closeManuscript } from "./screenState";
import { hasNativeShell } from "./menuBridge";
import { setSlotField } from "./slotEdits";
import { setStackField } from "./stackEdits";
import { usePlannerSprint } from "./sprintMount";
import { useBeatMatch } from "./filterMount";
import { SprintBar } from "@/reports/sprint/SprintBar";
import { anyThreadPathShown } from "@/story/host/threadPage";
import { manuscriptTagTools, useManuscriptSceneInfo } from "./manuscriptSceneInfo";

const ManuscriptDocumentView = lazyPart(() =>
  import("@/writer/manuscript/ManuscriptDocumentView").then((m) => m.ManuscriptDocumentView),
);

const MODE_KEY = "doc-view-mode";

const storedMode = (): DocMode => (readKey(MODE_KEY) === "edit" ? "edit" : "review");
const storeMode = (m: DocMode) => void writeKey(MODE_KEY, m);

function download(f: ExportText) {
  const url = URL.createObjectURL(new Blob([f.text], { type: f.type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = f.name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

const saveExport = (f: ExportText) =>
  hasNativeShell() ? void nativeSaveTextFile(f.text, f.name, "File", [f.extension]) : download(f);

function sourceOf(p: PlannerState): ManuscriptSource {
  const b = p.board;
  const src = compileSourceOf(p);
  return {
    ...src,
    slotPovChars: b.slots.map((_, i) => b.slotPovChars[i] ?? null),
    stackPovChars: b.slots.map((_, i) => b.stackPovChars[i] ?? null),
    slotSynopses: b.slots.map((_, i) => b.slotSynopses[i] ?? null),
  };
}

export function PlannerManuscript({ model, actions, update }: PlannerHostProps) {
  const p = model.planner;
  const board = p?.board ?? null;
  const settings = useAppSettings().docView;
  const { theme } = useTheme();
  const source = useMemo(() => (p ? sourceOf(p) : null), [p]);
  const sprint = usePlannerSprint();
  const match = useBeatMatch(model);
  const edit = (op: (s: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  const scene = useManuscriptSceneInfo(p, edit, theme === "obsidian");
  if (!p || !board || !source) return null;
  const setSprintOpen = (open: boolean) =>
    update((m) => ({ ...m, screen: { ...m.screen, sprintOpen: open } }));
  return (
    <ManuscriptDocumentView
      {...source}
      plannerName={board.name || "Story"}
      targetWordCount={board.targetWordCount}
      setSlotNotes={(slot, text) => edit((s) => setSlotField(s, "slotNotes", slot, text))}
      setStackNotes={(slot, k, text) => edit((s) => setStackField(s, "stackNotes", slot, k, text))}
      beatStyleOf={(slot, stack) => slotStyle(board, slot, stack)}
      onClose={() => update((m) => ({ ...m, screen: closeManuscript(m.screen) }))}
      onCompile={actions.compileManuscript}
      onCompileReview={actions.compileReview}
      onBeforeReplaceAll={() => edit(pushUndo)}
      filterActive={!!match?.active}
      isBeatVisible={match?.active ? (slot, stack) => match.beat(slot, stack ?? -1) : undefined}
      onOpenFilter={() =>
        update((m) => ({
          ...m,
          screen: { ...m.screen, dialogs: { ...m.screen.dialogs, beatFilter: true } },
        }))
      }
      onSaveExport={saveExport}
      initialMode={storedMode()}
      onModeChange={storeMode}
      fontSize={settings.fontSize}
      lineSpacing={settings.lineSpacing}
      onLayoutChange={(fontSize, lineSpacing) =>
        updateSettings((s) => ({ ...s, docView: { fontSize, lineSpacing } }))
      }
      startDark={theme === "obsidian"}
      sceneInfo={scene.info}
      tagTools={(beat) => manuscriptTagTools(p, edit, beat, scene.showNote)}
      suppressEscape={anyThreadPathShown(p)}
      onMarkerClick={(marker) => {
        const id = marker.getAttribute("data-bm-id");
        if (id) scene.showNote(id);
      }}
      onSprint={sprint.ctx ? () => setSprintOpen(!model.screen.sprintOpen) : undefined}
      sprintBar={
        sprint.ctx && model.screen.sprintOpen ? (
          <SprintBar
            ctx={sprint.ctx}
            onClose={() => setSprintOpen(false)}
            wordsInSprint={sprint.words}
            waveformOpen={false}
          />
        ) : null
      }
    />
  );
}
