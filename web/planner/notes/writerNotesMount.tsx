"use client";
// The beat writer's notes panel joined to the page: the open beat's notes on the active board,
// a new note when a card's "Note" button opened the writer, and the gap operations (on the
// writer's live text when it hands them over, else on the stored beat text).
import { useEffect, useRef, useState } from "react";
import type { PlannerState, StickyNote } from "@/planner/model/boardTypes";
import { notesAtSlot, replaceBoardNotes } from "@/planner/model/stickyNotes";
import { allChars, allLocations } from "@/planner/model/storyOps";
import { makeBeatNote } from "@/writer/format/stickyNoteHelpers";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import { NotesFlyout, type FlyoutTab } from "@/writer/notes/NotesFlyout";
import type { WriterNotesLive } from "@/writer/notes/useWriterPanels";
import { latestFocus, nextFocusTick, type FocusNote } from "@/writer/notes/writerPanels";
import { visibleNotes } from "./noteOps";
import { pageGapCallbacks } from "./notesDrawerMount";

type Edit = (op: (p: PlannerState) => PlannerState) => void;

export function useWriterNotes(
  planner: PlannerState | null,
  edit: Edit,
  request: BeatWriterRequest | null,
  isDark: boolean,
) {
  const [hideDone, setHideDone] = useState(false);
  const [editing, setEditing] = useState(false);
  const [focus, setFocus] = useState<FocusNote | null>(null);
  const latest = useRef(planner);
  latest.current = planner;
  const handled = useRef<BeatWriterRequest | null>(null);

  // "Note" on a card: one new note at that beat, opened in the panel.
  useEffect(() => {
    if (!request?.newNote || handled.current === request || typeof request.slotIdx !== "number")
      return;
    handled.current = request;
    const p = latest.current;
    if (!p) return;
    const n = makeBeatNote(
      { slotIdx: request.slotIdx, stackIdx: request.stackIdx },
      request.cardUid ?? null,
      p.activeId,
    ) as StickyNote;
    edit((pl) => ({ ...pl, notes: [...pl.notes, n] }));
    setFocus({ id: n.id, tick: nextFocusTick() });
  }, [request, edit]);

  if (!planner || !request || typeof request.slotIdx !== "number") return undefined;
  const slot = request.slotIdx;
  const stack =
    typeof request.stackIdx === "number" && request.stackIdx >= 0 ? request.stackIdx : null;
  const b = planner.board;
  const gaps = pageGapCallbacks(() => latest.current, edit);
  return (tab: FlyoutTab, setTab: (t: FlyoutTab | null) => void, live?: WriterNotesLive) => (
    <NotesFlyout
      {...(live ?? gaps)}
      slot={slot}
      stack={stack}
      cardUid={request.cardUid ?? null}
      notes={visibleNotes(planner)}
      setNotes={(f) => edit((pl) => replaceBoardNotes(pl, f))}
      activeBoardId={planner.activeId}
      tab={tab}
      setTab={setTab}
      hideDone={live?.hideDone ?? hideDone}
      setHideDone={live?.setHideDone ?? setHideDone}
      charColors={planner.story.charColors}
      allChars={allChars(planner)}
      allLocations={allLocations(planner)}
      slotTitles={b.slotTitles}
      stackTitles={b.stackTitles}
      isDark={isDark}
      width={live?.width ?? (editing ? 340 : 220)}
      resizing={live?.resizing}
      onEditingChange={live?.onEditingChange ?? setEditing}
      focusNote={latestFocus(focus, live?.focusNote)}
      onFocusNote={setFocus}
      onRemoveNoteAnchor={(live ?? gaps).onRemoveAnchor}
    />
  );
}

/** Open notes and stems pinned to the writer's scene or its stacked beats. */
export function sceneNoteBadges(p: PlannerState | null, r: BeatWriterRequest | null) {
  if (!p || typeof r?.slotIdx !== "number") return undefined;
  const open = notesAtSlot(p.notes, r.slotIdx, p.activeId).filter((n) => !n.done);
  return { notes: open.filter((n) => !n.stem).length, stems: open.filter((n) => n.stem).length };
}
