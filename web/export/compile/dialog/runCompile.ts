// One press of Compile: the Word export sequence, the writer of the chosen output and the
// hand-over of its file; what the dialog shows afterwards.
import type { SaveOutcome } from "@/project/bridge/desktopBridge";
import type { GapExportMode } from "@/writer/format";
import { isScriptLike, type WritingStyle } from "@/writer/format";
import { buildAnnotatedManuscriptHtml } from "../annotated";
import { compileDocx } from "../docx";
import { compileEpub } from "../epub";
import { safeCompileFilename } from "../fileName";
import { compileFdx, compileFountain, compileTxt } from "../script";
import {
  buildExportSnapshot,
  ensureBeatIds,
  mintExportId,
  type BeatMint,
  type ExportSnapshot,
} from "../snapshots";
import type {
  CompileChapter,
  CompileMeta,
  CompileOptions,
  CompileSource,
  Watermark,
} from "../types";

export type CompileOutput = "docx" | "epub" | "fdx" | "fountain" | "txt" | "annotated";
export type PrepareAnswer = "saved" | "failed" | "no-target";

/** What the dialog shows after a compile; null shows nothing. */
export type CompileResult =
  | { kind: "saved"; beats: number }
  | { kind: "unsaved" }
  | { kind: "failed"; reason: string }
  | null;

export interface CompileIO {
  save(data: Uint8Array | string, fileName: string): Promise<SaveOutcome>;
  /** True once the page was handed to the system's viewer. */
  print(html: string): Promise<boolean>;
}

export interface CompileRequest {
  output: CompileOutput;
  purpose: "manuscript" | "review";
  title: string;
  meta: CompileMeta;
  style: WritingStyle;
  chapters: CompileChapter[];
  watermark: Watermark | null;
  gapMode: GapExportMode;
  cover: string | null;
  orientation: "portrait" | "landscape";
  includeDone: boolean;
  boardId: string;
  source: CompileSource;
  beatStageOf(slot: number, stack: number | null): string | null | undefined;
  onPrepareExport(mints: BeatMint[], snapshot: ExportSnapshot): Promise<PrepareAnswer>;
  /** The snapshot's document was not written with anchors: take it out again. */
  onDropSnapshot?(exportId: string): void;
  onKeepSnapshot?(exportId: string): void;
}

export const SCRIPT_CAVEAT =
  "Margins reduce the page area: do not time this copy. Use the Final Draft export for page count.";

const EXT: Record<Exclude<CompileOutput, "annotated">, string> = {
  docx: "docx",
  epub: "epub",
  fdx: "fdx",
  fountain: "fountain",
  txt: "txt",
};

const failed = (o: SaveOutcome): CompileResult =>
  o.status === "failed"
    ? { kind: "failed", reason: o.reason || "The file could not be written." }
    : null;

/** Runs the compile; `close` says whether the dialog closes afterwards. */
export async function runCompile(
  r: CompileRequest,
  io: CompileIO,
): Promise<{ result: CompileResult; close: boolean }> {
  const base: CompileOptions = {
    title: r.title,
    meta: r.meta,
    writingStyle: r.style,
    chapters: r.chapters,
    watermark: r.watermark,
    gapMode: r.gapMode,
  };
  if (r.output === "docx") return runWord(r, base, io);
  if (r.output === "annotated") {
    const opened = await io.print(
      buildAnnotatedManuscriptHtml({
        title: r.title,
        author: r.meta.author,
        chapters: r.chapters,
        orientation: r.orientation,
        includeDone: r.includeDone,
        boardId: r.boardId,
        writingStyle: r.style,
        notes: r.source.stickyNotes ?? [],
        questions: r.source.storyQuestions ?? [],
        plants: r.source.plantPayoffs ?? [],
        knowledge: r.source.knowledgeItems ?? [],
        pageCountCaveat: isScriptLike(r.style) ? SCRIPT_CAVEAT : null,
      }),
    );
    return opened
      ? { result: null, close: true }
      : {
          result: {
            kind: "failed",
            reason: "The annotated copy could not be opened for printing.",
          },
          close: false,
        };
  }
  const data =
    r.output === "epub"
      ? await compileEpub(base, r.cover)
      : r.output === "fdx"
        ? compileFdx(base)
        : r.output === "fountain"
          ? compileFountain(base)
          : compileTxt(base);
  const outcome = await io.save(data, safeCompileFilename(r.title, EXT[r.output]));
  return { result: failed(outcome), close: outcome.status !== "failed" };
}

async function runWord(
  r: CompileRequest,
  base: CompileOptions,
  io: CompileIO,
): Promise<{ result: CompileResult; close: boolean }> {
  const { chapters, mints } = ensureBeatIds(r.chapters);
  const exportId = mintExportId();
  const snapshot = buildExportSnapshot(
    chapters,
    (slot, stack) => r.beatStageOf(slot, stack) ?? "draft1",
    r.title,
    exportId,
    new Date(),
    r.gapMode,
  );
  const answer = await r.onPrepareExport(mints, snapshot);
  const saved = answer === "saved";
  if (!saved) r.onDropSnapshot?.(exportId);
  if (r.purpose === "review" && !saved) return { result: { kind: "unsaved" }, close: false };
  let outcome: SaveOutcome;
  try {
    const bytes = await compileDocx({
      ...base,
      chapters,
      anchors: saved,
      exportId: saved ? exportId : null,
    });
    outcome = await io.save(bytes, safeCompileFilename(r.title, "docx"));
  } catch (err) {
    outcome = { status: "failed", reason: err instanceof Error ? err.message : String(err) };
  }
  if (outcome.status !== "written") {
    if (saved) r.onDropSnapshot?.(exportId);
    return { result: failed(outcome), close: false };
  }
  if (saved) r.onKeepSnapshot?.(exportId);
  return {
    result: saved ? { kind: "saved", beats: snapshot.beats.length } : { kind: "unsaved" },
    close: false,
  };
}
