"use client";
// The Story Bible dialog on the planner page: its data gathered when it opens, its writers
// loaded only when the writer generates.
import { useMemo } from "react";
import { StoryBibleDialog } from "@/export/bible/dialog/StoryBibleDialog";
import { storyBibleDataOf } from "@/export/bible/fromPlanner";
import type { BibleIo } from "@/export/bible/runBible";
import { loadPrintFontCss, printHtmlViaIframe } from "@/export/print";
import { nativeSaveBinaryFile } from "@/project/bridge/desktopBridge";
import type { PageStore } from "./pageStore";

const IO: BibleIo = {
  save: nativeSaveBinaryFile,
  print: printHtmlViaIframe,
  printFonts: () => loadPrintFontCss(),
  alert: (message) => window.alert(message),
};

export function StoryBibleMount(props: { store: PageStore; dark: boolean; onClose(): void }) {
  const planner = props.store.get().planner;
  const data = useMemo(() => (planner ? storyBibleDataOf(planner) : null), [planner]);
  if (!planner || !data) return null;
  return (
    <StoryBibleDialog
      data={data}
      charColors={planner.story.charColors}
      isDark={props.dark}
      onClose={props.onClose}
      onGenerate={async (options, output) => {
        try {
          const { runStoryBible } = await import("@/export/bible/runBible");
          await runStoryBible(data, options, output, IO);
        } catch (err) {
          IO.alert(`Story Bible failed: ${err instanceof Error ? err.message : String(err)}`);
        }
      }}
    />
  );
}
