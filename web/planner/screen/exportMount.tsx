"use client";
// The export dialog on the planner page. The writers load only when a format is chosen, so
// they stay out of the planner's start bundle.
import { ExportDialog } from "@/export/board/dialog/ExportDialog";
import type { BoardExportIo } from "@/export/board/runExport";
import { loadPrintFontCss, printHtmlViaIframe } from "@/export/print";
import { nativeSaveBinaryFile } from "@/project/bridge/desktopBridge";
import type { PageStore } from "./pageStore";
import type { DialogState } from "./screenState";

const IO: BoardExportIo = {
  save: (text, fileName, filterName, extension) =>
    nativeSaveBinaryFile(new TextEncoder().encode(text), fileName, filterName, [extension]),
  print: printHtmlViaIframe,
  printFonts: () => loadPrintFontCss(),
  alert: (message) => window.alert(message),
};

export function ExportMount(props: { store: PageStore; dark: boolean; onClose(): void }) {
  const { store } = props;
  const planner = store.get().planner;
  if (!planner) return null;
  const open = (dialogs: Partial<DialogState>) =>
    store.update((m) => ({
      ...m,
      screen: { ...m.screen, dialogs: { ...m.screen.dialogs, ...dialogs } },
    }));
  return (
    <ExportDialog
      plannerName={planner.board.name || "Arc"}
      hasMultipleThreads={planner.boards.length > 1}
      isDark={props.dark}
      onClose={props.onClose}
      onExport={(format, scope) => {
        props.onClose();
        void import("@/export/board/runExport")
          .then(({ runBoardExport }) => {
            const now = store.get().planner;
            return now ? runBoardExport(format, scope, now, IO) : undefined;
          })
          .catch((err) =>
            IO.alert(`Export failed: ${err instanceof Error ? err.message : String(err)}`),
          );
      }}
      onStoryBible={() => open({ storyBible: true })}
      onCompile={() => open({ compile: true, compilePurpose: "manuscript" })}
    />
  );
}
