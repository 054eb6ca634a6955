"use client";
// A list of note cards: open ones, then done ones behind a divider; one card open at a time;
// closed cards reorder by dragging.
import { useEffect, useRef, useState } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { SlotTitles, StackTitles } from "./beatLinks";
import { gapSiblings, type NoteGapCallbacks } from "./gapCallbacks";
import { NoteCard } from "./NoteCard";
import { noteCardColors } from "./noteColors";
import { moveItem } from "./noteLists";
import type { NoteFields } from "./NoteOptionRows";

export interface NoteListProps extends NoteGapCallbacks {
  notes: readonly StickyNote[];
  /** All notes of the board, for counting a gap's namesakes. */
  boardNotes?: readonly StickyNote[];
  charColors?: Record<string, string>;
  allChars: readonly string[];
  allLocations: readonly string[];
  slotTitles: SlotTitles;
  stackTitles?: StackTitles;
  isDark?: boolean;
  openHeight?: number;
  hideDone: boolean;
  setHideDone: (v: boolean) => void;
  onUpdate: (id: string, fields: NoteFields) => void;
  onDelete: (id: string) => void;
  onReorder: (shownInOrder: StickyNote[]) => void;
  onEditingChange?: (editing: boolean) => void;
  focusNote?: { id: string; tick: number } | null;
  activeBoardId: string;
  emptyLabel: string;
  onJumpToAnchor?: (n: StickyNote) => void;
}

export function NoteList(p: NoteListProps) {
  const [openId, setOpenId] = useState<string | null>(null);
  const [drag, setDrag] = useState<{ from: number; over: number | null } | null>(null);
  const box = useRef<HTMLDivElement>(null);
  const open = p.notes.filter((n) => !n.done);
  const done = p.notes.filter((n) => n.done);
  const shown = p.hideDone ? open : [...open, ...done];
  const editing = !!openId && p.notes.some((n) => n.id === openId);

  const onEditingChange = p.onEditingChange;
  useEffect(() => onEditingChange?.(editing), [editing, onEditingChange]);
  const tick = p.focusNote?.tick;
  useEffect(() => {
    const id = p.focusNote?.id;
    if (!id || !p.notes.some((n) => n.id === id)) return;
    p.setHideDone(false);
    setOpenId(id);
    requestAnimationFrame(() =>
      box.current
        ?.querySelector(`[data-note-card="${CSS.escape(id)}"]`)
        ?.scrollIntoView({ block: "nearest" }),
    );
    // A new tick alone asks for the focus.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tick]);

  const card = (n: StickyNote, i: number) => {
    const isOpen = n.id === openId;
    return (
      <div
        key={n.id}
        draggable={!isOpen}
        onDragStart={(e) => {
          e.stopPropagation();
          setDrag({ from: i, over: null });
        }}
        onDragOver={(e) => {
          if (!drag) return;
          e.preventDefault();
          e.stopPropagation();
          if (drag.over !== i) setDrag({ ...drag, over: i });
        }}
        onDrop={(e) => {
          if (!drag) return;
          e.preventDefault();
          e.stopPropagation();
          if (drag.from !== i) p.onReorder(moveItem(shown, drag.from, i));
          setDrag(null);
        }}
        onDragEnd={() => setDrag(null)}
      >
        <NoteCard
          {...p}
          note={n}
          colors={noteCardColors(n, p.charColors, !!p.isDark)}
          isOpen={isOpen}
          isOver={drag?.over === i && drag.from !== i}
          gapSiblings={gapSiblings(p.boardNotes ?? p.notes, n)}
          onOpen={() => setOpenId(n.id)}
          onClose={() => setOpenId(null)}
          onDelete={(id) => {
            if (id === openId) setOpenId(null);
            p.onDelete(id);
          }}
        />
      </div>
    );
  };

  return (
    <div ref={box} data-note-list="" style={{ display: "grid", gap: 6 }}>
      {p.notes.length === 0 && <div style={{ fontSize: 12, opacity: 0.6 }}>{p.emptyLabel}</div>}
      {open.map((n, i) => card(n, i))}
      {!p.hideDone && done.length > 0 && (
        <div
          style={{
            fontSize: 11,
            opacity: 0.6,
            borderTop: "1px solid rgba(127,127,127,.3)",
            paddingTop: 4,
          }}
        >
          {done.length} done
        </div>
      )}
      {!p.hideDone && done.map((n, i) => card(n, open.length + i))}
      {done.length > 0 && (
        <button
          type="button"
          onClick={() => p.setHideDone(!p.hideDone)}
          style={{ justifySelf: "start", fontSize: 11 }}
        >
          {p.hideDone ? `Show ${done.length} done` : "Hide done"}
        </button>
      )}
    </div>
  );
}
