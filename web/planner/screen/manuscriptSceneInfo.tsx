"use client";
// The Manuscript view's "Scene info" joined to the page: the board's sticky notes for the beats
// the view shows, and the current beat's scene context, both written back into the planner.
import { useRef, useState } from "react";
import { readKey, writeKey } from "@/project/workingCopy/store";
import type { PlannerState, StickyNote } from "@/planner/model/boardTypes";
import { noteArea } from "@/planner/model/stickyNotes";
import { uidAt } from "@/planner/model/boardState";
import { allChars, allLocations } from "@/planner/model/storyOps";
import { makeBeatNote } from "@/writer/format/stickyNoteHelpers";
import { beatMarkerOverrideCss } from "@/writer/format/markers";
import { NOTE_ACTIONS } from "@/writer/format/vocabulary";
import type { ManuscriptBeat } from "@/writer/manuscript/beatList";
import type { NoteViewOps, SceneInfo } from "@/writer/manuscript/ManuscriptSidePanel";
import { StickyNotesPanel } from "@/planner/notes/StickyNotesPanel";
import { pageGapCallbacks } from "@/planner/notes/notesDrawerMount";
import type { DoneFilter, PanelScope, PanelTab } from "@/planner/notes/panelRows";
import { useSceneContext } from "@/planner/notes/sceneContextMount";
import { buildBeatRequest, type PlannerEdit } from "./beatRequests";
import { beatToolProps, contextThreadProps } from "./beatTools";
import { setSceneMotivations } from "@/planner/model/sceneMotivations";
import type { MotivationEntry } from "@/writer/editor/beatWriterRequest";
import type { BeatTagTools } from "@/writer/manuscript/useBeatTagging";

const SCOPE_KEY = "doc-view-ann-scope";

const storedScope = (): PanelScope => (readKey(SCOPE_KEY) === "all" ? "all" : "board");

const tabOfNote = (n: StickyNote): PanelTab => {
  const a = noteArea(n);
  return a === "actions" ? "tasks" : a;
};

/** What tagging a beat of the view offers: the beat writer's tools for that beat's scene. */
export function manuscriptTagTools(
  p: PlannerState,
  edit: PlannerEdit,
  beat: ManuscriptBeat,
  showNote: (id: string, tab?: PanelTab) => void,
): BeatTagTools {
  const tools = beatToolProps(p, edit, beat.slot);
  return {
    ...tools,
    cardUid: uidAt(p.board, beat.slot, beat.stack),
    allChars: tools.allChars ?? [],
    motivations: (p.board.slotCharMotivations[beat.slot] ?? null) as Record<
      string,
      MotivationEntry[]
    > | null,
    onMotivationsChange: (m) => edit((s) => setSceneMotivations(s, beat.slot, m).state),
    onAfterCapture: (note, area) =>
      showNote(note.id, area === "stems" ? "stems" : tabOfNote(note as StickyNote)),
  };
}

function SceneContextSection(props: {
  planner: PlannerState;
  edit: PlannerEdit;
  beat: ManuscriptBeat;
  dark: boolean;
  width: number;
}) {
  const { planner: p, edit, beat } = props;
  const request = buildBeatRequest(p, edit, beat.slot, -1);
  const render = useSceneContext(p, edit, request, props.dark);
  if (!render) return null;
  return render(() => {}, props.width, {
    hideHeader: true,
    compact: true,
    ...contextThreadProps(p, edit, beat.slot, beat.stack),
  });
}

/** The side panel's sections, and what a marker click or a capture tells the notes section. */
export function useManuscriptSceneInfo(
  planner: PlannerState | null,
  edit: PlannerEdit,
  dark: boolean,
) {
  const [tab, setTab] = useState<PanelTab>("notes");
  const [scope, setScopeState] = useState<PanelScope>(storedScope);
  const [bloomOnly, setBloomOnly] = useState(false);
  const [doneFilter, setDoneFilter] = useState<DoneFilter>("all");
  const [focusNote, setFocusNote] = useState<{ id: string; tick: number } | null>(null);
  const latest = useRef(planner);
  latest.current = planner;

  const setScope = (s: PanelScope) => {
    setScopeState(s);
    writeKey(SCOPE_KEY, s);
  };
  /** Opens the note's tab (its own unless given, as for a note just made) and focuses it there. */
  const showNote = (id: string, onTab?: PanelTab) => {
    const n = latest.current?.notes.find((x) => x.id === id);
    const t = onTab ?? (n && tabOfNote(n));
    if (!t) return;
    setTab(t);
    setFocusNote((f) => ({ id, tick: (f?.tick ?? 0) + 1 }));
  };
  const setNotes = (f: (l: StickyNote[]) => StickyNote[]) =>
    edit((s) => ({ ...s, notes: f(s.notes) }));
  const change = (id: string, f: (n: StickyNote) => Partial<StickyNote>) =>
    setNotes((l) => l.map((n) => (n.id === id ? { ...n, ...f(n) } : n)));

  if (!planner) return { info: undefined, showNote };
  const p = planner;
  // A gap filled, undone or renamed (and an anchor removed) acts on the beat's stored text, with
  // the writer's typing stored first; the view then shows the changed beat.
  const gapCallbacks = (ops: NoteViewOps) =>
    pageGapCallbacks(
      () => latest.current,
      (op) => {
        ops.storePending();
        edit((s) => (latest.current = op(s)));
      },
    );
  const notes = (beat: ManuscriptBeat | null, ops: NoteViewOps, width: number) => (
    <StickyNotesPanel
      allNotes={p.notes}
      activeBoardId={p.activeId}
      boards={p.boards.map((x) => ({ id: x.id, name: x.name ?? "" }))}
      charColors={p.story.charColors}
      beats={ops.beats.map((b) => ({ slotIdx: b.slot, stackIdx: b.stack, chapterName: b.chapter }))}
      slotTitles={p.board.slotTitles}
      stackTitles={p.board.stackTitles}
      tab={tab}
      setTab={setTab}
      scope={scope}
      setScope={setScope}
      bloomOnly={bloomOnly}
      setBloomOnly={setBloomOnly}
      doneFilter={doneFilter}
      setDoneFilter={setDoneFilter}
      onAdd={(t) => {
        const at = beat ?? ops.beats[0];
        const base = makeBeatNote(
          at ? { slotIdx: at.slot, stackIdx: at.stack } : null,
          at ? uidAt(p.board, at.slot, at.stack) : null,
          p.activeId,
        ) as StickyNote;
        const n: StickyNote =
          t === "stems"
            ? { ...base, stem: "line" }
            : t === "tasks"
              ? { ...base, action: NOTE_ACTIONS[0].id }
              : base;
        setNotes((l) => [...l, n]);
        setFocusNote((f) => ({ id: n.id, tick: (f?.tick ?? 0) + 1 }));
      }}
      allChars={allChars(p)}
      allLocations={allLocations(p)}
      onUpdate={(id, fields) => change(id, () => fields as Partial<StickyNote>)}
      onDelete={(id) => setNotes((l) => l.filter((x) => x.id !== id))}
      onJump={(n, b) => ops.jumpTo(n.id, b.slotIdx, b.stackIdx)}
      focusNote={focusNote}
      onToggleDone={(id) => change(id, (n) => ({ done: !n.done }))}
      onToggleBloom={(id) => change(id, (n) => ({ bloom: !n.bloom }))}
      isDark={dark}
      width={width}
      {...gapCallbacks(ops)}
    />
  );
  const context = (beat: ManuscriptBeat | null, width: number) =>
    beat ? (
      <SceneContextSection
        key={beat.slot}
        planner={p}
        edit={edit}
        beat={beat}
        dark={dark}
        width={width}
      />
    ) : null;
  const info: SceneInfo = {
    notes,
    context,
    reveal: {
      markers: tab === "stems" ? "stems" : "notes",
      css: beatMarkerOverrideCss(p.notes, doneFilter === "open"),
    },
  };
  return { info, showNote };
}
