"use client";
// Story markers between cells: the chip, its colour palette, the drop strips and the marker tool.
import { useEffect, useRef, useState, type DragEvent } from "react";
import type { StoryMarker } from "@/planner/model/boardTypes";
import { CHAPTER_PALETTE } from "@/writer/format";
import { useOutsideClose } from "@/cards/scene/useOutsideClose";

/** Data type of a marker drag: "new" from the marker tool, else the dragged marker's id. */
export const MARKER_DRAG_TYPE = "application/x-talewright-marker";

export interface MarkerHandlers {
  onRename: (id: string, label: string) => void;
  onRecolour: (id: string, color: string) => void;
  onRemove: (id: string) => void;
  onDragMarker: (id: string | null) => void;
  editId: string | null;
  onEditDone: () => void;
}

export function MarkerColourPicker({
  anchor,
  onPick,
  onClose,
}: {
  anchor: DOMRect;
  onPick: (c: string) => void;
  onClose: () => void;
}) {
  const ref = useRef<HTMLDivElement>(null);
  useOutsideClose(true, [ref], onClose);
  return (
    <div
      ref={ref}
      role="listbox"
      aria-label="Marker colour"
      style={{
        position: "fixed",
        top: anchor.bottom + 4,
        left: anchor.left,
        zIndex: 90,
        display: "grid",
        gridTemplateColumns: "repeat(3, 18px)",
        gap: 6,
        padding: 8,
        background: "#fff",
        borderRadius: 8,
        boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
      }}
    >
      {CHAPTER_PALETTE.map((c) => (
        <button
          key={c}
          type="button"
          title={c.toLowerCase() === "#000000" ? "Black" : c}
          onClick={() => onPick(c)}
          onMouseEnter={(e) => (e.currentTarget.style.transform = "scale(1.15)")}
          onMouseLeave={(e) => (e.currentTarget.style.transform = "")}
          style={{
            width: 18,
            height: 18,
            borderRadius: 9,
            border: "none",
            background: c,
            cursor: "pointer",
          }}
        />
      ))}
    </div>
  );
}

export function StoryMarkerChip({ m, h }: { m: StoryMarker; h: MarkerHandlers }) {
  const [editing, setEditing] = useState(false);
  const [palette, setPalette] = useState<DOMRect | null>(null);
  useEffect(() => {
    if (h.editId === m.id) setEditing(true);
  }, [h.editId, m.id]);
  const stop = () => {
    setEditing(false);
    if (h.editId === m.id) h.onEditDone();
  };
  return (
    <div
      data-story-marker={m.id}
      draggable={!editing}
      onDragStart={(e) => {
        e.dataTransfer.setData(MARKER_DRAG_TYPE, m.id);
        e.dataTransfer.effectAllowed = "move";
        h.onDragMarker(m.id);
      }}
      onDragEnd={() => h.onDragMarker(null)}
      style={{
        flex: "none",
        width: 28,
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        gap: 4,
        paddingTop: 8,
      }}
    >
      <div
        style={{
          writingMode: "vertical-rl",
          background: m.color,
          color: "#fff",
          borderRadius: 6,
          padding: "6px 2px",
          fontSize: 11,
          fontWeight: 700,
          display: "flex",
          alignItems: "center",
          gap: 4,
          cursor: "grab",
        }}
      >
        {editing ? (
          <input
            autoFocus
            aria-label="Marker label"
            value={m.label}
            onChange={(e) => h.onRename(m.id, e.currentTarget.value)}
            onBlur={stop}
            onKeyDown={(e) => (e.key === "Enter" || e.key === "Escape") && stop()}
            style={{ writingMode: "horizontal-tb", width: 80, fontSize: 11 }}
          />
        ) : (
          <span onDoubleClick={() => setEditing(true)}>{m.label || "·"}</span>
        )}
      </div>
      <button
        type="button"
        title="Change colour"
        aria-label="Change colour"
        onClick={(e) => setPalette(e.currentTarget.getBoundingClientRect())}
        style={{
          width: 12,
          height: 12,
          borderRadius: 6,
          border: "1px solid #fff",
          background: m.color,
          cursor: "pointer",
          padding: 0,
        }}
      />
      <button
        type="button"
        title="Remove marker"
        aria-label="Remove marker"
        onClick={() => h.onRemove(m.id)}
        style={{
          border: "none",
          background: "none",
          cursor: "pointer",
          fontSize: 10,
          color: "inherit",
        }}
      >
        ✕
      </button>
      {palette && (
        <MarkerColourPicker
          anchor={palette}
          onClose={() => setPalette(null)}
          onPick={(c) => {
            h.onRecolour(m.id, c);
            setPalette(null);
          }}
        />
      )}
    </div>
  );
}

/** An 8-px dashed strip that widens while something is dragged over it; drops place or move a marker. */
export function MarkerDropZone({
  position,
  onDrop,
}: {
  position: number;
  onDrop: (position: number) => void;
}) {
  const [over, setOver] = useState(false);
  return (
    <div
      data-marker-drop={position}
      onDragOver={(e) => {
        e.preventDefault();
        e.dataTransfer.dropEffect = "copy";
        setOver(true);
      }}
      onDragLeave={() => setOver(false)}
      onDrop={(e: DragEvent) => {
        e.preventDefault();
        e.stopPropagation();
        setOver(false);
        onDrop(position);
      }}
      style={{
        flex: "none",
        alignSelf: "stretch",
        width: over ? 20 : 8,
        minHeight: 120,
        borderRadius: 4,
        border: `1.5px dashed ${CHAPTER_PALETTE[0]}`,
        background: over ? `${CHAPTER_PALETTE[0]}30` : "transparent",
        transition: "width 0.12s",
      }}
    />
  );
}

/** The marker tool: drag it between cells to place a marker, or add one at the board's end. */
export function MarkerTool({
  color,
  onPlacing,
  onAddAtEnd,
}: {
  color: string;
  onPlacing: (on: boolean) => void;
  onAddAtEnd: () => void;
}) {
  return (
    <div
      data-marker-tool=""
      style={{ display: "flex", flexDirection: "column", gap: 8, width: 120, flex: "none" }}
    >
      <div
        draggable
        title="Drag between cards to mark a moment in the story"
        onDragStart={(e) => {
          e.dataTransfer.setData(MARKER_DRAG_TYPE, "new");
          e.dataTransfer.effectAllowed = "copy";
          onPlacing(true);
        }}
        onDragEnd={() => onPlacing(false)}
        style={{
          border: `1.5px dashed ${color}`,
          color,
          borderRadius: 10,
          padding: 8,
          fontSize: 12,
          fontWeight: 700,
          cursor: "grab",
          textAlign: "center",
        }}
      >
        ⚑ Story marker
      </div>
      <button
        type="button"
        title="Add a story marker at the end of the board"
        onClick={onAddAtEnd}
        style={{
          border: "1px solid rgba(100,116,139,0.35)",
          borderRadius: 10,
          background: "none",
          padding: 6,
          fontSize: 11,
          cursor: "pointer",
          color: "inherit",
        }}
      >
        + Marker at the end
      </button>
    </div>
  );
}
