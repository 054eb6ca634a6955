"use client";
// The Note Tray: the active board's notes, tasks and stems with filters, sorting and grouping,
// an editor for one note, and tiles that drag onto the board as new scenes.
import { useEffect, useMemo, useState, type DragEvent } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import { makeNote, noteArea } from "@/planner/model/stickyNotes";
import type { SlotTitles, StackTitles } from "@/writer/notes/beatLinks";
import { charChipColor } from "@/writer/notes/noteColors";
import type { NoteFields } from "@/writer/notes/NoteOptionRows";
import type { NoteGapCallbacks } from "@/writer/notes/gapCallbacks";
import { NoteEditor } from "./NoteEditor";
import { StickyNoteCard } from "./StickyNoteCard";
import { TrayFilterBar } from "./TrayFilterBar";
import {
  emptyTrayFilters,
  filterTrayNotes,
  groupTrayNotes,
  openCounts,
  seededFilters,
  sortTrayNotes,
  type TrayArea,
  type TrayGrouping,
  type TraySort,
} from "./trayPipeline";

export interface NotesDrawerProps extends NoteGapCallbacks {
  notes: readonly StickyNote[];
  activeBoardId: string;
  boards: readonly { id: string; name: string }[];
  allChars: readonly string[];
  allLocations: readonly string[];
  charColors?: Record<string, string>;
  onChange: (notes: StickyNote[]) => void;
  onNoteDragStart?: (e: DragEvent, text: string) => void;
  onNoteDragEnd?: () => void;
  noteEditId?: string | null;
  setNoteEditId?: (id: string | null) => void;
  slotTitles: SlotTitles;
  stackTitles?: StackTitles;
  filled?: (slot: number) => boolean;
  onClose: () => void;
  initialFilterChars?: readonly string[];
  initialFilterLocs?: readonly string[];
  seedTick?: number;
}

const TABS: { area: TrayArea; label: string }[] = [
  { area: "notes", label: "Notes" },
  { area: "actions", label: "Tasks" },
  { area: "stems", label: "Stems" },
];
const SORTS: { id: TraySort; label: string }[] = [
  { id: "recent", label: "Recent" },
  { id: "oldest", label: "Oldest" },
  { id: "scene", label: "Scene" },
];

const pill = (on: boolean) =>
  ({
    border: "1px solid rgba(0,0,0,.15)",
    background: on ? "#1f2937" : "transparent",
    color: on ? "#fff" : "inherit",
    borderRadius: 999,
    padding: "2px 10px",
    fontSize: 12,
    cursor: "pointer",
  }) as const;

export function NotesDrawer(p: NotesDrawerProps) {
  const [filters, setFilters] = useState(() =>
    emptyTrayFilters({
      chars: [...(p.initialFilterChars ?? [])],
      locations: [...(p.initialFilterLocs ?? [])],
    }),
  );
  const [sort, setSort] = useState<TraySort>("recent");
  const [sortOpen, setSortOpen] = useState(false);
  const [grouping, setGrouping] = useState<TrayGrouping>("none");
  const [full, setFull] = useState(false);
  const [closeHot, setCloseHot] = useState(false);
  const [ownEditId, setOwnEditId] = useState<string | null>(null);
  const editId = p.noteEditId !== undefined ? p.noteEditId : ownEditId;
  const setEditId = p.setNoteEditId ?? setOwnEditId;

  const seedTick = p.seedTick ?? 0;
  useEffect(() => {
    if (seedTick)
      setFilters((f) =>
        seededFilters(f, [...(p.initialFilterChars ?? [])], [...(p.initialFilterLocs ?? [])]),
      );
    // Only a new seed resets the filters; the seeded lists travel with it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [seedTick]);

  const charColor = (c: string) => charChipColor(c, p.charColors);
  const shown = useMemo(
    () => sortTrayNotes(filterTrayNotes(p.notes, filters, p.slotTitles), sort),
    [p.notes, filters, p.slotTitles, sort],
  );
  const groups = groupTrayNotes(shown, grouping, p.allChars, charColor);
  const counts = openCounts(p.notes);
  const inArea = p.notes.filter((n) => filters.area === noteArea(n));
  const openImportant = inArea.filter((n) => !n.done && n.important).length;
  const openBlooms = inArea.filter((n) => !n.done && n.bloom).length;
  const editing = editId ? p.notes.find((n) => n.id === editId) : undefined;

  const update = (id: string, fields: NoteFields) =>
    p.onChange(p.notes.map((n) => (n.id === id ? { ...n, ...fields } : n)));
  const addNote = () => {
    const n =
      filters.area === "stems"
        ? makeNote({ stem: "line" })
        : makeNote({ plannerIds: [p.activeBoardId] });
    p.onChange([...p.notes, n]);
    setEditId(n.id);
  };
  const closeLabel = closeHot ? "Close" : full ? "Collapse tray" : "Full height";

  return (
    <section
      data-notes-drawer=""
      aria-label="Note Tray"
      style={{
        background: "var(--qx-panel, #fbfaf7)",
        color: "var(--qx-ink, #1f2937)",
        borderTop: "1px solid rgba(0,0,0,.1)",
        borderBottom: "1px solid rgba(0,0,0,.1)",
        padding: "8px 12px",
        display: "flex",
        flexDirection: "column",
        gap: 8,
        maxHeight: full ? "calc(100vh - 120px)" : 3 * 112 + 110,
      }}
    >
      <div style={{ display: "flex", gap: 8, alignItems: "center", flexWrap: "wrap" }}>
        {TABS.map((t) => (
          <button
            key={t.area}
            type="button"
            role="tab"
            aria-selected={filters.area === t.area}
            style={pill(filters.area === t.area)}
            onClick={() => setFilters({ ...filters, area: t.area })}
          >
            {t.label}
            {counts[t.area] > 0 ? ` ${counts[t.area]}` : ""}
          </button>
        ))}
        {filters.area === "stems" ? (
          <button
            type="button"
            aria-pressed={filters.bloomsOnly}
            aria-label={
              filters.bloomsOnly ? "Showing blooms only" : `Show only blooms (${openBlooms})`
            }
            title={
              filters.bloomsOnly
                ? "Showing blooms only — click to show every stem"
                : "Show only blooms: the lines a reader would highlight"
            }
            style={pill(filters.bloomsOnly)}
            onClick={() => setFilters({ ...filters, bloomsOnly: !filters.bloomsOnly })}
          >
            ♥ {openBlooms}
          </button>
        ) : (
          <button
            type="button"
            aria-pressed={filters.importantOnly}
            aria-label={
              filters.importantOnly
                ? "Showing important only"
                : `Show only important (${openImportant})`
            }
            title={
              filters.importantOnly
                ? "Showing important only — click to show everything"
                : "Show only what you marked important"
            }
            style={pill(filters.importantOnly)}
            onClick={() => setFilters({ ...filters, importantOnly: !filters.importantOnly })}
          >
            ● {openImportant}
          </button>
        )}
        <input
          type="search"
          aria-label="Search notes…"
          placeholder="Search notes…"
          spellCheck={false}
          value={filters.search}
          onChange={(e) => setFilters({ ...filters, search: e.target.value })}
          style={{
            fontSize: 12,
            padding: "2px 8px",
            borderRadius: 6,
            border: "1px solid rgba(0,0,0,.2)",
          }}
        />
        <button
          type="button"
          title={filters.hideDone ? "Show completed notes" : "Hide completed notes"}
          style={pill(false)}
          onClick={() => setFilters({ ...filters, hideDone: !filters.hideDone })}
        >
          {filters.hideDone ? "Show done" : "Hide done"}
        </button>
        <span style={{ position: "relative" }}>
          <button
            type="button"
            aria-haspopup="menu"
            aria-expanded={sortOpen}
            style={pill(false)}
            onClick={() => setSortOpen(!sortOpen)}
          >
            {SORTS.find((s) => s.id === sort)!.label} ▾
          </button>
          {sortOpen && (
            <div
              role="menu"
              style={{
                position: "absolute",
                top: "100%",
                left: 0,
                zIndex: 30,
                background: "#fff",
                border: "1px solid rgba(0,0,0,.15)",
                borderRadius: 6,
                padding: 4,
                minWidth: 110,
              }}
            >
              {SORTS.map((s) => (
                <button
                  key={s.id}
                  type="button"
                  role="menuitemradio"
                  aria-checked={sort === s.id}
                  onClick={() => {
                    setSort(s.id);
                    setSortOpen(false);
                  }}
                  style={{
                    display: "block",
                    width: "100%",
                    textAlign: "left",
                    border: "none",
                    background: "transparent",
                    fontSize: 12,
                    padding: "3px 6px",
                    cursor: "pointer",
                  }}
                >
                  {sort === s.id ? "✓ " : "\u2003"}
                  {s.label}
                </button>
              ))}
            </div>
          )}
        </span>
        <TrayFilterBar
          filters={filters}
          setFilters={setFilters}
          grouping={grouping}
          setGrouping={setGrouping}
          allChars={p.allChars}
          allLocations={p.allLocations}
          charColor={charColor}
        />
        <span style={{ marginLeft: "auto", fontSize: 12, opacity: 0.75 }} data-notes-summary="">
          {filters.area === "notes" && counts.actions > 0 && (
            <>
              <button
                type="button"
                title="Go to the Actions area"
                style={{
                  border: "none",
                  background: "transparent",
                  color: "#dc2626",
                  cursor: "pointer",
                  fontSize: 12,
                  padding: 0,
                }}
                onClick={() => setFilters({ ...filters, area: "actions" })}
              >
                {counts.actions} to do
              </button>
              {" · "}
            </>
          )}
          {shown.filter((n) => !n.done).length} open · {inArea.filter((n) => n.done).length} done
        </span>
      </div>

      <div style={{ overflowY: "auto", display: "grid", gap: 8 }}>
        <div style={{ display: "flex", flexWrap: "wrap", gap: 8 }}>
          <button
            type="button"
            onClick={addNote}
            style={{
              width: 150,
              height: 104,
              border: "2px dashed rgba(0,0,0,.2)",
              borderRadius: 6,
              background: "transparent",
              cursor: "pointer",
              fontSize: 13,
            }}
          >
            New Note
          </button>
          {grouping === "none" && groups[0]?.notes.map((n) => tile(n))}
        </div>
        {grouping !== "none" &&
          groups.map((g) => (
            <div key={g.key} style={{ display: "grid", gap: 6 }}>
              <div style={{ fontSize: 12, fontWeight: 700, color: g.color ?? undefined }}>
                {g.label} · {g.notes.length}
              </div>
              <div style={{ display: "flex", flexWrap: "wrap", gap: 8 }}>
                {g.notes.map((n) => tile(n))}
              </div>
            </div>
          ))}
        {p.notes.length === 0 && (
          <div style={{ fontSize: 13, opacity: 0.6 }}>
            Click New Note to start capturing ideas, todos or reminders
          </div>
        )}
      </div>

      <div style={{ display: "flex", justifyContent: "flex-end", gap: 6 }}>
        <button
          type="button"
          title={
            full
              ? "Collapse the tray back to three rows"
              : "Grow the tray to the full window height"
          }
          style={pill(false)}
          onClick={() => setFull(!full)}
        >
          {closeLabel}
        </button>
        <button
          type="button"
          aria-label="Close the Note Tray"
          title="Close the Note Tray"
          style={pill(false)}
          onMouseEnter={() => setCloseHot(true)}
          onMouseLeave={() => setCloseHot(false)}
          onFocus={() => setCloseHot(true)}
          onBlur={() => setCloseHot(false)}
          onClick={p.onClose}
        >
          ✕
        </button>
      </div>

      {editing && (
        <NoteEditor
          {...p}
          note={editing}
          notes={p.notes}
          onUpdate={(f) => update(editing.id, f)}
          onDelete={() => {
            setEditId(null);
            p.onChange(p.notes.filter((n) => n.id !== editing.id));
          }}
          onClose={() => setEditId(null)}
        />
      )}
    </section>
  );

  function tile(n: StickyNote) {
    return (
      <StickyNoteCard
        key={n.id}
        note={n}
        width={150}
        charColors={p.charColors}
        slotTitles={p.slotTitles}
        stackTitles={p.stackTitles}
        onClick={() => setEditId(n.id)}
        onToggleDone={() => update(n.id, { done: !n.done })}
        onToggleBloom={n.stem ? () => update(n.id, { bloom: !n.bloom }) : undefined}
        onToggleImportant={n.stem ? undefined : () => update(n.id, { important: !n.important })}
        onDragStart={p.onNoteDragStart ? (e) => p.onNoteDragStart!(e, n.text) : undefined}
        onDragEnd={p.onNoteDragEnd}
      />
    );
  }
}
