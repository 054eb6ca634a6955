"use client";
// The beat writer's notes panel: the notes and stems pinned to the open beat.
import { useState } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import { makeBeatNote } from "@/writer/format/stickyNoteHelpers";
import type { SlotTitles, StackTitles } from "./beatLinks";
import type { NoteGapCallbacks } from "./gapCallbacks";
import { beatNotes, writeBackOrder } from "./noteLists";
import { NoteList } from "./NoteList";
import { nextFocusTick } from "./writerPanels";

export type FlyoutTab = "notes" | "stems";

export interface NotesFlyoutProps extends NoteGapCallbacks {
  slot: number;
  stack: number | null;
  cardUid: string | null;
  notes: readonly StickyNote[];
  setNotes: (f: (notes: StickyNote[]) => StickyNote[]) => void;
  activeBoardId: string;
  tab: FlyoutTab;
  setTab: (t: FlyoutTab) => void;
  hideDone: boolean;
  setHideDone: (v: boolean) => void;
  charColors?: Record<string, string>;
  allChars: readonly string[];
  allLocations: readonly string[];
  slotTitles: SlotTitles;
  stackTitles?: StackTitles;
  isDark?: boolean;
  width?: number;
  /** Its edge is being dragged: text in it is not selected on the way. */
  resizing?: boolean;
  height?: number;
  onEditingChange?: (editing: boolean) => void;
  onRemoveNoteAnchor?: (n: StickyNote) => void;
  onJumpToAnchor?: (n: StickyNote) => void;
  focusNote?: { id: string; tick: number } | null;
  onFocusNote?: (f: { id: string; tick: number }) => void;
}

export function NotesFlyout(p: NotesFlyoutProps) {
  const [ownFocus, setOwnFocus] = useState<{ id: string; tick: number } | null>(null);
  const focus = p.focusNote ?? ownFocus;
  const setFocus = p.onFocusNote ?? setOwnFocus;
  const here = beatNotes(
    p.notes,
    { slot: p.slot, stack: p.stack, uid: p.cardUid },
    p.activeBoardId,
  );
  const listed = here.filter((n) => (p.tab === "stems" ? !!n.stem : !n.stem));
  const openStems = here.filter((n) => n.stem && !n.done).length;
  const open = listed.filter((n) => !n.done).length;

  const add = () => {
    const base = makeBeatNote({ slotIdx: p.slot, stackIdx: p.stack }, p.cardUid, p.activeBoardId);
    const n: StickyNote = p.tab === "stems" ? { ...base, stem: "line" } : base;
    p.setNotes((all) => [...all, n]);
    setFocus({ id: n.id, tick: nextFocusTick() });
  };
  const tabBtn = (t: FlyoutTab, label: string) => (
    <button
      type="button"
      role="tab"
      aria-selected={p.tab === t}
      onClick={() => p.setTab(t)}
      style={{
        border: "none",
        borderBottom: `2px solid ${p.tab === t ? "#3b82f6" : "transparent"}`,
        background: "transparent",
        color: "inherit",
        fontSize: 12,
        padding: "2px 4px",
        cursor: "pointer",
      }}
    >
      {label}
    </button>
  );

  return (
    <aside
      data-notes-flyout=""
      aria-label="Beat notes"
      style={{
        width: p.width ?? 220,
        flex: "none",
        userSelect: p.resizing ? "none" : undefined,
        boxSizing: "border-box",
        borderRight: "1px solid rgba(127,127,127,.25)",
        padding: 8,
        overflowY: "auto",
        display: "flex",
        flexDirection: "column",
        gap: 8,
      }}
    >
      <div role="tablist" style={{ display: "flex", gap: 6, alignItems: "center" }}>
        {tabBtn("notes", "Notes")}
        {tabBtn("stems", openStems ? `Stems ${openStems}` : "Stems")}
        <span style={{ marginLeft: "auto", fontSize: 11, opacity: 0.7 }}>{open} open</span>
      </div>
      <button
        type="button"
        onClick={add}
        style={{ fontSize: 12, justifySelf: "start", alignSelf: "flex-start" }}
      >
        + Add {p.tab === "stems" ? "stem" : "note"}
      </button>
      <NoteList
        {...p}
        notes={listed}
        boardNotes={p.notes}
        openHeight={Math.round((p.height ?? 600) * 0.7)}
        emptyLabel={
          p.tab === "stems" ? "No stems in this beat yet." : "No notes for this scene yet."
        }
        focusNote={focus}
        onRemoveAnchor={p.onRemoveNoteAnchor ?? p.onRemoveAnchor}
        onUpdate={(id, f) =>
          p.setNotes((all) => all.map((n) => (n.id === id ? { ...n, ...f } : n)))
        }
        onDelete={(id) => p.setNotes((all) => all.filter((n) => n.id !== id))}
        onReorder={(order) => p.setNotes((all) => writeBackOrder(all, order, order))}
      />
    </aside>
  );
}
