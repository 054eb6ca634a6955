"use client";
// "Compile Manuscript": choose the beats, design the matter pages and cover, set the formatting
// and the draft notice, pick an output and compile the active board.
import { useEffect, useMemo, useRef, useState } from "react";
import type { GapExportMode } from "@/writer/format";
import {
  buildBoardOrder,
  buildChapters,
  compiledChapters,
  excludedTracks,
  findOpenGaps,
  totalCompiledWords,
} from "../gather";
import { emptyCompileMeta, migrateMatterPages } from "../matter";
import type { BeatMint, ExportSnapshot } from "../snapshots";
import type { CompileMeta, CompileSource, MatterPage } from "../types";
import { CompileFooterBar } from "./CompileFooter";
import { ContentsTab, type Structure } from "./ContentsTab";
import { DialogHeader, type Tab } from "./DialogHeader";
import { compressCoverImage } from "./coverImage";
import { toneOf } from "./dialogStyles";
import { FormattingTab, type NoticeState } from "./FormattingTab";
import { MatterTab } from "./MatterTab";
import {
  runCompile,
  type CompileIO,
  type CompileOutput,
  type CompileResult,
  type PrepareAnswer,
} from "./runCompile";

export interface PublishingDefaults {
  author: string;
  copyrightLine: string;
  contact: string;
}

export interface CompileManuscriptDialogProps {
  plannerName: string;
  plannerId: string;
  source: CompileSource;
  meta: CompileMeta | null;
  onMetaChange(meta: CompileMeta): void;
  beatStageOf(slot: number, stack: number | null): string | null | undefined;
  onPrepareExport(mints: BeatMint[], snapshot: ExportSnapshot): Promise<PrepareAnswer>;
  onDropSnapshot?(exportId: string): void;
  onKeepSnapshot?(exportId: string): void;
  onClose(): void;
  purpose?: "manuscript" | "review";
  canPersist?: boolean;
  onSaveProject?(): void;
  publishing: PublishingDefaults;
  io: CompileIO;
  loadCover(boardId: string): Promise<string | null>;
  saveCover(boardId: string, dataUrl: string): Promise<void>;
  compressCover?(file: File): Promise<string>;
  isDark?: boolean;
}

/** The stored record with the settings' defaults and its pages resolved, when that changes it. */
function openingMeta(meta: CompileMeta | null, pub: PublishingDefaults): CompileMeta | null {
  const m = meta ?? emptyCompileMeta();
  const next = { ...m };
  if (!m.author.trim() && pub.author.trim()) next.author = pub.author.trim();
  if (!m.contact.trim() && pub.contact.trim()) next.contact = pub.contact;
  if (!Array.isArray(m.pages)) next.pages = migrateMatterPages(m);
  const changed = next.author !== m.author || next.contact !== m.contact || next.pages !== m.pages;
  return changed ? next : null;
}

export function CompileManuscriptDialog(props: CompileManuscriptDialogProps) {
  const purpose = props.purpose ?? "manuscript";
  const review = purpose === "review";
  const tone = toneOf(!!props.isDark);
  const src = props.source;
  const style = src.boardStyle;
  const hasChapters = src.allChapterNamesOrdered.length > 0;

  const [meta, setMetaState] = useState<CompileMeta>(() => {
    const fixed = openingMeta(props.meta, props.publishing);
    return fixed ?? props.meta ?? emptyCompileMeta();
  });
  // Defaults and migrated pages are stored once, on opening.
  useEffect(() => {
    const fixed = openingMeta(props.meta, props.publishing);
    if (fixed) props.onMetaChange(fixed);
  }, []);
  const onMeta = (patch: Partial<CompileMeta>) => {
    const next = { ...meta, ...patch };
    setMetaState(next);
    props.onMetaChange(next);
  };
  const pages: MatterPage[] = meta.pages ?? [];

  const [structure, setStructure] = useState<Structure>(hasChapters ? "chapters" : "board");
  const [title, setTitle] = useState(props.plannerName);
  const [deselected, setDeselected] = useState<ReadonlySet<string>>(new Set());
  const [output, setOutput] = useState<CompileOutput>("docx");
  const [orientation, setOrientation] = useState<"portrait" | "landscape">(
    style === "plain" ? "landscape" : "portrait",
  );
  const [doneNotes, setDoneNotes] = useState(false);
  const [cover, setCover] = useState<string | null>(null);
  const [coverError, setCoverError] = useState<string | null>(null);
  const [tab, setTab] = useState<Tab>("contents");
  const [notice, setNotice] = useState<NoticeState>({
    on: false,
    draft: true,
    name: "",
    email: "",
  });
  const [selectedPage, setSelectedPage] = useState<string | null>(null);
  const [gapMode, setGapMode] = useState<GapExportMode>("marker");
  const [armed, setArmed] = useState(false);
  const [result, setResult] = useState<CompileResult>(null);
  const [compiling, setCompiling] = useState(false);
  const readEditor = useRef<(() => string) | null>(null);

  // The stored cover of this board; an answer after closing is dropped.
  useEffect(() => {
    let live = true;
    setCover(null);
    void props.loadCover(props.plannerId).then((c) => {
      if (live) setCover(c);
    });
    return () => {
      live = false;
    };
  }, [props.plannerId]);

  const effectiveOutput: CompileOutput = review ? "docx" : output;
  const gathered = useMemo(
    () =>
      structure === "chapters" && hasChapters
        ? buildChapters(src, gapMode)
        : [buildBoardOrder(src, gapMode)],
    [src, structure, hasChapters, gapMode],
  );
  const compiled = useMemo(() => compiledChapters(gathered, deselected), [gathered, deselected]);
  const gaps = useMemo(() => findOpenGaps(compiled), [compiled]);
  const gapTotal = gaps.reduce((n, g) => n + g.count, 0);
  const words = totalCompiledWords(compiled);
  const beats = compiled.reduce((n, c) => n + c.beats.length, 0);
  const excluded = useMemo(() => excludedTracks(src, style), [src, style]);

  useEffect(() => setArmed(false), [gapTotal]);
  useEffect(
    () => setResult(null),
    [output, notice.on, notice.draft, title, structure, gapMode, deselected],
  );

  const blocked = review && props.canPersist === false;
  const readerName = notice.name.trim() || "reader";
  const readerNote = notice.on
    ? `${notice.draft ? "Draft copy" : "Named copy"} for ${readerName}`
    : null;

  const storeEditor = () => {
    const read = readEditor.current;
    if (!read || !selectedPage) return pages;
    const html = read();
    const next = pages.map((p) => (p.id === selectedPage && p.html !== html ? { ...p, html } : p));
    if (next.some((p, i) => p !== pages[i])) onMeta({ pages: next });
    return next;
  };

  const compile = async () => {
    if (beats === 0 || compiling || blocked) return;
    if (gapTotal > 0 && !armed) return setArmed(true);
    setCompiling(true);
    try {
      const outcome = await runCompile(
        {
          output: effectiveOutput,
          purpose,
          title: title.trim() || props.plannerName,
          meta: { ...meta, pages: storeEditor() },
          style,
          chapters: compiled,
          watermark: notice.on
            ? { name: notice.name, email: notice.email, draft: notice.draft }
            : null,
          gapMode,
          cover,
          orientation,
          includeDone: doneNotes,
          boardId: props.plannerId,
          source: src,
          beatStageOf: props.beatStageOf,
          onPrepareExport: props.onPrepareExport,
          onDropSnapshot: props.onDropSnapshot,
          onKeepSnapshot: props.onKeepSnapshot,
        },
        props.io,
      );
      if (outcome.close) props.onClose();
      else setResult(outcome.result);
    } catch (err) {
      setResult({ kind: "failed", reason: err instanceof Error ? err.message : String(err) });
    } finally {
      setCompiling(false);
    }
  };

  const onCoverFile = async (file: File) => {
    try {
      const url = await (props.compressCover ?? compressCoverImage)(file);
      setCover(url);
      setCoverError(null);
      await props.saveCover(props.plannerId, url);
    } catch (err) {
      setCoverError((err instanceof Error && err.message) || "Could not read that image.");
    }
  };

  return (
    <div
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) props.onClose();
      }}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 9000,
        background: "rgba(15, 23, 42, 0.55)",
        backdropFilter: "blur(3px)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="Compile Manuscript"
        style={{
          width: "min(680px, 94vw)",
          maxHeight: "88vh",
          background: tone.bg,
          color: tone.fg,
          borderRadius: 14,
          display: "flex",
          flexDirection: "column",
          boxShadow: "0 20px 60px rgba(0,0,0,.35)",
          fontFamily: "Inter, system-ui, sans-serif",
          fontSize: 14,
        }}
      >
        <DialogHeader
          tone={tone}
          boardName={props.plannerName}
          onClose={props.onClose}
          tab={tab}
          onTab={(id) => {
            storeEditor();
            setTab(id);
          }}
        />
        <div style={{ overflow: "auto", padding: "8px 18px 12px", flex: 1 }}>
          {tab === "contents" && (
            <ContentsTab
              tone={tone}
              style={style}
              excluded={excluded}
              hasChapters={hasChapters}
              structure={structure}
              onStructure={setStructure}
              chapters={gathered}
              headingStyle={meta.headingStyle}
              deselected={deselected}
              onToggle={(keys, include) =>
                setDeselected((d) => {
                  const next = new Set(d);
                  for (const k of keys) include ? next.delete(k) : next.add(k);
                  return next;
                })
              }
            />
          )}
          {tab === "matter" && (
            <MatterTab
              tone={tone}
              showCover={!review}
              cover={cover}
              coverError={coverError}
              onCoverFile={(f) => void onCoverFile(f)}
              onCoverRemove={() => {
                setCover(null);
                void props.saveCover(props.plannerId, "");
              }}
              title={title}
              titlePlaceholder={props.plannerName}
              onTitle={setTitle}
              meta={meta}
              pages={pages}
              settingsAuthor={props.publishing.author}
              copyrightLine={props.publishing.copyrightLine}
              onMeta={onMeta}
              selected={selectedPage}
              onSelect={(id) => {
                storeEditor();
                setSelectedPage(id);
              }}
              bindReader={(read) => (readEditor.current = read)}
            />
          )}
          {tab === "formatting" && (
            <FormattingTab
              tone={tone}
              style={style}
              meta={meta}
              onMeta={onMeta}
              epub={effectiveOutput === "epub"}
              notice={notice}
              onNotice={(patch) => setNotice((n) => ({ ...n, ...patch }))}
            />
          )}
        </div>
        <CompileFooterBar
          tone={tone}
          review={review}
          blocked={blocked}
          onSaveProject={props.onSaveProject}
          result={result}
          gaps={gaps}
          gapTotal={gapTotal}
          gapMode={gapMode}
          onGapMode={setGapMode}
          armed={armed}
          style={style}
          output={effectiveOutput}
          onOutput={setOutput}
          orientation={orientation}
          onOrientation={setOrientation}
          doneNotes={doneNotes}
          onDoneNotes={setDoneNotes}
          words={words}
          beats={beats}
          readerNote={readerNote}
          noCover={effectiveOutput === "epub" && !cover}
          compiling={compiling}
          onCompile={() => void compile()}
          onDone={() => {
            setResult(null);
            props.onClose();
          }}
        />
      </div>
    </div>
  );
}
