// One export of the open beat: the file built, handed to the save, and the toast to show.
import type { WritingStyle } from "@/writer/format/writingStyles";
import {
  beatDocxOptions,
  beatMarkdown,
  beatPage,
  exportBaseName,
  stackPage,
  type BeatDetails,
} from "./beatExport";
import { copyBeat, saveBeatBinary, saveBeatText } from "./beatSave";
import type { ExportKind } from "./ExportMenu";
import type { BeatAt, StackExportEntry } from "./toolProps";

export async function runBeatExport(
  k: ExportKind,
  o: {
    html: string;
    title: string;
    details: BeatDetails;
    stackEntries: StackExportEntry[];
    editor: HTMLElement | null;
    style: WritingStyle;
    words: number;
    at: BeatAt;
  },
): Promise<string | null> {
  const base = exportBaseName(o.title);
  if (k === "copy") {
    await copyBeat(o.html, o.editor?.textContent ?? "", o.editor);
    return null;
  }
  if (k === "md") return saveBeatText(beatMarkdown(o.title, o.html), `${base}.md`);
  if (k === "html") return saveBeatText(beatPage(o.title, o.html), `${base}.html`);
  if (k === "html-meta")
    return saveBeatText(beatPage(o.title, o.html, o.details), `${base}-meta.html`);
  if (k === "stack" || k === "stack-meta")
    return saveBeatText(
      stackPage(o.title, o.stackEntries, k === "stack-meta"),
      `${base}-stack.html`,
    );
  // The compile engine loads only when a Word document is asked for.
  const [{ compileDocx }, { emptyCompileMeta }, { safeCompileFilename }] = await Promise.all([
    import("@/export/compile/docx"),
    import("@/export/compile/matter"),
    import("@/export/compile/fileName"),
  ]);
  const bytes = await compileDocx(
    beatDocxOptions({
      title: o.title,
      html: o.html,
      style: o.style,
      words: o.words,
      slotIdx: o.at.slotIdx,
      stackIdx: o.at.stackIdx,
      meta: emptyCompileMeta(),
    }),
  );
  return saveBeatBinary(bytes, safeCompileFilename(o.title || "Untitled beat", "docx"));
}
