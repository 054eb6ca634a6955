// Generating the bible: the print document handed to printing, or the ZIP offered through the
// save dialog; a failure is told to the writer with its reason, a cancel shows nothing.
import type { SaveOutcome } from "@/project/bridge/desktopBridge";
import { storyBiblePrintHtml } from "./printDocument";
import type { BibleOptions, StoryBibleData } from "./types";
import { bibleZipName, storyBibleZip } from "./zip";

export interface BibleIo {
  save(
    bytes: Uint8Array,
    fileName: string,
    filterName: string,
    extensions: string[],
  ): Promise<SaveOutcome>;
  print(html: string): Promise<boolean>;
  /** The @font-face CSS the print document embeds; without it it names the families only. */
  printFonts?(): Promise<string>;
  alert(message: string): void;
}

export type BibleOutput = "pdf" | "markdown";

export async function runStoryBible(
  d: StoryBibleData,
  o: BibleOptions,
  output: BibleOutput,
  io: BibleIo,
) {
  if (output === "pdf") {
    const fontCss = (await io.printFonts?.().catch(() => "")) ?? "";
    if (!(await io.print(storyBiblePrintHtml(d, o, fontCss))))
      io.alert("Story Bible failed: the print page could not be opened.");
    return;
  }
  const outcome = await io.save(await storyBibleZip(d, o), bibleZipName(d), "ZIP Archive", ["zip"]);
  if (outcome.status === "failed") io.alert(`Story Bible failed: ${outcome.reason}`);
}
