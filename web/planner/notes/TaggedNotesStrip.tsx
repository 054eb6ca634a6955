"use client";
// The notes tagged with one character or location, inside the character and location engines.
import type { StickyNote } from "@/planner/model/boardTypes";
import type { SlotTitles } from "@/writer/notes/beatLinks";
import { StickyNoteCard } from "./StickyNoteCard";

export interface TaggedNotesStripProps {
  notes: readonly StickyNote[];
  charColors?: Record<string, string>;
  slotTitles?: SlotTitles;
  onOpenNote: (id: string) => void;
  onViewAll?: () => void;
  onAddNote?: () => void;
  hideViewAll?: boolean;
  emptyHint?: string;
}

/** Open before done, newest first. */
export const stripOrder = (notes: readonly StickyNote[]) =>
  [...notes].sort((a, b) => Number(a.done) - Number(b.done) || b.createdAt - a.createdAt);

const link = {
  border: "none",
  background: "transparent",
  color: "#2563eb",
  cursor: "pointer",
  fontSize: 12,
  padding: 0,
} as const;

export function TaggedNotesStrip(p: TaggedNotesStripProps) {
  const list = stripOrder(p.notes);
  const width = list.length > 2 ? "44%" : 180;
  return (
    <section data-tagged-notes="" style={{ display: "grid", gap: 6, marginTop: 10 }}>
      <div style={{ display: "flex", alignItems: "center", gap: 8, fontSize: 12 }}>
        <strong style={{ flex: 1 }}>
          Tagged Notes{list.length > 0 ? ` · ${list.length}` : ""}
        </strong>
        {p.onAddNote && (
          <button type="button" style={link} onClick={p.onAddNote}>
            + Add new note
          </button>
        )}
        {list.length > 0 && !p.hideViewAll && p.onViewAll && (
          <button type="button" style={link} onClick={p.onViewAll}>
            View all →
          </button>
        )}
      </div>
      {list.length === 0 ? (
        <div style={{ fontSize: 12, opacity: 0.6 }}>{p.emptyHint ?? "No notes tagged yet."}</div>
      ) : (
        <div style={{ display: "flex", gap: 8, flexWrap: "wrap" }}>
          {list.map((n) => (
            <StickyNoteCard
              key={n.id}
              note={n}
              charColors={p.charColors}
              slotTitles={p.slotTitles}
              width={width}
              onClick={() => p.onOpenNote(n.id)}
            />
          ))}
        </div>
      )}
    </section>
  );
}
