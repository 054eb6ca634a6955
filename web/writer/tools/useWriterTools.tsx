"use client";
// The beat writer's revising and tagging tools gathered in one place: the writer hands over its
// editor, input pipeline and state, and places the pieces this returns in its rows and layers.
import { useEffect, useRef, useState, type CSSProperties, type ReactNode } from "react";
import {
  beatMarkerOverrideCss,
  MARKER_REVEAL_ALL,
  MARKER_REVEAL_NOTE,
  MARKER_REVEAL_STEM,
  type MarkerType,
} from "@/writer/format/markers";
import { noteToEditorHtml } from "@/writer/format/sanitize";
import { GROUP_LABEL, type WritingStyle } from "@/writer/format/writingStyles";
import type { WritingSettings } from "@/project/settingsSchema";
import { updateSettings } from "@/project/settingsStore";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import type { ToolId } from "@/writer/editor/writerLayout";
import { FindBar, findCss } from "./FindBar";
import { ChangesView } from "./ChangesView";
import { MicroRevision } from "./MicroRevision";
import { SensesRow } from "./SensesRow";
import { WritingSettingsDialog } from "./WritingSettingsDialog";
import { ExportMenu, type ExportKind } from "./ExportMenu";
import { TagSelectionPopup } from "./TagSelectionPopup";
import { useGapCapture } from "./useGapCapture";
import { isCommand } from "@/writer/editor/writingKeys";
import { runBeatExport } from "./runBeatExport";
import { BeatMetadataRow } from "./BeatMetadataRow";
import { CharacterChips, CollapsedDetails, SuggestionsRow } from "./HeaderDetails";
import { CHAR_HI, highlightNames, unwrapAll } from "./highlights";
import { rangeInOneBlock, unwrapMarker, wrapInMarker, type MarkerItem } from "./editorRanges";
import { sceneSuggestions, type SceneSuggestions } from "./suggestions";
import type { WriterNote, WriterToolProps } from "./toolProps";
import { liveNoteOps, noteAtClick } from "./liveNoteOps";

export interface WriterToolHost {
  request: BeatWriterRequest | null;
  /** Changes whenever another beat opens. */
  beatKey: string | null;
  editor: () => HTMLDivElement | null;
  afterInput: () => void;
  currentClean: () => string;
  baseline: () => string;
  words: number;
  statsTick: number;
  title: string;
  style: WritingStyle;
  dark: boolean;
  page: string;
  surfaceLabel: string;
  textColor: string;
  fontCss: CSSProperties;
  toolBtn: (on?: boolean) => CSSProperties;
  showToast: (text: string) => void;
  settings: WritingSettings;
  props: WriterToolProps;
  /** The notes panel's open tab: its markers are drawn while it is open. */
  notesTab?: "notes" | "stems" | null;
  /** The notes panel hides done notes, so their markers go quiet too. */
  hideDone?: boolean;
  /** Opens the notes panel on that tab and brings the note into view. */
  openNote?: (id: string, tab: "notes" | "stems") => void;
}

export interface WriterTool {
  id: ToolId;
  el: ReactNode;
  menu?: string;
  group: "Revise" | "Annotate" | "Writing";
}

const MICRO_BG: Record<string, string> = {
  Light: "#f5f5f2",
  Sepia: "#f0e6d0",
  Dark: "rgb(12,12,18)",
  Warm: "#0e0b06",
};
const SEL_HI = "qx-selection";

const countTags = (html: string) =>
  (html.match(/class="[^"]*\b(beat-marker|bw-gap)\b/g) ?? []).length;

type TagState = {
  x: number;
  y: number;
  mode: "tag" | "untag";
  text: string;
  iid: string | null;
  range: Range | null;
};

function paintSelection(r: Range | null) {
  const hl = (globalThis as { CSS?: { highlights?: Map<string, unknown> } }).CSS?.highlights;
  const H = (globalThis as { Highlight?: new (...r: Range[]) => unknown }).Highlight;
  if (!hl || !H) return;
  if (r) hl.set(SEL_HI, new H(r));
  else hl.delete(SEL_HI);
}

export function useWriterTools(h: WriterToolHost) {
  const { request: req, props: tp } = h;
  const [find, setFind] = useState(false);
  const [changes, setChanges] = useState<{ base: string; now: string } | null>(null);
  const [charHi, setCharHi] = useState(false);
  const [exportOpen, setExportOpen] = useState(false);
  const [micro, setMicro] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [tagsMode, setTagsMode] = useState(false);
  const [tagCount, setTagCount] = useState(0);
  const [tag, setTag] = useState<TagState | null>(null);
  const [meta, setMeta] = useState({
    act: null as string | null,
    chapter: null as string | null,
    location: null as string | null,
    chars: [] as string[],
  });
  const [sugg, setSugg] = useState<SceneSuggestions>({ chars: [], locs: [] });
  const dismissed = useRef(new Set<string>());
  const hadSelection = useRef(false);
  const notesRef = useRef<WriterNote[]>(tp.stickyNotes ?? []);
  notesRef.current = tp.stickyNotes ?? [];

  // A new beat: tools that read one beat's text close, copies of its details are taken.
  useEffect(() => {
    if (!h.beatKey || !req) return;
    setFind(false);
    setChanges(null);
    setCharHi(false);
    setMicro(false);
    setTag(null);
    gaps.reset();
    setMeta({
      act: req.actLabel ?? null,
      chapter: req.chapterTag ?? null,
      location: req.location ?? null,
      chars: req.chars ?? [],
    });
    dismissed.current = new Set();
    setSugg({ chars: [], locs: [] });
    setTagCount(countTags(h.editor()?.innerHTML ?? ""));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [h.beatKey]);

  // Suggestions follow the text a little after it changes.
  useEffect(() => {
    if (!req) return;
    const t = setTimeout(() => {
      const ed = h.editor();
      setSugg(
        sceneSuggestions({
          text: `${h.title} ${req.synopsis ?? ""} ${ed?.innerText ?? ed?.textContent ?? ""}`,
          knownChars: tp.allChars ?? req.allChars ?? [],
          beatChars: meta.chars,
          knownLocations: tp.allLocationNames ?? req.allLocationNames ?? [],
          location: meta.location,
          dismissed: dismissed.current,
          canChars: !!req.onCharsChange,
          canLocation: !!req.onLocationChange,
        }),
      );
    }, 600);
    return () => clearTimeout(t);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [h.beatKey, h.statsTick, h.title, meta.chars, meta.location]);

  const ed = h.editor;
  const at = {
    slotIdx: typeof req?.slotIdx === "number" ? req.slotIdx : null,
    stackIdx: typeof req?.stackIdx === "number" ? req.stackIdx : null,
  };

  const gaps = useGapCapture({
    editor: ed,
    afterInput: h.afterInput,
    settings: h.settings,
    at,
    cardUid: req?.cardUid ?? null,
    activeBoardId: tp.activeBoardId ?? null,
    notes: () => notesRef.current,
    onNotesChange: tp.onStickyNotesChange,
  });

  const setChars = (names: string[]) => {
    setMeta((m) => ({ ...m, chars: names }));
    req?.onCharsChange?.(names);
  };

  // ---- tagging ----
  const closeTag = () => {
    paintSelection(null);
    setTag(null);
  };
  const applyMarker = (type: MarkerType, item: MarkerItem) => {
    const root = ed();
    const r = tag?.range;
    if (!root || !r) return;
    const span = wrapInMarker(root, r, type, item);
    if (!span) return;
    root.focus();
    const after = document.createRange();
    after.setStartAfter(span);
    after.collapse(true);
    const sel = window.getSelection();
    sel?.removeAllRanges();
    sel?.addRange(after);
    setTagCount((n) => n + 1);
    h.afterInput();
  };
  const removeMarker = (iid: string) => {
    const root = ed();
    if (root && unwrapMarker(root, iid)) {
      setTagCount((n) => Math.max(0, n - 1));
      h.afterInput();
    }
  };

  const onMouseDown = () => {
    const sel = window.getSelection();
    hadSelection.current = !!sel && !sel.isCollapsed && !!ed()?.contains(sel.anchorNode);
  };

  const onContextMenu = (e: React.MouseEvent) => {
    const root = ed();
    if (!root) return;
    const marker = (e.target as Element).closest?.("span.beat-marker");
    if (!marker && tp.onSpellingContextMenu && !hadSelection.current) {
      if (tp.onSpellingContextMenu(e.nativeEvent, false)) e.preventDefault();
      return;
    }
    if (marker && root.contains(marker)) {
      e.preventDefault();
      setTag({
        x: e.clientX,
        y: e.clientY,
        mode: "untag",
        text: marker.textContent ?? "",
        iid: marker.getAttribute("data-bm-iid"),
        range: null,
      });
      return;
    }
    const sel = window.getSelection();
    if (!sel || sel.isCollapsed || !sel.rangeCount || !root.contains(sel.anchorNode)) return;
    e.preventDefault();
    const range = sel.getRangeAt(0).cloneRange();
    paintSelection(range);
    setTag({
      x: e.clientX,
      y: e.clientY,
      mode: "tag",
      text: sel.toString().trim(),
      iid: null,
      range,
    });
  };

  // ---- changes, highlights, exports ----
  const toggleChanges = () =>
    setChanges((c) => (c ? null : { base: h.baseline(), now: h.currentClean() }));
  const revert = () => {
    const root = ed();
    if (root) root.innerHTML = noteToEditorHtml(h.baseline());
    setChanges(null);
    h.afterInput();
  };
  const toggleCharHi = () => {
    const root = ed();
    if (!root) return;
    if (charHi) unwrapAll(root, CHAR_HI);
    else highlightNames(root, meta.chars);
    setCharHi(!charHi);
  };

  const runExport = async (k: ExportKind) => {
    const toast = await runBeatExport(k, {
      html: h.currentClean(),
      title: h.title,
      details: {
        act: meta.act,
        chapter: meta.chapter,
        technique: req?.techName ?? null,
        chars: meta.chars,
        location: meta.location,
      },
      stackEntries: tp.stackEntries ?? [],
      editor: ed(),
      style: req?.beatStyle ?? h.style,
      words: h.words,
      at,
    });
    if (toast) h.showToast(toast);
  };

  const btn = h.toolBtn;
  const hasChars = meta.chars.length > 0;
  const tools: WriterTool[] = [
    {
      id: "find",
      group: "Revise",
      menu: "Find & Replace",
      el: (
        <button
          key="find"
          style={btn(find)}
          title="Find & Replace (Ctrl+F)"
          onClick={() => setFind((f) => !f)}
          data-testid="tool-find"
        >
          Find & Replace
        </button>
      ),
    },
    {
      id: "changes",
      group: "Revise",
      menu: changes ? "Hide diff" : "Changes",
      el: (
        <button
          key="changes"
          style={btn(!!changes)}
          title={
            changes
              ? "Hide diff — return to editing"
              : "Track Changes — shows everything you've added or removed since opening this note"
          }
          onClick={toggleChanges}
          data-testid="tool-changes"
        >
          {changes ? "Hide diff" : "Changes"}
        </button>
      ),
    },
    ...(hasChars
      ? [
          {
            id: "charhi" as ToolId,
            group: "Annotate" as const,
            menu: "Highlight characters",
            el: (
              <button
                key="charhi"
                style={btn(charHi)}
                title={
                  charHi
                    ? "Character names highlighted — click to remove"
                    : `Highlight character names in the text (${meta.chars.length} characters)`
                }
                onClick={toggleCharHi}
                data-testid="tool-charhi"
              >
                Characters
              </button>
            ),
          },
        ]
      : []),
    {
      id: "export",
      group: "Revise",
      el: (
        <span key="export" style={{ position: "relative" }}>
          <button
            style={btn(exportOpen)}
            title="Export this beat: Word, Markdown or a web page, or copy it"
            onClick={() => setExportOpen((o) => !o)}
            data-testid="tool-export"
          >
            Export
          </button>
          {exportOpen && (
            <ExportMenu
              hasStack={(tp.stackEntries?.length ?? 0) > 1}
              background={h.page}
              onPick={(k) => void runExport(k)}
              onClose={() => setExportOpen(false)}
            />
          )}
        </span>
      ),
    },
    {
      id: "microrev",
      group: "Revise",
      menu: "Micro-Revision",
      el: (
        <button
          key="microrev"
          style={btn(micro)}
          title="Micro-Revision — read sentence by sentence"
          onClick={() => setMicro(true)}
          data-testid="tool-microrev"
        >
          Micro-Revision
        </button>
      ),
    },
    {
      id: "settings",
      group: "Writing",
      menu: "Writing settings",
      el: (
        <button
          key="settings"
          style={btn(settingsOpen)}
          title="Writing settings — font, size, zoom"
          onClick={() => setSettingsOpen(true)}
          data-testid="tool-settings"
        >
          ⚙
        </button>
      ),
    },
  ];
  const active: ToolId[] = [
    ...(find ? ["find" as const] : []),
    ...(changes ? ["changes" as const] : []),
    ...(charHi ? ["charhi" as const] : []),
    ...(micro ? ["microrev" as const] : []),
    // Open from "More tools", the export menu brings its tool back into the row to hang from.
    ...(exportOpen ? ["export" as const] : []),
  ];

  /** A tool's entry in "More tools"; the export menu opens under the row. */
  const menuAction = (id: ToolId): boolean => {
    if (id === "find") setFind((f) => !f);
    else if (id === "changes") toggleChanges();
    else if (id === "charhi") toggleCharHi();
    else if (id === "microrev") setMicro(true);
    else if (id === "settings") setSettingsOpen(true);
    else if (id === "export") setExportOpen(true);
    else return false;
    return true;
  };

  /** The writing shortcuts of the tools; true when handled. */
  const shortcut = (s: string): boolean => {
    if (s === "bw_tags") setTagsMode((t) => !t);
    else if (s === "bw_microrev") setMicro(true);
    else return false;
    return true;
  };

  /** Escape closes the innermost tool first; true when one took it. */
  const onEscape = (): boolean => {
    if (tag) return (closeTag(), true);
    if (gaps.cancel()) return true;
    if (settingsOpen) return (setSettingsOpen(false), true);
    if (exportOpen) return (setExportOpen(false), true);
    if (changes) return (setChanges(null), true);
    if (find) return (setFind(false), true);
    return false;
  };

  const tagsButton = (
    <button
      key="tags"
      style={btn(tagsMode)}
      title="Story Tags — Story Questions, Motivations, Facts, Backstory and Plants tagged in this note. Right-click selected text to add."
      onClick={() => setTagsMode((t) => !t)}
      data-testid="tool-tags"
    >
      Tags{tagCount > 0 && <sup> {tagCount}</sup>}
    </button>
  );
  const hint =
    tagsMode && tagCount === 0 ? (
      <div data-testid="tags-hint" style={{ padding: "2px 16px", fontSize: 11, opacity: 0.7 }}>
        Select text in your manuscript, right-click, and save it as a Story Question, Plot Point,
        Character Motivation, or Detail.
      </div>
    ) : null;

  const header = !req ? null : h.settings.headerExpanded ? (
    <>
      <CharacterChips
        chars={meta.chars}
        known={tp.allChars ?? req.allChars ?? []}
        onChange={req.onCharsChange ? setChars : undefined}
        colors={tp.charColors}
      />
      <BeatMetadataRow
        slotIdx={req.slotIdx}
        stackIdx={req.stackIdx}
        slotDateValues={tp.slotDateValues}
        onSlotDateValueChange={tp.onSlotDateValueChange}
        stackDateValues={tp.stackDateValues}
        onStackDateValueChange={tp.onStackDateValueChange}
        actLabel={meta.act}
        onActTagChange={
          req.onActTagChange &&
          ((a) => (setMeta((m) => ({ ...m, act: a })), req.onActTagChange!(a)))
        }
        actZones={req.actZones}
        chapterTag={meta.chapter}
        onChapterTagChange={
          req.onChapterTagChange &&
          ((c) => (setMeta((m) => ({ ...m, chapter: c })), req.onChapterTagChange!(c)))
        }
        allChapterNames={req.allChapterNames}
        chapterColorMap={req.chapterColorMap}
        location={meta.location}
        onLocationChange={
          req.onLocationChange &&
          ((l) => (setMeta((m) => ({ ...m, location: l })), req.onLocationChange!(l)))
        }
        allLocationNames={tp.allLocationNames ?? req.allLocationNames}
        isDark={h.dark}
        groupLabel={GROUP_LABEL[h.style].one}
      />
      <SuggestionsRow
        s={sugg}
        onAddChar={(n) => {
          setChars([...meta.chars, n]);
          setSugg((s) => ({ ...s, chars: s.chars.filter((c) => c !== n) }));
        }}
        onSetLocation={(l) => {
          setMeta((m) => ({ ...m, location: l }));
          req.onLocationChange?.(l);
          setSugg((s) => ({ ...s, locs: [] }));
        }}
        onDismiss={() => {
          for (const c of sugg.chars) dismissed.current.add(`c:${c}`);
          for (const l of sugg.locs) dismissed.current.add(`l:${l}`);
          setSugg({ chars: [], locs: [] });
        }}
      />
    </>
  ) : (
    <CollapsedDetails
      chars={meta.chars}
      chapter={meta.chapter}
      location={meta.location}
      colors={tp.charColors}
    />
  );

  const senses = h.settings.headerExpanded ? (
    <SensesRow
      editor={ed}
      statsTick={h.statsTick}
      words={h.words}
      threshold={h.settings.sensoryThreshold}
    />
  ) : null;

  const tagRange = tag?.range;
  const rangeOk = !tagRange || (!!ed() && rangeInOneBlock(ed()!, tagRange));
  const overlays = (
    <>
      {micro && (
        <MicroRevision
          editor={ed}
          onEdited={h.afterInput}
          onClose={() => setMicro(false)}
          background={MICRO_BG[h.surfaceLabel] ?? MICRO_BG.Light}
          color={h.textColor}
          fontCss={h.fontCss}
        />
      )}
      {settingsOpen && (
        <WritingSettingsDialog
          settings={h.settings}
          onChange={(next) => updateSettings((s) => ({ ...s, writing: next }))}
          onClose={() => setSettingsOpen(false)}
        />
      )}
      {gaps.prompt}
      {tag && (
        <TagSelectionPopup
          pos={{ x: tag.x, y: tag.y }}
          mode={tag.mode}
          selectedText={tag.text}
          markerIid={tag.iid}
          rangeProblem={
            rangeOk
              ? null
              : "Tags stay within one paragraph: select text inside a single paragraph to tag it."
          }
          at={at}
          cardUid={req?.cardUid}
          activeBoardId={tp.activeBoardId}
          allChars={tp.allChars ?? req?.allChars ?? meta.chars}
          applyMarker={applyMarker}
          removeMarker={removeMarker}
          onClose={closeTag}
          markerSqs={tp.markerSqs}
          markerPlants={tp.markerPlants}
          stickyNotes={tp.stickyNotes}
          onStickyNotesChange={tp.onStickyNotesChange}
          onCreateSq={tp.onCreateSq}
          onCreatePlant={tp.onCreatePlant}
          onCreateKnowledgeItem={tp.onCreateKnowledgeItem}
          charFacts={tp.charFacts}
          charBackstory={tp.charBackstory}
          onCharFactsChange={tp.onCharFactsChange}
          onCharBackstoryChange={tp.onCharBackstoryChange}
          motivations={req?.slotMotivations}
          onMotivationsChange={req?.onMotivationsChange}
          onAfterCapture={h.openNote && ((n, area) => h.openNote!(n.id, area))}
        />
      )}
    </>
  );

  return {
    /** For the notes panel: gap and tagged-text operations on the live text. */
    noteOps: liveNoteOps({
      editor: ed,
      onEdited: h.afterInput,
      notes: () => notesRef.current,
      onNotesChange: tp.onStickyNotesChange,
      onAnchorRemoved: () => setTagCount((n) => Math.max(0, n - 1)),
    }),
    tools,
    active,
    menuAction,
    shortcut,
    onEscape,
    tagsButton,
    hint,
    header,
    senses,
    findBar: find ? (
      <FindBar editor={ed} onEdited={h.afterInput} onClose={() => setFind(false)} dark={h.dark} />
    ) : null,
    changesOpen: !!changes,
    changesView: changes ? (
      <ChangesView
        baselineHtml={changes.base}
        currentHtml={changes.now}
        fontCss={h.fontCss}
        onRevert={revert}
        onClose={() => setChanges(null)}
      />
    ) : null,
    overlays,
    editorClass: tagsMode
      ? MARKER_REVEAL_ALL
      : h.notesTab === "notes"
        ? MARKER_REVEAL_NOTE
        : h.notesTab === "stems"
          ? MARKER_REVEAL_STEM
          : "",
    editorHandlers: {
      onKeyDown: (e: React.KeyboardEvent): boolean => {
        if (isCommand(e) && !e.altKey && !e.shiftKey && e.key.toLowerCase() === "f") {
          e.preventDefault();
          setFind(true);
          return true;
        }
        return gaps.onKeyDown(e);
      },
      onContextMenu,
      onMouseDown,
      /** A gap or a tagged passage opens its note in the notes panel. */
      onClick: (e: React.MouseEvent) => {
        const hit = h.openNote && noteAtClick(e.target, ed(), notesRef.current);
        if (hit) h.openNote!(hit.id, hit.tab);
      },
    },
    css: [
      findCss(h.dark),
      `.bw-editor .${CHAR_HI}{background:${h.dark ? "rgba(129,140,248,0.2)" : "rgba(76,84,104,0.12)"};color:${h.dark ? "#a5b4fc" : h.surfaceLabel === "Sepia" ? "#7c3aed" : "#4c5468"};border-radius:2px}`,
      `.${MARKER_REVEAL_ALL} .bw-gap.bw-gap-filled{background:rgba(16,185,129,0.24);text-decoration:underline rgba(52,211,153,0.85)}`,
      `.${MARKER_REVEAL_ALL} .bw-gap.bw-gap-filled:hover{background:rgba(16,185,129,0.26)}`,
      `::highlight(${SEL_HI}){background:rgba(148,163,184,0.55)}`,
      // Task notes' markers are drawn red wherever they show.
      beatMarkerOverrideCss(tp.stickyNotes ?? [], !!h.hideDone),
    ].join("\n"),
  };
}
