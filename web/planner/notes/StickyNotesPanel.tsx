"use client";
// The manuscript view's notes panel: the notes of the beats shown there, grouped by chapter,
// with the unplaced notes and (on request) other boards' notes after them.
import { useEffect, useRef, useState } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { SlotTitles, StackTitles } from "@/writer/notes/beatLinks";
import { gapSiblings, type NoteGapCallbacks } from "@/writer/notes/gapCallbacks";
import { noteVisibleOn } from "@/planner/model/stickyNotes";
import { NoteCard } from "@/writer/notes/NoteCard";
import { noteCardColors } from "@/writer/notes/noteColors";
import type { NoteFields } from "@/writer/notes/NoteOptionRows";
import {
  panelCounts,
  panelGroups,
  panelRows,
  type DoneFilter,
  type PanelBeat,
  type PanelRow,
  type PanelScope,
  type PanelTab,
} from "./panelRows";
import { StickyNoteCard } from "./StickyNoteCard";

export interface StickyNotesPanelProps extends NoteGapCallbacks {
  allNotes: readonly StickyNote[];
  activeBoardId: string;
  boards: readonly { id: string; name: string }[];
  charColors?: Record<string, string>;
  beats: readonly PanelBeat[];
  slotTitles: SlotTitles;
  stackTitles?: StackTitles;
  tab: PanelTab;
  setTab: (t: PanelTab) => void;
  scope: PanelScope;
  setScope: (s: PanelScope) => void;
  bloomOnly: boolean;
  setBloomOnly: (v: boolean) => void;
  doneFilter: DoneFilter;
  setDoneFilter: (f: DoneFilter) => void;
  onAdd?: (tab: PanelTab) => void;
  allChars: readonly string[];
  allLocations: readonly string[];
  onUpdate: (id: string, fields: NoteFields) => void;
  onDelete: (id: string) => void;
  onJump?: (note: StickyNote, beat: PanelBeat) => void;
  focusNote?: { id: string; tick: number } | null;
  onToggleBloom?: (id: string) => void;
  onToggleDone?: (id: string) => void;
  isDark?: boolean;
  width?: number;
}

const TABS: [PanelTab, string][] = [
  ["notes", "Notes"],
  ["tasks", "Tasks"],
  ["stems", "Stems"],
];
const DONE: [DoneFilter, string, string][] = [
  ["all", "All", "Open and done"],
  ["open", "Open", "Open only"],
  ["done", "Done", "Done only"],
];
const WORD: Record<PanelTab, string> = { notes: "note", tasks: "task", stems: "stem" };
const seg = (on: boolean) =>
  ({
    border: "1px solid rgba(127,127,127,.3)",
    background: on ? "rgba(59,130,246,.15)" : "transparent",
    color: "inherit",
    borderRadius: 6,
    fontSize: 11,
    padding: "1px 8px",
    cursor: "pointer",
  }) as const;

export function StickyNotesPanel(p: StickyNotesPanelProps) {
  const [editId, setEditId] = useState<string | null>(null);
  const [collapsed, setCollapsed] = useState<Record<string, boolean>>({});
  const body = useRef<HTMLDivElement>(null);
  const [height, setHeight] = useState(600);
  const q = {
    tab: p.tab,
    scope: p.scope,
    bloomOnly: p.bloomOnly,
    doneFilter: p.doneFilter,
    activeBoardId: p.activeBoardId,
    boards: p.boards,
  };
  const rows = panelRows(p.allNotes, p.beats, q);
  const groups = panelGroups(rows, p.beats);
  const counts = panelCounts(p.allNotes, p.activeBoardId);
  // A named gap is filled with its namesakes on the same board.
  const boardNotes = p.allNotes.filter((n) => noteVisibleOn(n, p.activeBoardId));
  const blooms = p.allNotes.filter((n) => n.stem && n.bloom && !n.done).length;

  useEffect(() => {
    const el = body.current;
    if (el) setHeight(el.clientHeight || 600);
  }, []);
  const tick = p.focusNote?.tick;
  useEffect(() => {
    const id = p.focusNote?.id;
    if (!id || !rows.some((r) => r.note.id === id)) return;
    setEditId(id);
    requestAnimationFrame(() =>
      [...(body.current?.querySelectorAll("[data-panel-note]") ?? [])]
        .find((el) => el.getAttribute("data-panel-note") === id)
        ?.scrollIntoView?.({ block: "center" }),
    );
    // A new tick alone asks for the focus.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tick]);

  const open = (r: PanelRow) => {
    if (r.kind === "here" && r.beat) p.onJump?.(r.note, r.beat);
    setEditId(r.note.id);
  };
  const empty =
    p.tab === "stems"
      ? p.bloomOnly
        ? "No blooms yet. Heart a stem to mark a line a reader would stop at."
        : "No stems on this board yet. Select a line in Edit and capture it."
      : "No notes on this board yet.";

  return (
    <aside
      data-sticky-notes-panel=""
      style={{
        width: p.width ?? 380,
        display: "flex",
        flexDirection: "column",
        gap: 6,
        fontSize: 12,
        minHeight: 0,
      }}
    >
      <div role="tablist" style={{ display: "flex", gap: 4, alignItems: "center" }}>
        {TABS.map(([t, label]) => (
          <button
            key={t}
            type="button"
            role="tab"
            aria-selected={p.tab === t}
            style={seg(p.tab === t)}
            onClick={() => p.setTab(t)}
          >
            {label}
            {counts[t] > 0 ? ` ${counts[t]}` : ""}
          </button>
        ))}
        {p.tab === "stems" && (
          <button
            type="button"
            aria-pressed={p.bloomOnly}
            aria-label={p.bloomOnly ? "Showing blooms only" : `Show only blooms (${blooms})`}
            title={p.bloomOnly ? "Showing blooms only" : "Show only blooms"}
            style={seg(p.bloomOnly)}
            onClick={() => p.setBloomOnly(!p.bloomOnly)}
          >
            ♥ {blooms}
          </button>
        )}
      </div>
      <div style={{ display: "flex", gap: 4, alignItems: "center", flexWrap: "wrap" }}>
        {DONE.map(([f, label, tip]) => (
          <button
            key={f}
            type="button"
            title={tip}
            aria-pressed={p.doneFilter === f}
            style={seg(p.doneFilter === f)}
            onClick={() => p.setDoneFilter(f)}
          >
            {label}
          </button>
        ))}
        {p.onAdd && (
          <button type="button" style={seg(false)} onClick={() => p.onAdd!(p.tab)}>
            + Add {WORD[p.tab]} here
          </button>
        )}
        {p.boards.length > 1 && (
          <span style={{ marginLeft: "auto", display: "inline-flex", gap: 4 }}>
            <button
              type="button"
              title="This board only"
              style={seg(p.scope === "board")}
              onClick={() => p.setScope("board")}
            >
              Board
            </button>
            <button
              type="button"
              title="Every board in the project"
              style={seg(p.scope === "all")}
              onClick={() => p.setScope("all")}
            >
              All boards
            </button>
          </span>
        )}
      </div>
      <div
        ref={body}
        style={{ flex: 1, overflowY: "auto", display: "grid", alignContent: "start", gap: 8 }}
      >
        {groups.length === 0 && <div style={{ opacity: 0.6 }}>{empty}</div>}
        {groups.map((g) => (
          <section key={g.key} style={{ display: "grid", gap: 6, opacity: g.dimmed ? 0.6 : 1 }}>
            <button
              type="button"
              aria-expanded={!collapsed[g.key]}
              onClick={() => setCollapsed({ ...collapsed, [g.key]: !collapsed[g.key] })}
              style={{
                border: "none",
                background: "transparent",
                color: "inherit",
                textAlign: "left",
                fontWeight: 700,
                fontSize: 11,
                padding: 0,
                cursor: "pointer",
              }}
            >
              <span
                style={{
                  display: "inline-block",
                  transform: collapsed[g.key] ? "rotate(-90deg)" : undefined,
                }}
              >
                ▼
              </span>{" "}
              {g.label} · {g.rows.length}
            </button>
            {!collapsed[g.key] &&
              g.rows.map((r) => (
                <div key={r.note.id} data-panel-note={r.note.id}>
                  {r.note.id === editId ? (
                    <NoteCard
                      {...p}
                      note={r.note}
                      colors={noteCardColors(r.note, p.charColors, !!p.isDark)}
                      isOpen
                      openHeight={Math.round(height * 0.7)}
                      gapSiblings={gapSiblings(boardNotes, r.note)}
                      onClose={() => setEditId(null)}
                      onDelete={(id) => {
                        setEditId(null);
                        p.onDelete(id);
                      }}
                    />
                  ) : (
                    <StickyNoteCard
                      note={r.note}
                      charColors={p.charColors}
                      slotTitles={p.slotTitles}
                      stackTitles={p.stackTitles}
                      title={
                        r.kind === "away"
                          ? `On ${r.boardName}. Open that board to reach it.`
                          : "Open to edit"
                      }
                      onClick={() => open(r)}
                      onToggleDone={p.onToggleDone ? () => p.onToggleDone!(r.note.id) : undefined}
                      onToggleBloom={
                        p.onToggleBloom && r.note.stem
                          ? () => p.onToggleBloom!(r.note.id)
                          : undefined
                      }
                    />
                  )}
                </div>
              ))}
          </section>
        ))}
      </div>
    </aside>
  );
}
