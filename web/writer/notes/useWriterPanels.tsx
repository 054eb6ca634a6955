"use client";
// The beat writer's side panels: their dragged widths, the notes panel's switch that hides done
// notes, and the note it is asked to bring into view.
import { useState } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { LiveNoteOps } from "@/writer/tools/liveNoteOps";
import { liveGapCallbacks, type NoteGapCallbacks } from "./gapCallbacks";
import { PanelResizeHandle } from "./PanelResizeHandle";
import { nextFocusTick, PANEL_MIN, shownPanelWidth, type FocusNote } from "./writerPanels";

/** What the writer hands the page's notes panel besides its tab. */
export interface WriterNotesLive extends Required<NoteGapCallbacks> {
  width: number;
  resizing: boolean;
  onEditingChange: (editing: boolean) => void;
  hideDone: boolean;
  setHideDone: (v: boolean) => void;
  focusNote: FocusNote | null;
  onJumpToAnchor: (n: StickyNote) => void;
}

export function useWriterPanels(o: { split: boolean; ops: () => LiveNoteOps }) {
  const [notesW, setNotesW] = useState(PANEL_MIN);
  const [contextW, setContextW] = useState(PANEL_MIN);
  const [resizing, setResizing] = useState(false);
  const [editing, setEditing] = useState(false);
  const [hideDone, setHideDone] = useState(false);
  const [focusNote, setFocusNote] = useState<FocusNote | null>(null);
  const notesWidth = shownPanelWidth(notesW, { editing, split: o.split });
  const contextWidth = shownPanelWidth(contextW, { split: o.split });
  const live: WriterNotesLive = {
    ...liveGapCallbacks(o.ops),
    width: notesWidth,
    resizing,
    onEditingChange: setEditing,
    hideDone,
    setHideDone,
    focusNote,
  };
  return {
    live,
    hideDone,
    contextWidth,
    /** Brings a note into view in the notes panel (the writer opens the panel). */
    focus: (id: string) => setFocusNote({ id, tick: nextFocusTick() }),
    notesHandle: (
      <PanelResizeHandle
        side="left"
        width={notesWidth}
        title="Drag to resize notes panel"
        onResize={setNotesW}
        onResizing={setResizing}
      />
    ),
    contextHandle: (
      <PanelResizeHandle
        side="right"
        width={contextWidth}
        title="Drag to resize scene context panel"
        onResize={setContextW}
        onResizing={setResizing}
      />
    ),
  };
}
