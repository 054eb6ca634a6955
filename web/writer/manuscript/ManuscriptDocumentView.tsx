"use client";
// The active board's manuscript as one document: every chapter's beats in reading order, read in
// Review or changed in Edit, with an index, find and replace, spelling and its own exports.
// Every edit goes back to the board's beat texts through the setters it is given.
import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from "react";
import { styleClass, type WritingStyle } from "@/writer/format/writingStyles";
import { writerCss } from "@/writer/editor/writerCss";
import { useSpellMarks } from "@/writer/spelling/useSpellMarks";
import {
  beatListKey,
  manuscriptBeats,
  type BeatVisible,
  type ManuscriptBeat,
  type ManuscriptSource,
} from "./beatList";
import { useBeatStore } from "./useBeatStore";
import { BeatBlockView } from "./BeatBlockView";
import { useFindReplace } from "./useFindReplace";
import { FindBar } from "./FindBar";
import { manuscriptMarkdown, manuscriptOpml, type ExportText } from "./manuscriptExports";
import { ManuscriptIndex } from "./ManuscriptIndex";
import { ManuscriptToolbar, type DocMode } from "./ManuscriptToolbar";
import { columnWidths } from "./viewLayout";
import { ManuscriptSidePanel, type NoteViewOps, type SceneInfo } from "./ManuscriptSidePanel";
import { MARKER_DARK, MARKER_REVEAL_NOTE, MARKER_REVEAL_STEM } from "@/writer/format/markers";
import { noteViewOps } from "./noteViewOps";
import { SELECTION_CSS, useBeatTagging, type BeatTagTools } from "./useBeatTagging";

export type { BeatTagTools, NoteViewOps, SceneInfo };

export const EMPTY_HEADING = "Nothing to read yet";
export const EMPTY_TEXT =
  "There are no chapters here yet. Set them up by labelling them in Develop or build them in Chapters before this step, then come back and write.";
export const NO_BEATS_TEXT =
  "No beats found. Add scene notes in Chapters to populate the manuscript.";

export interface ManuscriptDocumentViewProps extends ManuscriptSource {
  plannerName: string;
  targetWordCount: number | null;
  setSlotNotes: (slot: number, text: string) => void;
  setStackNotes: (slot: number, stack: number, text: string) => void;
  beatStyleOf: (slot: number, stack: number | null) => WritingStyle;
  onClose: () => void;
  onCompile?: () => void;
  onCompileReview?: () => void;
  filterActive?: boolean;
  isBeatVisible?: BeatVisible;
  onOpenFilter?: () => void;
  onSprint?: () => void;
  sprintBar?: ReactNode;
  /** Before "Replace all" changes anything: one undo step. */
  onBeforeReplaceAll?: () => void;
  onSaveExport: (file: ExportText) => void;
  initialMode: DocMode;
  onModeChange: (m: DocMode) => void;
  fontSize: number;
  lineSpacing: number;
  onLayoutChange: (fontSize: number, lineSpacing: number) => void;
  startDark: boolean;
  sceneInfo?: SceneInfo;
  /** What tagging in Edit mode offers for a beat; without it a right-click does not tag. */
  tagTools?: (beat: ManuscriptBeat) => BeatTagTools;
  /** A click on a tagged-text marker, in either mode. */
  onMarkerClick?: (marker: HTMLElement, beat: ManuscriptBeat) => void;
  /** While a pop-up of the page stands over the view, Escape does not close it underneath. */
  suppressEscape?: boolean;
}

export function ManuscriptDocumentView(p: ManuscriptDocumentViewProps) {
  const pRef = useRef(p);
  pRef.current = p;
  const [mode, setModeState] = useState<DocMode>(p.initialMode);
  const [dark, setDark] = useState(p.startDark);
  const [titles, setTitles] = useState(false);
  const [focus, setFocus] = useState(false);
  const [typewriter, setTypewriter] = useState(false);
  const [panelOpen, setPanelOpen] = useState(false);
  const [current, setCurrent] = useState(0);
  const [viewW, setViewW] = useState<number | null>(null);
  const edit = mode === "edit";

  const beats = useMemo(() => manuscriptBeats(p, p.isBeatVisible), [p]);
  const beatsRef = useRef(beats);
  beatsRef.current = beats;
  const listKey = beatListKey(beats);

  const store = useBeatStore({
    beats,
    listKey,
    setSlotNotes: (slot, text) => pRef.current.setSlotNotes(slot, text),
    setStackNotes: (slot, k, text) => pRef.current.setStackNotes(slot, k, text),
    onOutsideText: () => {
      spell.schedule();
      clearHits();
    },
  });
  const { blocks, roots, words, version, setRoot, storeBeat, storeNow, storePending } = store;
  useLayoutEffect(() => {
    setCurrent((c) => Math.min(c, Math.max(0, beatsRef.current.length - 1)));
  }, [listKey]);

  const close = useCallback(() => {
    storePending();
    pRef.current.onClose();
  }, [storePending]);

  const setMode = (m: DocMode) => {
    if (m === "review") {
      storePending();
      tagging.close();
    }
    setModeState(m);
    pRef.current.onModeChange(m);
  };

  const spell = useSpellMarks(
    () => roots.current.filter((r): r is HTMLDivElement => !!r),
    edit,
    (node) => {
      const i = roots.current.findIndex((r) => r?.contains(node));
      if (i >= 0) onInput(i);
    },
    dark,
  );

  const scrollRef = useRef<HTMLDivElement>(null);
  const onInput = (i: number) => {
    store.touch(i);
    spell.schedule();
    clearHits();
    if (typewriter) centreBeat(i);
  };
  const centreBeat = (i: number) => {
    const el = roots.current[i];
    const sc = scrollRef.current;
    if (!el || !sc) return;
    const box = el.getBoundingClientRect();
    const col = sc.getBoundingClientRect();
    const off = box.top + box.height / 2 - (col.top + col.height / 2);
    if (Math.abs(off) > 40) sc.scrollTop += off;
  };

  // Find and replace.
  const [findOpen, setFindOpen] = useState(false);
  const findOpenRef = useRef(findOpen);
  findOpenRef.current = findOpen;
  const finder = useFindReplace({
    roots,
    scrollRef,
    edit,
    onInput: (i) => onInput(i),
    storeReplaced: (changed) => {
      changed.forEach((c, i) => c && store.markDirty(i));
      // The undo step holds the text from before any replaced beat is stored.
      pRef.current.onBeforeReplaceAll?.();
      changed.forEach((c, i) => c && storeBeat(i));
    },
  });
  const clearHits = finder.clear;

  // Keys: Escape closes the view when the find bar is closed; Ctrl+F opens or closes the bar.
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "f") {
        e.preventDefault();
        setFindOpen((o) => !o);
      } else if (
        e.key === "Escape" &&
        !e.defaultPrevented &&
        !findOpenRef.current &&
        !pRef.current.suppressEscape
      )
        close();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [close]);

  // The current beat: the last whose top lies above 15 % of the text column.
  const onScroll = () => {
    const sc = scrollRef.current;
    if (!sc) return;
    const line = sc.getBoundingClientRect().top + sc.clientHeight * 0.15;
    let at = 0;
    roots.current.forEach((r, i) => {
      if (r && r.getBoundingClientRect().top <= line) at = i;
    });
    setCurrent(at);
  };
  const jumpTo = (i: number) => {
    const el = roots.current[i];
    const sc = scrollRef.current;
    if (el && sc)
      sc.scrollTop += el.getBoundingClientRect().top - sc.getBoundingClientRect().top - 60;
    setCurrent(i);
  };

  const frameRef = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const el = frameRef.current;
    if (!el) return;
    const measure = () => setViewW(el.clientWidth || null);
    measure();
    const ro = typeof ResizeObserver !== "undefined" ? new ResizeObserver(measure) : null;
    ro?.observe(el);
    return () => ro?.disconnect();
  }, []);

  // In focus mode the toolbar hides; it shows for 3 s when the pointer nears the top.
  const [barShown, setBarShown] = useState(true);
  const barTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const barHovered = useRef(false);
  useEffect(() => {
    setBarShown(!focus);
    return () => clearTimeout(barTimer.current);
  }, [focus]);
  const onMove = (e: React.MouseEvent) => {
    if (!focus || e.clientY > (edit ? 120 : 80)) return;
    setBarShown(true);
    hideBarLater();
  };
  function hideBarLater() {
    clearTimeout(barTimer.current);
    if (barHovered.current) return;
    barTimer.current = setTimeout(() => setBarShown(false), 3000);
  }

  const tagging = useBeatTagging({
    root: (i) => roots.current[i] ?? null,
    beat: (i) => store.loadedFor.current[i],
    tools: p.tagTools,
    onChanged: (i) => storeNow(i),
    onCaptured: () => setPanelOpen(true),
  });
  // A marker or a selection is tagging's; a plain word is spelling's.
  const onContextMenu = (i: number, e: React.MouseEvent) => {
    if (!edit) return;
    if (tagging.onContextMenu(i, e)) e.preventDefault();
    else spell.onContextMenu(e);
  };
  const onMouseDown = (i: number, e: React.MouseEvent) => {
    if (edit) tagging.onMouseDown(i, e);
  };
  const onMarkerClick = (e: React.MouseEvent) => {
    const marker = (e.target as HTMLElement).closest?.(".beat-marker") as HTMLElement | null;
    const i = roots.current.findIndex((r) => r?.contains(e.target as Node));
    if (marker && i >= 0) {
      setPanelOpen(true);
      pRef.current.onMarkerClick?.(marker, beatsRef.current[i]);
    }
  };
  const format = (cmd: string, value?: string) => {
    document.execCommand(cmd, false, value);
    const sel = window.getSelection();
    const i = sel?.anchorNode ? roots.current.findIndex((r) => r?.contains(sel.anchorNode)) : -1;
    if (i >= 0) onInput(i);
  };

  // The notes section reaches the text through these.
  const noteOps = noteViewOps({
    beats,
    roots,
    scroller: scrollRef,
    frame: frameRef,
    setCurrent,
    storePending,
  });

  const panelShown = panelOpen && !!p.sceneInfo && !focus;
  const widths = columnWidths(viewW, panelShown);
  const reveal = edit && panelShown ? p.sceneInfo?.reveal : undefined;
  const revealClass = reveal
    ? `${reveal.markers === "stems" ? MARKER_REVEAL_STEM : MARKER_REVEAL_NOTE}${dark ? ` ${MARKER_DARK}` : ""}`
    : undefined;
  const page = dark
    ? { background: "#16161d", color: "#d4d4dc" }
    : { background: "#fbfaf7", color: "#1f2937" };
  const beatStyle = {
    fontFamily: "Georgia, serif",
    fontSize: p.fontSize,
    lineHeight: p.lineSpacing,
    outline: "none",
  };
  const noChapters = p.allChapterNamesOrdered.length === 0;

  return (
    <div
      ref={frameRef}
      role="region"
      aria-label="Manuscript"
      data-testid="manuscript-view"
      onMouseMove={onMove}
      style={{
        position: "fixed",
        inset: 0,
        top: 28,
        zIndex: 900,
        display: "flex",
        flexDirection: "column",
        ...page,
      }}
    >
      <style>{writerCss() + SELECTION_CSS + (reveal?.css ?? "")}</style>
      {(!focus || barShown) && (
        <div
          onMouseEnter={() => {
            barHovered.current = true;
            clearTimeout(barTimer.current);
          }}
          onMouseLeave={() => {
            barHovered.current = false;
            if (focus) hideBarLater();
          }}
        >
          <ManuscriptToolbar
            mode={mode}
            onMode={setMode}
            dark={dark}
            onDark={() => setDark(!dark)}
            titles={titles}
            onTitles={() => setTitles(!titles)}
            focus={focus}
            onFocus={() => setFocus(!focus)}
            fontSize={p.fontSize}
            lineSpacing={p.lineSpacing}
            onFontSize={(v) => p.onLayoutChange(v, p.lineSpacing)}
            onLineSpacing={(v) => p.onLayoutChange(p.fontSize, v)}
            findOpen={findOpen}
            onFind={() => setFindOpen(!findOpen)}
            typewriter={typewriter}
            onTypewriter={() => setTypewriter(!typewriter)}
            onSceneInfo={p.sceneInfo ? () => setPanelOpen(!panelOpen) : undefined}
            sceneInfoOpen={panelOpen}
            onOpenFilter={p.onOpenFilter}
            filterActive={!!p.filterActive}
            onSprint={p.onSprint}
            onCompile={p.onCompile}
            onCompileReview={p.onCompileReview}
            onOpml={() => p.onSaveExport(manuscriptOpml(p.plannerName, beats))}
            onMarkdown={() => p.onSaveExport(manuscriptMarkdown(p.plannerName, beats, titles))}
            onFormat={format}
            onClose={close}
          />
          {p.sprintBar}
          {findOpen && (
            <FindBar
              edit={edit}
              find={finder.find}
              replace={finder.replace}
              count={finder.hits.length}
              current={finder.hitAt}
              searched={finder.searched}
              onFindText={finder.setFind}
              onReplaceText={finder.setReplace}
              onSearch={finder.search}
              onStep={finder.step}
              onReplace={finder.replaceOne}
              onReplaceAll={finder.replaceAll}
              onClose={() => setFindOpen(false)}
            />
          )}
        </div>
      )}
      {noChapters ? (
        <div style={{ margin: "auto", textAlign: "center", maxWidth: 460 }}>
          <div aria-hidden style={{ fontSize: 40 }}>
            📄
          </div>
          <h2>{EMPTY_HEADING}</h2>
          <p style={{ opacity: 0.75 }}>{EMPTY_TEXT}</p>
          <button onClick={close}>Back</button>
        </div>
      ) : (
        <div style={{ flex: 1, display: "flex", minHeight: 0 }}>
          {!focus && (
            <ManuscriptIndex
              boardName={p.plannerName}
              beats={beats}
              words={words}
              target={p.targetWordCount}
              current={current}
              filterActive={!!p.filterActive}
              chapters={p.allChapterNamesOrdered}
              width={widths.index}
              dark={dark}
              onPick={jumpTo}
            />
          )}
          <div
            ref={scrollRef}
            onScroll={onScroll}
            data-testid="doc-text"
            className={revealClass}
            style={{ flex: 1, overflowY: "auto", padding: "32px 40px" }}
          >
            <div style={{ maxWidth: 720, margin: "0 auto" }}>
              {!beats.length && <p style={{ opacity: 0.7 }}>{NO_BEATS_TEXT}</p>}
              {beats.map((b, i) => {
                const next = beats[i + 1];
                const sameChapterNext = !!next && next.chapter === b.chapter;
                return (
                  <section key={b.id} data-beat-key={b.id}>
                    {(i === 0 || beats[i - 1].chapter !== b.chapter) && (
                      <h2
                        style={{
                          textAlign: "center",
                          fontFamily: "Georgia, serif",
                          fontSize: Math.round(1.35 * p.fontSize),
                          margin: "1.6em 0 1em",
                        }}
                      >
                        {b.chapter}
                      </h2>
                    )}
                    {b.pov && (
                      <div style={{ fontSize: 11, opacity: 0.6, letterSpacing: "0.08em" }}>
                        POV <b>{b.pov}</b>
                      </div>
                    )}
                    <BeatBlockView
                      index={i}
                      html={blocks.current[i]?.html ?? ""}
                      version={version}
                      editable={edit}
                      className={`bw-editor doc-beat ${styleClass(p.beatStyleOf(b.slot, b.stack))}`}
                      style={beatStyle}
                      setRoot={setRoot}
                      onInput={onInput}
                      onContextMenu={onContextMenu}
                      onMouseDown={onMouseDown}
                      onMarkerClick={onMarkerClick}
                    />
                    {sameChapterNext && focus && (
                      <div style={{ textAlign: "center", opacity: 0.5, margin: "1.2em 0" }}>
                        * * *
                      </div>
                    )}
                    {sameChapterNext && !focus && titles && (
                      <div
                        data-testid="doc-divider"
                        style={{
                          display: "flex",
                          alignItems: "center",
                          gap: 8,
                          margin: "1.2em 0",
                          fontSize: 11,
                          opacity: 0.55,
                        }}
                      >
                        <span style={{ flex: 1, borderTop: "1px solid currentColor" }} />
                        {b.title}
                        <span style={{ flex: 1, borderTop: "1px solid currentColor" }} />
                      </div>
                    )}
                  </section>
                );
              })}
            </div>
          </div>
          {panelShown && p.sceneInfo && (
            <ManuscriptSidePanel
              width={widths.panel}
              info={p.sceneInfo}
              beat={beats[current] ?? beats[0] ?? null}
              ops={noteOps}
            />
          )}
        </div>
      )}
      {spell.popup}
      {edit && tagging.popup}
    </div>
  );
}
