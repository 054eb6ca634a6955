"use client";
// The full-screen beat writer: one beat's prose in a content-editable editor, saved back only
// through the request's callbacks, with its versions, modes and split view.
import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
} from "react";
import {
  extractBeatId,
  finalizeNoteHtml,
  mintBeatId,
  stripBeatIdMarker,
} from "@/writer/format/beatId";
import {
  effectiveStage,
  DRAFT_LABELS,
  type DraftStage,
  type DraftStatus,
} from "@/writer/format/draftStatus";
import { cleanPastedHtml, noteToEditorHtml } from "@/writer/format/sanitize";
import { noteHasText, notePreview } from "@/writer/format/noteText";
import { countNoteWords } from "@/writer/format/words";
import {
  GROUP_LABEL,
  isScriptLike,
  SCRIPT_ELS,
  STYLE_BLURB,
  STYLE_LABEL,
  styleClass,
  type WritingStyle,
} from "@/writer/format/writingStyles";
import { useAppSettings } from "@/project/useAppSettings";
import { updateSettings } from "@/project/settingsStore";
import { useTheme } from "@/frame/providers/ThemeProvider";
import type { BeatSnapshot } from "@/writer/versions/beatSnapshot";
import {
  loadBeatSnapshots,
  openBeatSnapshots,
  saveBeatSnapshots,
} from "@/writer/versions/snapshotStore";
import {
  deleteLiveDraft,
  makeDraftLive,
  useTake,
  withAutoSnapshot,
  withTake,
  renameTake,
  deleteVersion,
} from "@/writer/versions/versionOps";
import { VersionsPanel } from "@/writer/versions/VersionsPanel";
import { beatKey, type BeatWriterRequest, type WritingSession } from "./beatWriterRequest";
import { BeatSaveGate, cleanEditorHtml } from "./storedText";
import {
  blockTextBeforeCaret,
  centreCaret,
  replaceBeforeCaret,
  setBlockScriptClass,
  textBeforeCaret,
} from "./editorDom";
import { dashReplacement, smartReplacement } from "./smartPunctuation";
import { superHeld } from "@/frame/superKey";
import {
  isCommand,
  matchWritingShortcut,
  typedCharacter,
  resolveWritingKeys,
  BW_DEFAULT_KEYS,
  type WritingShortcut,
} from "./writingKeys";
import {
  recordSessionKey,
  recordSessionPaste,
  startWritingSession,
  takeWritingSession,
} from "./writingSession";
import {
  inlineTools,
  nextToolCount,
  pickerBeats,
  pickerDrafts,
  readingTime,
  splitHintSide,
  surfaceColors,
  surfaceFromSetting,
  SURFACE_TITLES,
  TOOL_DISPLAY_ORDER,
  TOOL_PRIORITY,
  wordsLabel,
  type NavBeat,
  type SplitSide,
  type Surface,
  type ToolId,
} from "./writerLayout";
import { ScenePicker } from "./ScenePicker";
import { claimWriterKeys } from "./pageKeys";
import { writerCss } from "./writerCss";
import { SplitPane, type SplitPaneHandle } from "./SplitPane";
import { registerOpenWriter } from "./flushRegistry";
import { useBeatSpelling } from "@/writer/spelling/useBeatSpelling";
import { useWriterTools } from "@/writer/tools/useWriterTools";
import { useWriterPanels, type WriterNotesLive } from "@/writer/notes/useWriterPanels";
import type { WriterToolProps } from "@/writer/tools/toolProps";

export interface SprintContextLike {
  phase: "idle" | "work" | "break" | "checkin";
  paused: boolean;
  secondsLeft: number;
  goalWords: number | null;
  start: () => void;
  pauseResume: () => void;
  stop: () => void;
}

export interface BeatWriterProps extends WriterToolProps {
  open: boolean;
  request: BeatWriterRequest | null;
  onClose: () => void;
  beatStatus?: DraftStatus;
  onBeatStatusChange?: (status: DraftStatus) => void;
  navSeq?: NavBeat[];
  hasPrev?: boolean;
  hasNext?: boolean;
  prevBeatTitle?: string | null;
  nextBeatTitle?: string | null;
  onNavigatePrev?: () => void;
  onNavigateNext?: () => void;
  onBuildSplitRequest?: (slotIdx: number, stackIdx: number) => BeatWriterRequest | null;
  recordWriting?: boolean;
  onWritingSession?: (s: WritingSession) => void;
  onEditActivity?: () => void;
  sprintCtx?: SprintContextLike | null;
  sprintWordsWritten?: number;
  writingStyle?: WritingStyle;
  onOpenTech?: (id: number) => void;
  /** The open beat's notes panel, shown left while a tab is chosen; given by the page. */
  renderNotes?: (
    tab: NotesTab,
    setTab: (t: NotesTab | null) => void,
    live?: WriterNotesLive,
  ) => React.ReactNode;
  /** The open scene's context panel, shown right; open from the start when `contextFirst`. */
  renderContext?: (onClose: () => void, width: number) => React.ReactNode;
  /** While a pop-up of the page stands over the writer, Escape does not close it underneath. */
  suppressEscape?: boolean;
  contextFirst?: boolean;
  /** Open notes and stems of the scene, its stacked beats included, for the tool badges. */
  notesBadges?: Record<NotesTab, number>;
}

type NotesTab = "notes" | "stems";

interface Split {
  request: BeatWriterRequest;
  beatId: string;
  hadId: boolean;
  baseline: string;
  side: SplitSide;
}

type Toggle = "focus" | "typewriter" | "split" | "versions";
const TOAST_MS = 3600;
const STATS_MS = 300;
const SAVE_MS = 2000;
const FMT_MS = 150;

async function readShortcuts(): Promise<unknown> {
  const host = typeof window !== "undefined" ? window.__TALEWRIGHT__ : undefined;
  if (!host) return null;
  try {
    return await host.invoke("get_shortcuts", {});
  } catch {
    return null;
  }
}

export function BeatWriter(props: BeatWriterProps) {
  const { open, request } = props;
  const settings = useAppSettings();
  const { theme } = useTheme();
  const w = settings.writing;
  // The editor element stays reachable after it leaves the page, so text typed before the page
  // cleared the request (or unmounted the writer) can still be handed back.
  const edRef = useRef<HTMLDivElement | null>(null);
  const keepEditor = useCallback((el: HTMLDivElement | null) => {
    if (el) edRef.current = el;
  }, []);
  const scrollRef = useRef<HTMLDivElement>(null);
  const propsRef = useRef(props);
  propsRef.current = props;
  const reqRef = useRef<BeatWriterRequest | null>(null);
  const keyRef = useRef<string | null>(null);
  const gateRef = useRef<BeatSaveGate | null>(null);
  const beatIdRef = useRef("");
  const hadIdRef = useRef(false);
  const baselineRef = useRef("");
  const versionsRef = useRef<BeatSnapshot[]>([]);
  const versionsKnownRef = useRef(false);
  const stageRef = useRef<DraftStage>("draft1");
  stageRef.current = effectiveStage(props.beatStatus);
  const timers = useRef<Record<string, ReturnType<typeof setTimeout> | undefined>>({});
  const splitRef = useRef<SplitPaneHandle | null>(null);
  const splitStateRef = useRef<Split | null>(null);
  // The open pane has handed text back to its beat since it opened.
  const splitHandedRef = useRef(false);
  // The side the picker's beat opens on: the margin hint's, or the right from the toolbar.
  const pickSideRef = useRef<SplitSide>("right");
  const [splitHint, setSplitHint] = useState<{ side: SplitSide; x: number; y: number } | null>(
    null,
  );
  const auditionClose = useRef<(() => void) | null>(null);
  const keysRef = useRef<Record<WritingShortcut, string | null>>({ ...BW_DEFAULT_KEYS });
  const wasOpen = useRef(false);

  const [versions, setVersions] = useState<BeatSnapshot[]>([]);
  const [words, setWords] = useState(0);
  const [statsTick, setStatsTick] = useState(0);
  const [title, setTitle] = useState("");
  const [synopsis, setSynopsis] = useState("");
  const [cardMode, setCardMode] = useState<"writing" | "research">("writing");
  const [target, setTarget] = useState("");
  const [surface, setSurface] = useState<Surface>(0);
  const [focus, setFocus] = useState(false);
  const [typewriter, setTypewriter] = useState(false);
  const [versionsAnchor, setVersionsAnchor] = useState<DOMRect | null>(null);
  const [pickerOpen, setPickerOpen] = useState(false);
  const [split, setSplit] = useState<Split | null>(null);
  const [notesTab, setNotesTab] = useState<NotesTab | null>(null);
  const [contextOpen, setContextOpen] = useState(false);
  const contextFirst = !!props.contextFirst;
  useEffect(() => {
    if (open && request) setContextOpen(contextFirst);
  }, [open, request?.slotIdx, contextFirst]); // eslint-disable-line react-hooks/exhaustive-deps
  // A card's "Note" button asks for the panel with the request.
  useEffect(() => {
    if (open && (request?.openNotes || request?.newNote)) setNotesTab("notes");
  }, [open, request]);
  const [toast, setToast] = useState<string | null>(null);
  const [moreOpen, setMoreOpen] = useState(false);
  const [paraOpen, setParaOpen] = useState(false);
  const [fmt, setFmt] = useState({ b: false, i: false, u: false });
  const [winW, setWinW] = useState(typeof window !== "undefined" ? window.innerWidth : 1280);
  splitStateRef.current = split;

  const style: WritingStyle =
    cardMode === "research" ? "plain" : (request?.beatStyle ?? props.writingStyle ?? "plain");
  const colors = surfaceColors(surface, theme === "obsidian");
  const winRef = useRef<HTMLDivElement>(null);
  const spelling = useBeatSpelling(
    edRef,
    winRef,
    open && !!request,
    request ? beatKey(request) : null,
    colors.dark,
  );

  const clear = (name: string) => {
    clearTimeout(timers.current[name]);
    timers.current[name] = undefined;
  };
  const later = (name: string, ms: number, fn: () => void) => {
    clear(name);
    timers.current[name] = setTimeout(() => {
      timers.current[name] = undefined;
      fn();
    }, ms);
  };

  const showToast = useCallback((text: string) => {
    setToast(text);
    later("toast", TOAST_MS, () => setToast(null));
  }, []);

  const currentClean = () => cleanEditorHtml(edRef.current?.innerHTML ?? "");
  // The program's one word count; the editor's raw text content would run paragraphs together.
  const updateStats = () => {
    setWords(countNoteWords(currentClean()));
    setStatsTick((t) => t + 1);
  };

  const storeVersions = (list: BeatSnapshot[]) => {
    versionsRef.current = list;
    versionsKnownRef.current = versionsKnownRef.current || list.length > 0;
    setVersions(list);
    void saveBeatSnapshots(list, beatIdRef.current);
  };

  /** Hands the text to the request when the gate lets it through. */
  const saveNow = useCallback(() => {
    clear("save");
    const req = reqRef.current;
    const gate = gateRef.current;
    if (!req || !gate || !edRef.current) return;
    const out = gate.next(currentClean(), versionsKnownRef.current);
    if (out !== null) req.onNoteChange(out);
  }, []);

  /** Leaving a beat: the automatic snapshot of its baseline, then the save. */
  const leaveBeat = useCallback(() => {
    if (!reqRef.current || !edRef.current) return;
    const clean = currentClean();
    const next = withAutoSnapshot(versionsRef.current, baselineRef.current, clean, Date.now());
    if (next !== versionsRef.current) storeVersions(next);
    saveNow();
  }, [saveNow]);

  /**
   * Hands the split pane's changed text back to its beat. With `close` the pane also closes and
   * its beat gets its own snapshot; a save hands the text back and leaves the pane open.
   */
  const handBackSplit = useCallback((close: boolean): string | null => {
    const s = splitStateRef.current;
    const pane = splitRef.current;
    const read = pane?.read();
    if (close) {
      splitStateRef.current = null;
      setSplit(null);
    }
    if (!s || !read || s.request.readOnly) return null;
    const { request: r, beatId, hadId, baseline } = s;
    let stored: string | null = null;
    if (read.changed) {
      // The text goes back at once (a quit must not wait); the snapshot follows.
      stored = finalizeNoteHtml(read.html, beatId, hadId || noteHasText(baseline));
      r.onNoteChange(stored);
      pane?.handedBack(read.html);
      splitHandedRef.current = true;
    }
    if (close && splitHandedRef.current) {
      void (async () => {
        const list = await loadBeatSnapshots(beatId);
        const next = withAutoSnapshot(list, baseline, read.html, Date.now());
        if (next !== list) await saveBeatSnapshots(next, beatId);
      })();
    }
    return stored;
  }, []);
  const closeSplitPane = useCallback(() => handBackSplit(true), [handBackSplit]);

  // Opening a beat: whenever the request's beat differs from the last one handled.
  useEffect(() => {
    if (!open || !request) return;
    const key = beatKey(request);
    if (reqRef.current && keyRef.current === key) {
      reqRef.current = request; // same beat, fresher callbacks
      return;
    }
    if (reqRef.current) leaveBeat();
    // Never the same beat in both panes: the pane closes first, and its saved text is what opens.
    const s = splitStateRef.current;
    const paneText = s && beatKey(s.request) === key ? closeSplitPane() : null;
    reqRef.current = request;
    keyRef.current = key;
    const note = paneText ?? request.note ?? "";
    const id = extractBeatId(note);
    beatIdRef.current = id ?? mintBeatId();
    hadIdRef.current = !!id;
    gateRef.current = new BeatSaveGate(note, beatIdRef.current, !!id);
    setTitle(request.title ?? "");
    setSynopsis(request.synopsis ?? "");
    setCardMode(request.cardMode === "research" ? "research" : "writing");
    setTarget(request.wordCountTarget ? String(request.wordCountTarget) : "");
    setPickerOpen(false);
    setVersionsAnchor(null);
    const ed = edRef.current;
    if (ed) {
      ed.innerHTML = noteToEditorHtml(note);
      baselineRef.current = cleanEditorHtml(ed.innerHTML);
    } else baselineRef.current = stripBeatIdMarker(note);
    updateStats();
    // A card's "Note" button opens the beat on a new note, which keeps the focus.
    if (!request.newNote) later("focus", 60, () => edRef.current?.focus());
    const opened = openBeatSnapshots(beatIdRef.current, request.slotIdx, request.stackIdx);
    versionsRef.current = opened.list;
    versionsKnownRef.current = opened.list.length > 0;
    setVersions(opened.list);
    const openedKey = key;
    void loadBeatSnapshots(beatIdRef.current).then((list) => {
      if (keyRef.current !== openedKey || !list.length) return;
      versionsRef.current = list;
      versionsKnownRef.current = true;
      setVersions(list);
    });
  }, [open, request, leaveBeat, closeSplitPane]);

  // On each open (not on navigation): surface from the settings, shortcuts from the shell,
  // and a new writing session.
  useEffect(() => {
    const isOpen = open && !!request;
    if (isOpen && !wasOpen.current) {
      setSurface(surfaceFromSetting(settings.appearance.writingSurface));
      void readShortcuts().then((c) => c && (keysRef.current = resolveWritingKeys(c)));
      if (props.recordWriting) startWritingSession(Date.now());
    }
    wasOpen.current = isOpen;
  }, [open, request, settings.appearance.writingSurface, props.recordWriting]);

  useEffect(() => {
    setSurface(surfaceFromSetting(settings.appearance.writingSurface));
  }, [settings.appearance.writingSurface]);

  /** Everything the writer holds goes back through the callbacks; used on close and on quit. */
  const flushAll = useCallback(() => {
    if (!reqRef.current) return;
    leaveBeat();
    closeSplitPane();
  }, [leaveBeat, closeSplitPane]);

  const endSession = () => {
    const s = takeWritingSession(Date.now());
    if (s) propsRef.current.onWritingSession?.(s);
  };

  const closeWriter = useCallback(() => {
    flushAll();
    claimWriterKeys(false);
    reqRef.current = null;
    keyRef.current = null;
    setPickerOpen(false);
    setVersionsAnchor(null);
    setFocus(false);
    endSession();
    propsRef.current.onClose();
  }, [flushAll]);

  // The page cleared the request, or unmounted the writer, without closing it here.
  useEffect(() => {
    if ((!open || !request) && reqRef.current) {
      flushAll();
      reqRef.current = null;
      keyRef.current = null;
      endSession();
    }
  }, [open, request, flushAll]);
  useEffect(() => {
    const onHide = () => flushAll();
    window.addEventListener("pagehide", onHide);
    window.addEventListener("beforeunload", onHide);
    // A save takes what both editors hold and leaves them open.
    const unregister = registerOpenWriter(() => {
      if (!reqRef.current) return;
      leaveBeat();
      handBackSplit(false);
    });
    return () => {
      window.removeEventListener("pagehide", onHide);
      window.removeEventListener("beforeunload", onHide);
      unregister();
      flushAll();
      claimWriterKeys(false);
      for (const t of Object.values(timers.current)) clearTimeout(t);
    };
  }, [flushAll, leaveBeat, handBackSplit]);

  useEffect(() => {
    const r = () => setWinW(window.innerWidth);
    window.addEventListener("resize", r);
    return () => window.removeEventListener("resize", r);
  }, []);

  const afterInput = () => {
    gateRef.current?.markChanged();
    later("stats", STATS_MS, updateStats);
    later("save", SAVE_MS, saveNow);
    spelling.afterInput();
    propsRef.current.onEditActivity?.();
    if (typewriter && scrollRef.current) {
      const sc = scrollRef.current;
      requestAnimationFrame(() => centreCaret(sc));
    }
  };
  const afterInputRef = useRef(afterInput);
  afterInputRef.current = afterInput;

  /** A new text in the editor from a draft or take switch: saved at once. */
  const fillFromVersion = (html: string) => {
    clear("save");
    if (edRef.current) edRef.current.innerHTML = noteToEditorHtml(html);
    gateRef.current?.forget();
    saveNow();
    updateStats();
  };

  const makeLive = (target: DraftStage, mode: "copy" | "blank") => {
    clear("save");
    const r = makeDraftLive(
      versionsRef.current,
      stageRef.current,
      target,
      currentClean(),
      mode,
      Date.now(),
    );
    if (!r) return;
    storeVersions(r.list);
    fillFromVersion(r.html);
    propsRef.current.onBeatStatusChange?.(r.stage);
  };
  const deleteDraft = () => {
    const r = deleteLiveDraft(versionsRef.current, stageRef.current);
    if (!r) return;
    storeVersions(r.list);
    fillFromVersion(r.html);
    baselineRef.current = cleanEditorHtml(edRef.current?.innerHTML ?? "");
    propsRef.current.onBeatStatusChange?.(r.stage);
  };
  const applyTake = (take: BeatSnapshot) => {
    const r = useTake(versionsRef.current, take, currentClean(), stageRef.current, Date.now());
    storeVersions(r.list);
    fillFromVersion(r.html);
    setVersionsAnchor(null);
  };

  const toggle = (what: Toggle | WritingShortcut, anchorEl?: HTMLElement | null) => {
    if (toolsRef.current?.shortcut(what)) return;
    switch (what) {
      case "focus":
      case "bw_focus":
        return setFocus((f) => !f);
      case "typewriter":
      case "bw_typewriter":
        return setTypewriter((t) => !t);
      case "split":
      case "bw_split":
        if (split) return void closeSplitPane();
        pickSideRef.current = "right";
        return setPickerOpen((o) => !o);
      case "bw_notes":
        return setNotesTab((t) => (t ? null : "notes"));
      case "bw_context":
        return setContextOpen((o) => !o);
      case "versions":
        return setVersionsAnchor((a) =>
          a ? null : (anchorEl?.getBoundingClientRect() ?? new DOMRect(8, 60, 0, 0)),
        );
    }
  };

  const openSplit = (r: BeatWriterRequest | null) => {
    setPickerOpen(false);
    if (!r) return;
    if (beatKey(r) === keyRef.current && !r.readOnly) return;
    closeSplitPane();
    splitHandedRef.current = false;
    const id = extractBeatId(r.note ?? "");
    setSplit({
      request: r,
      beatId: id ?? mintBeatId(),
      hadId: !!id,
      baseline: noteToEditorHtml(r.note ?? ""),
      side: pickSideRef.current,
    });
  };

  /** The margin hint follows the pointer beside the editor column while no pane is open. */
  const onAreaMouseMove = (e: React.MouseEvent) => {
    const area = scrollRef.current?.getBoundingClientRect();
    const column = edRef.current?.getBoundingClientRect();
    const side = !split && !focus && area && column ? splitHintSide(e.clientX, column, area) : null;
    if (!side || !area || !column) return splitHint && setSplitHint(null);
    const x = side === "left" ? (area.left + column.left) / 2 : (column.right + area.right) / 2;
    if (splitHint?.side !== side) setSplitHint({ side, x, y: area.top + area.height / 2 });
  };

  const navigate = (dir: "prev" | "next") => {
    leaveBeat();
    const go = dir === "prev" ? propsRef.current.onNavigatePrev : propsRef.current.onNavigateNext;
    go?.();
  };

  // Escape closes the innermost layer first.
  useEffect(() => {
    if (!open || !request) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape" || propsRef.current.suppressEscape) return;
      if (toolsRef.current?.onEscape()) return;
      if (auditionClose.current) return auditionClose.current();
      if (versionsAnchor) return setVersionsAnchor(null);
      if (pickerOpen) return setPickerOpen(false);
      if (moreOpen || paraOpen) return (setMoreOpen(false), setParaOpen(false));
      closeWriter();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [open, request, versionsAnchor, pickerOpen, moreOpen, paraOpen, closeWriter]);

  const exec = (cmd: string, value?: string) => {
    edRef.current?.focus();
    document.execCommand(cmd, false, value);
    refreshFmt();
    afterInput();
  };
  const refreshFmt = () => {
    const next = {
      b: document.queryCommandState("bold"),
      i: document.queryCommandState("italic"),
      u: document.queryCommandState("underline"),
    };
    // The same state keeps the writer from rendering again.
    setFmt((f) => (f.b === next.b && f.i === next.i && f.u === next.u ? f : next));
  };
  // A typed character leaves the caret in the style it had, so while the writer types the
  // buttons are brought up to date once typing pauses rather than after every key.
  const onKeyUp = (e: React.KeyboardEvent) => {
    if (typedCharacter(e)) later("fmt", FMT_MS, refreshFmt);
    else refreshFmt();
  };

  const onKeyDown = (e: React.KeyboardEvent<HTMLDivElement>) => {
    const ed = edRef.current;
    if (!ed) return;
    recordSessionKey(e.key, Date.now());
    const shortcut = matchWritingShortcut(e, keysRef.current);
    if (shortcut) {
      e.preventDefault();
      toggle(shortcut);
      return;
    }
    if (writerTools.editorHandlers.onKeyDown(e)) return;
    const cmd = isCommand(e);
    if (e.key === "-" && !cmd && !e.altKey && !e.shiftKey) {
      const r = dashReplacement("-", textBeforeCaret(ed) ?? "");
      if (r) {
        e.preventDefault();
        replaceBeforeCaret(ed, r.remove, r.insert);
        return;
      }
    }
    if (w.smartQuotes && !cmd && !e.altKey && (e.key === "." || e.key === "'" || e.key === '"')) {
      if (e.key === "." && e.shiftKey) return;
      const sel = window.getSelection();
      if (sel && !sel.isCollapsed && e.key !== ".") document.execCommand("delete");
      const r = smartReplacement(e.key, blockTextBeforeCaret(ed) ?? "");
      if (r) {
        e.preventDefault();
        replaceBeforeCaret(ed, r.remove, r.insert);
        return;
      }
    }
    const k = e.key.toLowerCase();
    if (cmd && !e.altKey && !e.shiftKey && k === "s") {
      e.preventDefault();
      saveNow();
      return;
    }
    if (cmd && e.shiftKey && !e.altKey && (k === "l" || k === "e" || k === "r")) {
      e.preventDefault();
      exec(k === "l" ? "justifyLeft" : k === "e" ? "justifyCenter" : "justifyRight");
      return;
    }
    if (cmd && e.altKey && !e.shiftKey && /^Digit[0-3]$/.test(e.code)) {
      e.preventDefault();
      exec("formatBlock", ["p", "h2", "h3", "h1"][Number(e.code.slice(5))]);
      return;
    }
    if (isScriptLike(style)) {
      if (superHeld(e) && e.ctrlKey && e.altKey && /^Digit[1-6]$/.test(e.code)) {
        e.preventDefault();
        if (setBlockScriptClass(ed, SCRIPT_ELS[Number(e.code.slice(5)) - 1].cls)) afterInput();
        return;
      }
      if (e.key === "Tab" && !cmd && !e.altKey) {
        e.preventDefault();
        if (setBlockScriptClass(ed, { step: e.shiftKey ? -1 : 1 })) afterInput();
      }
    }
  };

  const onPaste = (e: React.ClipboardEvent<HTMLDivElement>) => {
    e.preventDefault();
    const html = e.clipboardData.getData("text/html");
    const text = e.clipboardData.getData("text/plain");
    recordSessionPaste(text);
    if (html) document.execCommand("insertHTML", false, cleanPastedHtml(html));
    else document.execCommand("insertText", false, text);
  };

  const fontCss: CSSProperties = {
    fontFamily: w.bodyFont,
    fontSize: w.bodySize,
    lineHeight: w.lineHeight,
    zoom: w.editorZoom / 100,
    ["--bw-h1-font" as string]: w.h1Font,
    ["--bw-h1-size" as string]: `${w.h1Size}px`,
    ["--bw-h2-font" as string]: w.h2Font,
    ["--bw-h2-size" as string]: `${w.h2Size}px`,
  };
  const toolBtn = (on = false): CSSProperties => ({
    font: "inherit",
    fontSize: 12,
    padding: "4px 8px",
    borderRadius: 6,
    border: "1px solid rgba(127,127,127,0.3)",
    background: on ? "rgba(99,102,241,0.15)" : "transparent",
    color: "inherit",
    cursor: "pointer",
    whiteSpace: "nowrap",
  });

  const panels = useWriterPanels({ split: !!split, ops: () => toolsRef.current.noteOps });
  const writerTools = useWriterTools({
    notesTab,
    hideDone: panels.hideDone,
    openNote: props.renderNotes ? (id, tab) => (setNotesTab(tab), panels.focus(id)) : undefined,
    request: open ? request : null,
    beatKey: open && request ? beatKey(request) : null,
    editor: () => edRef.current,
    afterInput: () => afterInputRef.current(),
    currentClean,
    baseline: () => baselineRef.current,
    words,
    statsTick,
    title,
    style,
    dark: colors.dark,
    page: colors.page,
    surfaceLabel: colors.label,
    textColor: colors.text ?? "#1e293b",
    fontCss,
    toolBtn,
    showToast,
    settings: w,
    props,
  });
  const toolsRef = useRef(writerTools);
  toolsRef.current = writerTools;

  // Tool overflow: shrink k while the row overflows; the bound resets when its width changes.
  const rowRef = useRef<HTMLDivElement>(null);
  const [tools, setTools] = useState<{ k: number; bound: number }>({
    k: TOOL_PRIORITY.length,
    bound: TOOL_PRIORITY.length,
  });
  const active = useMemo(() => {
    const s = new Set<ToolId>();
    if (versionsAnchor) s.add("versions");
    if (split || pickerOpen) s.add("split");
    if (focus) s.add("focus");
    if (typewriter) s.add("typewriter");
    for (const t of writerTools.active) s.add(t);
    return s;
  }, [versionsAnchor, split, pickerOpen, focus, typewriter, writerTools.active.join()]);
  useLayoutEffect(() => {
    const row = rowRef.current;
    if (!row) return;
    const next = nextToolCount(tools.k, tools.bound, row.scrollWidth - row.clientWidth);
    if (next.k !== tools.k || next.bound !== tools.bound) setTools(next);
  });
  useEffect(() => {
    const row = rowRef.current;
    if (!row || typeof ResizeObserver === "undefined") return;
    let last = row.clientWidth;
    const ro = new ResizeObserver(() => {
      if (row.clientWidth !== last) {
        last = row.clientWidth;
        setTools((t) => ({ k: t.k, bound: TOOL_PRIORITY.length }));
      }
    });
    ro.observe(row);
    return () => ro.disconnect();
  }, [open, request, focus]);

  if (!open || !request) return null;

  const canSplit = !!props.navSeq?.length && !!props.onBuildSplitRequest;
  const inline = inlineTools(tools.k, active);
  const shown = (t: ToolId) => inline.has(t);
  const group = GROUP_LABEL[style].one;
  const nextSurface = () => setSurface((s) => ((s + 1) % 3) as Surface);
  const wordsText = `${wordsLabel(words)}${readingTime(words) ? ` · ${readingTime(words)}` : ""}`;
  const toolDefs: { id: ToolId; el: React.ReactNode; menu?: string; group?: string }[] = [
    ...writerTools.tools,
    {
      id: "versions",
      menu: "Versions",
      el: (
        <button
          key="versions"
          style={toolBtn(!!versionsAnchor)}
          title={`Version snapshots${versions.length ? ` — ${versions.length} saved` : ""}`}
          onClick={(e) => toggle("versions", e.currentTarget)}
          data-testid="tool-versions"
        >
          Versions{versions.length > 0 && <sup> {versions.length}</sup>}
        </button>
      ),
    },
    ...(canSplit
      ? [
          {
            id: "split" as ToolId,
            menu: split ? "Close Split View" : "Split View",
            el: (
              <button
                key="split"
                style={toolBtn(!!split)}
                title={split ? "Close split view" : "Split View — open a second scene side by side"}
                onClick={() => toggle("split")}
                data-testid="tool-split"
              >
                {split ? "Close Split" : "Split View"}
              </button>
            ),
          },
        ]
      : []),
    {
      id: "bookscript",
      el: (
        <span
          key="style"
          style={{ ...toolBtn(), cursor: "default" }}
          title={`This beat is laid out as ${STYLE_LABEL[style]}. ${STYLE_BLURB[style]}${cardMode === "research" ? " Research beats are always plain and never reach the compiled manuscript." : ""}`}
        >
          {cardMode === "research" ? "Research" : STYLE_LABEL[style]}
        </span>
      ),
    },
    {
      id: "focus",
      menu: "Focus mode",
      el: (
        <button
          key="focus"
          style={toolBtn(focus)}
          title="Focus mode — hides toolbars for distraction-free writing. Use floating controls to exit."
          onClick={() => toggle("focus")}
          data-testid="tool-focus"
        >
          Focus
        </button>
      ),
    },
    {
      id: "typewriter",
      menu: "Typewriter scroll",
      el: (
        <button
          key="typewriter"
          style={toolBtn(typewriter)}
          data-testid="tool-typewriter"
          title={
            typewriter
              ? "Cursor lock is ON — as you type, the line you're writing stays fixed at the vertical centre of the editor. Text scrolls up around it. Click to turn off."
              : "Cursor lock — keeps the line you're typing pinned to the middle of the editor as you write, so you're never staring at the bottom of a page. Good for long sessions."
          }
          onClick={() => toggle("typewriter")}
        >
          Cursor lock
        </button>
      ),
    },
    {
      id: "colormode",
      menu: colors.label,
      el: (
        <button
          key="colormode"
          style={toolBtn()}
          title={SURFACE_TITLES[surface]}
          onClick={nextSurface}
          data-testid="tool-colormode"
        >
          {colors.label}
        </button>
      ),
    },
  ];
  const orderedIds = new Set(toolDefs.map((t) => t.id));
  const hidden = toolDefs.filter((t) => !shown(t.id) && t.menu);
  const menuAction = (id: ToolId) => {
    setMoreOpen(false);
    if (writerTools.menuAction(id)) return;
    if (id === "colormode") return nextSurface();
    if (id === "versions") return toggle("versions", rowRef.current);
    toggle(id as Toggle);
  };

  const backdrop: CSSProperties = {
    position: "fixed",
    inset: 0,
    zIndex: 50,
    background: focus ? colors.outer : "rgba(15,23,42,0.55)",
    display: "flex",
    alignItems: "center",
    justifyContent: "center",
  };
  const winStyle: CSSProperties = focus
    ? { width: "min(780px, 96vw)", height: "min(920px, calc(100vh - 28px))" }
    : { width: "min(90vw, calc(100vw - 80px))", height: "min(90vh, calc(100vh - 60px))" };
  const inkClass = colors.text ? "bw-ink" : "";

  return (
    <div
      style={backdrop}
      data-testid="beat-writer-backdrop"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget && !focus) closeWriter();
      }}
    >
      <style>{writerCss() + writerTools.css}</style>
      {!focus && winW >= 1100 && props.hasPrev && (
        <button
          style={{ ...toolBtn(), position: "absolute", left: 12, color: "#fff" }}
          title={props.prevBeatTitle ? `← ${props.prevBeatTitle}` : "Previous beat"}
          onClick={() => navigate("prev")}
        >
          ←
        </button>
      )}
      {!focus && winW >= 1100 && props.hasNext && (
        <button
          style={{ ...toolBtn(), position: "absolute", right: 12, color: "#fff" }}
          title={props.nextBeatTitle ? `${props.nextBeatTitle} →` : "Next beat"}
          onClick={() => navigate("next")}
        >
          →
        </button>
      )}
      {spelling.overlay}
      <div
        ref={winRef}
        data-tour="beat-writer-modal"
        data-testid="beat-writer"
        className={`${inkClass} ${colors.dark ? "bw-dark" : ""}`}
        style={{
          ...winStyle,
          ["--bw-ink" as string]: colors.text ?? "inherit",
          background: colors.page,
          color: colors.text ?? "#1e293b",
          borderRadius: 12,
          display: "flex",
          flexDirection: "column",
          overflow: "hidden",
          boxShadow: "0 24px 80px rgba(0,0,0,0.35)",
        }}
      >
        {focus ? (
          <div
            style={{
              display: "flex",
              alignItems: "center",
              gap: 10,
              padding: "8px 14px",
              fontSize: 12,
              opacity: 0.75,
            }}
          >
            <span style={{ flex: 1, fontWeight: 600 }}>{title || "Untitled scene"}</span>
            <span data-testid="focus-words">
              {wordsText}
              {cardMode === "research" ? " · Research — not counted in goals" : ""}
            </span>
            <button style={toolBtn()} title={SURFACE_TITLES[surface]} onClick={nextSurface}>
              {colors.label}
            </button>
            <button
              style={toolBtn()}
              title="Exit focus mode — restores the toolbar"
              onClick={() => setFocus(false)}
              data-testid="exit-focus"
            >
              Exit focus
            </button>
          </div>
        ) : (
          <>
            <div
              style={{ display: "flex", alignItems: "center", gap: 8, padding: "10px 16px 4px" }}
            >
              {request.techName &&
                (request.techId && request.techId > 0 && props.onOpenTech ? (
                  <button
                    style={toolBtn()}
                    title="View technique card"
                    onClick={() => props.onOpenTech!(request.techId!)}
                  >
                    {request.techName}
                  </button>
                ) : (
                  <span style={{ opacity: 0.6, fontSize: 12 }}>{request.techName}</span>
                ))}
              {request.techName && <span style={{ opacity: 0.4 }}>·</span>}
              {request.onTitleChange ? (
                <input
                  data-testid="writer-title"
                  value={title}
                  placeholder="Untitled scene"
                  onChange={(e) => {
                    const t = e.target.value.replace(/[\r\n]+/g, "");
                    setTitle(t);
                    reqRef.current?.onTitleChange?.(t);
                  }}
                  onKeyDown={(e) => e.key === "Enter" && (e.target as HTMLInputElement).blur()}
                  style={{
                    flex: 1,
                    font: "inherit",
                    fontSize: 18,
                    fontWeight: 700,
                    border: "none",
                    background: "transparent",
                    color: "inherit",
                    outline: "none",
                  }}
                />
              ) : (
                <span style={{ flex: 1, fontSize: 18, fontWeight: 700 }}>
                  {request.title || "Scene Notes"}
                </span>
              )}
              <button
                style={toolBtn()}
                title={
                  w.headerExpanded
                    ? "Hide scene details"
                    : "Show scene details (characters, act, chapter, location, synopsis)"
                }
                onClick={() =>
                  updateSettings((s) => ({
                    ...s,
                    writing: { ...s.writing, headerExpanded: !s.writing.headerExpanded },
                  }))
                }
              >
                {w.headerExpanded ? "Less" : "Details"}
              </button>
              {request.onCardModeChange && (
                <button
                  style={toolBtn(cardMode === "research")}
                  data-testid="writer-mode"
                  title={
                    cardMode === "research"
                      ? `Research mode — excluded from ${GROUP_LABEL[style].many.toLowerCase()} and document view`
                      : `Manuscript mode — this beat is included in ${GROUP_LABEL[style].many.toLowerCase()} and document view`
                  }
                  onClick={() => {
                    const m = cardMode === "research" ? "writing" : "research";
                    setCardMode(m);
                    reqRef.current?.onCardModeChange?.(m);
                  }}
                >
                  {cardMode === "research" ? "Research" : "Manuscript"}
                </button>
              )}
              <button
                style={toolBtn()}
                aria-label="Close"
                title="Close"
                onClick={closeWriter}
                data-testid="writer-close"
              >
                ✕
              </button>
            </div>
            {writerTools.header}
            {writerTools.hint}
            {cardMode === "research" && (
              <div style={{ padding: "2px 16px", fontSize: 11, color: "#b91c1c" }}>
                This content will not appear in the manuscript
              </div>
            )}
            {writerTools.senses}
            {w.headerExpanded && request.onSynopsisChange && (
              <div style={{ padding: "2px 16px" }}>
                <div style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.5 }}>
                  Beat Synopsis
                </div>
                <textarea
                  rows={2}
                  value={synopsis}
                  placeholder={
                    notePreview(edRef.current?.innerHTML) || "Brief synopsis of this beat…"
                  }
                  onChange={(e) => {
                    const t = e.target.value;
                    setSynopsis(t);
                    later("synopsis", 400, () => reqRef.current?.onSynopsisChange?.(t));
                  }}
                  style={{
                    width: "100%",
                    font: "inherit",
                    fontSize: 12,
                    background: "transparent",
                    color: "inherit",
                    border: "1px solid rgba(127,127,127,0.25)",
                    borderRadius: 6,
                  }}
                />
              </div>
            )}
            <div
              ref={rowRef}
              data-testid="tool-row"
              style={{
                display: "flex",
                gap: 6,
                padding: "6px 16px",
                overflow: "hidden",
                alignItems: "center",
              }}
            >
              {props.renderNotes &&
                (["notes", "stems"] as const).map((t) => (
                  <button
                    key={t}
                    style={toolBtn(notesTab === t)}
                    data-testid={`tool-${t}`}
                    onClick={() => setNotesTab(notesTab === t ? null : t)}
                  >
                    {t === "notes" ? "Notes" : "Stems"}
                    {!!props.notesBadges?.[t] && <sup> {props.notesBadges[t]}</sup>}
                  </button>
                ))}
              {props.renderContext && (
                <button
                  style={toolBtn(contextOpen)}
                  data-testid="tool-context"
                  onClick={() => setContextOpen(!contextOpen)}
                >
                  Scene Context
                </button>
              )}
              {writerTools.tagsButton}
              {TOOL_PRIORITY.filter((t) => orderedIds.has(t))
                .sort((a, b) => TOOL_DISPLAY_ORDER.indexOf(a) - TOOL_DISPLAY_ORDER.indexOf(b))
                .filter(shown)
                .map((t) => toolDefs.find((d) => d.id === t)!.el)}
              <span style={{ position: "relative" }}>
                <button
                  style={toolBtn(moreOpen)}
                  onClick={() => setMoreOpen(!moreOpen)}
                  data-testid="tool-more"
                >
                  More tools ({hidden.length}){hidden.some((h) => active.has(h.id)) ? " •" : ""}
                </button>
                {moreOpen && (
                  <div
                    role="menu"
                    style={{
                      position: "absolute",
                      top: "100%",
                      right: 0,
                      zIndex: 5,
                      background: colors.page,
                      border: "1px solid rgba(127,127,127,0.3)",
                      borderRadius: 8,
                      padding: 6,
                      minWidth: 180,
                    }}
                  >
                    {(["Revise", "Annotate", "Writing"] as const).map((g) => {
                      const items = hidden.filter(
                        (h) => (h.group ?? (h.id === "versions" ? "Revise" : "Writing")) === g,
                      );
                      const exportEntry = g === "Revise" && (
                        <button
                          role="menuitem"
                          style={{
                            ...toolBtn(),
                            display: "block",
                            width: "100%",
                            textAlign: "left",
                            border: "none",
                          }}
                          onClick={() => menuAction("export")}
                        >
                          Export this beat…
                        </button>
                      );
                      return items.length || exportEntry ? (
                        <div key={g}>
                          <div style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.5 }}>
                            {g}
                          </div>
                          {items.map((h) => (
                            <button
                              key={h.id}
                              role="menuitem"
                              style={{
                                ...toolBtn(active.has(h.id)),
                                display: "block",
                                width: "100%",
                                textAlign: "left",
                                border: "none",
                              }}
                              onClick={() => menuAction(h.id)}
                            >
                              {h.menu}
                            </button>
                          ))}
                          {exportEntry}
                        </div>
                      ) : null;
                    })}
                  </div>
                )}
              </span>
            </div>
            <div
              style={{
                display: "flex",
                gap: 4,
                padding: "2px 16px 6px",
                alignItems: "center",
                fontSize: 12,
              }}
            >
              <button
                style={{ ...toolBtn(fmt.b), fontWeight: 700 }}
                title="Bold (Ctrl+B)"
                onMouseDown={(e) => e.preventDefault()}
                onClick={() => exec("bold")}
              >
                B
              </button>
              <button
                style={{ ...toolBtn(fmt.i), fontStyle: "italic" }}
                title="Italic (Ctrl+I)"
                onMouseDown={(e) => e.preventDefault()}
                onClick={() => exec("italic")}
              >
                I
              </button>
              <button
                style={{ ...toolBtn(fmt.u), textDecoration: "underline" }}
                title="Underline (Ctrl+U)"
                onMouseDown={(e) => e.preventDefault()}
                onClick={() => exec("underline")}
              >
                U
              </button>
              <span style={{ position: "relative" }}>
                <button
                  style={toolBtn(paraOpen)}
                  title="Paragraph and style"
                  onMouseDown={(e) => e.preventDefault()}
                  onClick={() => setParaOpen(!paraOpen)}
                >
                  ¶
                </button>
                {paraOpen && (
                  <ParagraphMenu
                    group={group}
                    bg={colors.page}
                    onPick={(cmd, v) => {
                      setParaOpen(false);
                      if (cmd === "scenebreak")
                        exec("insertHTML", '<p class="bw-scene-break">#</p><p><br></p>');
                      else exec(cmd, v);
                    }}
                  />
                )}
              </span>
              <button
                style={toolBtn(spelling.panelOpen)}
                onMouseDown={(e) => e.preventDefault()}
                onClick={spelling.togglePanel}
              >
                Spell check
              </button>
              <span style={{ flex: 1 }} />
              <span data-testid="word-count">{wordsText}</span>
              <span style={{ opacity: 0.6 }}>TWC</span>
              <input
                value={target}
                placeholder="—"
                title="Target word count"
                readOnly={!request.onWordCountTargetChange}
                onChange={(e) => setTarget(e.target.value)}
                onKeyDown={(e) => {
                  if (e.key === "Enter") (e.target as HTMLInputElement).blur();
                  if (e.key === "Escape") {
                    e.stopPropagation();
                    setTarget(request.wordCountTarget ? String(request.wordCountTarget) : "");
                  }
                }}
                onBlur={() => {
                  const n = Number(target);
                  reqRef.current?.onWordCountTargetChange?.(
                    Number.isFinite(n) && n > 0 && target.trim() ? Math.round(n) : null,
                  );
                }}
                style={{
                  width: 56,
                  font: "inherit",
                  fontSize: 12,
                  background: "transparent",
                  color: "inherit",
                  border: "1px solid rgba(127,127,127,0.3)",
                  borderRadius: 4,
                }}
              />
            </div>
            {isScriptLike(style) && (
              <div
                style={{
                  display: "flex",
                  gap: 4,
                  padding: "0 16px 6px",
                  fontSize: 11,
                  alignItems: "center",
                }}
              >
                <b>Script</b>
                {SCRIPT_ELS.map((el, i) => (
                  <button
                    key={el.cls}
                    style={toolBtn()}
                    title={`${el.hint} (Ctrl+Super+Alt+${i + 1})`}
                    onMouseDown={(e) => e.preventDefault()}
                    onClick={() =>
                      edRef.current && setBlockScriptClass(edRef.current, el.cls) && afterInput()
                    }
                  >
                    {el.label}
                  </button>
                ))}
                <span style={{ opacity: 0.5 }}>Tab cycles · Ctrl+Super+Alt+1-6 direct</span>
              </div>
            )}
            {writerTools.findBar}
          </>
        )}
        {writerTools.changesView}
        <div style={{ flex: 1, display: writerTools.changesOpen ? "none" : "flex", minHeight: 0 }}>
          {notesTab && props.renderNotes?.(notesTab, setNotesTab, panels.live)}
          {notesTab && props.renderNotes && panels.notesHandle}
          {split?.side === "left" && (
            <SplitPane
              handleRef={splitRef}
              request={split.request}
              style={style}
              fontCss={fontCss}
              side="left"
              onClose={() => void closeSplitPane()}
            />
          )}
          <div
            ref={scrollRef}
            style={{ flex: 1, overflow: "auto", padding: focus ? "40px 48px" : "24px 32px" }}
            onMouseMove={onAreaMouseMove}
            onMouseLeave={() => setSplitHint(null)}
          >
            <div
              ref={keepEditor}
              data-testid="beat-editor"
              className={`bw-editor ${styleClass(style)} ${writerTools.editorClass}`}
              contentEditable
              suppressContentEditableWarning
              spellCheck
              style={{
                ...fontCss,
                maxWidth: focus ? 620 : "46rem",
                margin: "0 auto",
                minHeight: "100%",
              }}
              onInput={afterInput}
              onFocus={() => claimWriterKeys(true)}
              onBlur={() => claimWriterKeys(false)}
              onKeyDown={onKeyDown}
              onKeyUp={onKeyUp}
              onMouseUp={refreshFmt}
              onPaste={onPaste}
              onMouseDown={writerTools.editorHandlers.onMouseDown}
              onClick={writerTools.editorHandlers.onClick}
              onContextMenu={(e) => {
                // A marker is untagged, a misspelt word offers its spellings, else the selection is tagged.
                const sel = window.getSelection();
                const onMarker = !!(e.target as Element).closest?.("span.beat-marker");
                if (!onMarker && !(sel && !sel.isCollapsed) && spelling.onContextMenu(e)) return;
                writerTools.editorHandlers.onContextMenu(e);
              }}
              onDragStart={(e) => e.preventDefault()}
            />
          </div>
          {split?.side === "right" && (
            <SplitPane
              handleRef={splitRef}
              request={split.request}
              style={style}
              fontCss={fontCss}
              side="right"
              onClose={() => void closeSplitPane()}
            />
          )}
          {contextOpen && props.renderContext && panels.contextHandle}
          {contextOpen && props.renderContext?.(() => setContextOpen(false), panels.contextWidth)}
          {splitHint && props.navSeq && props.onBuildSplitRequest && (
            <button
              data-testid="split-hint"
              title={`Split View — open a second scene on the ${splitHint.side}`}
              onMouseEnter={() => setSplitHint(splitHint)}
              onClick={() => {
                pickSideRef.current = splitHint.side;
                setSplitHint(null);
                setPickerOpen(true);
              }}
              style={{
                position: "fixed",
                left: splitHint.x,
                top: splitHint.y,
                transform: "translate(-50%, -50%)",
                zIndex: 5,
                ...toolBtn(),
              }}
            >
              Split View
            </button>
          )}
        </div>
        <div
          style={{
            display: "flex",
            alignItems: "center",
            gap: 10,
            padding: "6px 16px",
            fontSize: 11,
            opacity: 0.8,
          }}
        >
          <SprintControls ctx={props.sprintCtx ?? null} words={props.sprintWordsWritten ?? 0} />
          <span style={{ flex: 1 }} />
          {focus && (
            <>
              <input
                type="range"
                min={75}
                max={150}
                step={5}
                value={w.editorZoom}
                aria-label="Zoom"
                onChange={(e) =>
                  updateSettings((s) => ({
                    ...s,
                    writing: { ...s.writing, editorZoom: Number(e.target.value) },
                  }))
                }
              />
              <span>{wordsLabel(words)} in note</span>
            </>
          )}
        </div>
      </div>
      {versionsAnchor && (
        <VersionsPanel
          list={versions}
          stage={stageRef.current}
          liveHtml={currentClean}
          anchor={versionsAnchor}
          auditionRef={auditionClose}
          onMakeLive={makeLive}
          onDeleteDraft={deleteDraft}
          onSaveTake={(name, kind) =>
            storeVersions(
              withTake(
                versionsRef.current,
                { name, kind, html: currentClean(), fromStage: stageRef.current },
                Date.now(),
              ),
            )
          }
          onUseTake={applyTake}
          onRenameTake={(ts, name) => storeVersions(renameTake(versionsRef.current, ts, name))}
          onDeleteTake={(ts) => storeVersions(deleteVersion(versionsRef.current, ts))}
          onClose={() => setVersionsAnchor(null)}
        />
      )}
      {pickerOpen && (
        <ScenePicker
          drafts={pickerDrafts(versions, stageRef.current)}
          beats={pickerBeats(props.navSeq ?? [], request)}
          onClose={() => setPickerOpen(false)}
          onPickDraft={(v) =>
            openSplit({
              note: v.html,
              onNoteChange: () => {},
              readOnly: true,
              title: `${DRAFT_LABELS[v.stage!]} · ${title || "Untitled"}`,
            })
          }
          onPickBeat={(b) => openSplit(props.onBuildSplitRequest?.(b.slotIdx, b.stackIdx) ?? null)}
        />
      )}
      {writerTools.overlays}
      {toast && (
        <div
          role="status"
          style={{
            position: "fixed",
            bottom: 24,
            left: "50%",
            transform: "translateX(-50%)",
            zIndex: 80,
            background: "#0f172a",
            color: "#fff",
            padding: "8px 14px",
            borderRadius: 8,
            fontSize: 13,
          }}
        >
          ✓ {toast}
        </div>
      )}
    </div>
  );
}

function ParagraphMenu({
  group,
  bg,
  onPick,
}: {
  group: string;
  bg: string;
  onPick: (cmd: string, v?: string) => void;
}) {
  const groups: [string, [string, string, string?][]][] = [
    [
      "Paragraph",
      [
        ["Normal (Ctrl+Alt+0)", "formatBlock", "p"],
        ["Heading (Ctrl+Alt+1)", "formatBlock", "h2"],
        ["Sub-heading (Ctrl+Alt+2)", "formatBlock", "h3"],
        [`${group} title (Ctrl+Alt+3)`, "formatBlock", "h1"],
        ["Block quote", "formatBlock", "blockquote"],
        ["Scene break", "scenebreak"],
      ],
    ],
    [
      "Align",
      [
        ["Left (Ctrl+Shift+L)", "justifyLeft"],
        ["Centre (Ctrl+Shift+E)", "justifyCenter"],
        ["Right (Ctrl+Shift+R)", "justifyRight"],
      ],
    ],
    [
      "Lists",
      [
        ["Bullet list", "insertUnorderedList"],
        ["Numbered list", "insertOrderedList"],
      ],
    ],
    [
      "Character",
      [
        ["Strikethrough", "strikeThrough"],
        ["Superscript", "superscript"],
        ["Subscript", "subscript"],
      ],
    ],
  ];
  return (
    <div
      role="menu"
      style={{
        position: "absolute",
        top: "100%",
        left: 0,
        zIndex: 5,
        background: bg,
        border: "1px solid rgba(127,127,127,0.3)",
        borderRadius: 8,
        padding: 6,
        minWidth: 200,
      }}
    >
      {groups.map(([g, items]) => (
        <div key={g}>
          <div style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.5 }}>{g}</div>
          {items.map(([label, cmd, v]) => (
            <button
              key={label}
              role="menuitem"
              onMouseDown={(e) => e.preventDefault()}
              onClick={() => onPick(cmd, v)}
              style={{
                display: "block",
                width: "100%",
                textAlign: "left",
                border: "none",
                background: "transparent",
                color: "inherit",
                font: "inherit",
                padding: "3px 6px",
                cursor: "pointer",
              }}
            >
              {label}
            </button>
          ))}
        </div>
      ))}
    </div>
  );
}

function SprintControls({ ctx, words }: { ctx: SprintContextLike | null; words: number }) {
  if (!ctx) return null;
  if (ctx.phase === "idle") return <button onClick={ctx.start}>Start Sprint</button>;
  const label =
    ctx.phase === "work"
      ? ctx.paused
        ? "Paused"
        : "Sprint"
      : ctx.phase === "break"
        ? "Break"
        : "Check-in";
  const mm = String(Math.floor(Math.max(0, ctx.secondsLeft) / 60)).padStart(2, "0");
  const ss = String(Math.max(0, ctx.secondsLeft) % 60).padStart(2, "0");
  return (
    <span style={{ display: "flex", gap: 6, alignItems: "center" }}>
      <b>{label}</b> {mm}:{ss}
      <button onClick={ctx.pauseResume}>{ctx.paused ? "Resume" : "Pause"}</button>
      <button onClick={ctx.stop}>Stop sprint</button>
      <span>
        Sprint words: {words}
        {ctx.goalWords ? ` / ${ctx.goalWords}` : ""}
      </span>
      {ctx.goalWords ? (
        <progress max={ctx.goalWords} value={Math.min(words, ctx.goalWords)} />
      ) : null}
    </span>
  );
}
