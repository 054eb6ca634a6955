"use client";
// The compact note tile of the Note Tray, the tagged-notes strip and the notes panel.
import type { DragEvent } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import { noteActionMeta } from "@/writer/format/stickyNoteHelpers";
import { anchorLine, type SlotTitles, type StackTitles } from "@/writer/notes/beatLinks";
import { categoryLabel, charChipColor, noteColors } from "@/writer/notes/noteColors";
import { BloomToggle, CheckIcon, ImportantToggle } from "@/writer/notes/NoteToggles";
import { StemInkSwatch } from "@/writer/tools/StemInkSwatch";

export const NOTE_TILE_HEIGHT = 104;

export interface StickyNoteCardProps {
  note: StickyNote;
  charColors?: Record<string, string>;
  slotTitles?: SlotTitles;
  stackTitles?: StackTitles;
  onClick?: () => void;
  onToggleDone?: () => void;
  onToggleBloom?: () => void;
  onToggleImportant?: () => void;
  onDragStart?: (e: DragEvent) => void;
  onDragEnd?: () => void;
  width?: number | string;
  title?: string;
  dimmed?: boolean;
}

const clamp = (lines: number) =>
  ({
    display: "-webkit-box",
    WebkitLineClamp: lines,
    WebkitBoxOrient: "vertical",
    overflow: "hidden",
  }) as const;

/** The tile's top-line label: the task's action, then (not for bare tasks) its kind. */
export function tileLabels(n: StickyNote, colorLabel: string): string[] {
  const out: string[] = [];
  if (n.action) out.push(n.kind === "gap" ? "Gap" : (noteActionMeta(n.action)?.label ?? "Action"));
  if (!(n.action && !n.category))
    out.push(n.stem ? colorLabel : (categoryLabel(n.category) ?? "Note"));
  return out;
}

export function StickyNoteCard(p: StickyNoteCardProps) {
  const n = p.note;
  const c = noteColors(n, p.charColors);
  const placeholder = n.kind === "gap" ? n.gapLabel || "Unnamed gap" : "Empty note…";
  const anchored = n.slotIndex != null && p.slotTitles;
  return (
    <div
      role="button"
      tabIndex={0}
      className="qx-card-cv"
      data-note-tile={n.id}
      title={p.title}
      draggable={!!p.onDragStart}
      onDragStart={p.onDragStart}
      onDragEnd={p.onDragEnd}
      onClick={p.onClick}
      onKeyDown={(e) => {
        if ((e.key === "Enter" || e.key === " ") && e.target === e.currentTarget) {
          e.preventDefault();
          p.onClick?.();
        }
      }}
      style={{
        position: "relative",
        boxSizing: "border-box",
        width: p.width ?? "100%",
        height: NOTE_TILE_HEIGHT,
        flex: "none",
        background: c.surface ? `${c.surface}, ${c.bg}` : c.bg,
        color: c.textCol,
        borderLeft: `4px solid ${c.bar}`,
        borderRadius: 6,
        padding: "6px 8px",
        opacity: n.done || p.dimmed ? 0.6 : 1,
        cursor: p.onClick ? "pointer" : "default",
        display: "flex",
        flexDirection: "column",
        gap: 3,
        fontSize: 12,
        overflow: "hidden",
        boxShadow: "0 1px 2px rgba(0,0,0,.12)",
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 4, fontSize: 10 }}>
        {n.stem
          ? (n.bloom || p.onToggleBloom) && (
              <BloomToggle on={!!n.bloom} onToggle={() => p.onToggleBloom?.()} size={14} />
            )
          : (n.important || p.onToggleImportant) && (
              <ImportantToggle
                on={!!n.important}
                onToggle={() => p.onToggleImportant?.()}
                size={14}
              />
            )}
        <span
          style={{
            fontWeight: 700,
            textTransform: "uppercase",
            letterSpacing: 0.4,
            color: c.bar,
            flex: 1,
            overflow: "hidden",
            whiteSpace: "nowrap",
          }}
        >
          {tileLabels(n, c.label).join(" · ")}
        </span>
        {n.kind === "excerpt" && <StemInkSwatch ink={c.bar} width={18} />}
        {p.onToggleDone && (
          <button
            type="button"
            title={n.done ? "Mark as not done" : "Mark as done"}
            aria-label={n.done ? "Mark as not done" : "Mark as done"}
            aria-pressed={n.done}
            onClick={(e) => {
              e.stopPropagation();
              p.onToggleDone!();
            }}
            style={{
              width: 16,
              height: 16,
              borderRadius: "50%",
              border: `1.5px solid ${c.bar}`,
              background: n.done ? c.bar : "transparent",
              color: "#fff",
              padding: 0,
              display: "grid",
              placeItems: "center",
              cursor: "pointer",
            }}
          >
            {n.done && <CheckIcon size={10} />}
          </button>
        )}
      </div>
      {n.kind === "excerpt" && n.sourceExcerpt && (
        <div style={{ ...clamp(1), fontStyle: "italic", opacity: 0.8 }}>“{n.sourceExcerpt}”</div>
      )}
      <div
        style={{
          ...clamp(3),
          flex: 1,
          textDecoration: n.done ? "line-through" : undefined,
          opacity: n.text ? 1 : 0.55,
          whiteSpace: "pre-wrap",
        }}
      >
        {n.text || placeholder}
      </div>
      {anchored && (
        <div style={{ fontSize: 10, opacity: 0.75, whiteSpace: "nowrap", overflow: "hidden" }}>
          {anchorLine(n.slotIndex!, n.stackPos, p.slotTitles!, p.stackTitles)}
        </div>
      )}
      {n.chars.length > 0 && (
        <div style={{ display: "flex", gap: 3, fontSize: 10 }}>
          {n.chars.slice(0, 2).map((ch) => (
            <span
              key={ch}
              style={{
                background: charChipColor(ch, p.charColors),
                color: "#fff",
                borderRadius: 999,
                padding: "0 6px",
              }}
            >
              {ch}
            </span>
          ))}
          {n.chars.length > 2 && <span>+{n.chars.length - 2}</span>}
        </div>
      )}
    </div>
  );
}
