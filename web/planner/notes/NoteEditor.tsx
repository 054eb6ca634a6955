"use client";
// The Note Tray's editor: one note in a modal over the page.
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import type { StickyNote } from "@/planner/model/boardTypes";
import { noteAnchoredOn } from "@/planner/model/stickyNotes";
import { STEM_BLUE } from "@/writer/format/vocabulary";
import { BeatLinkPicker } from "@/writer/notes/BeatLinkPicker";
import type { SlotTitles, StackTitles } from "@/writer/notes/beatLinks";
import { GapFillEditor } from "@/writer/notes/GapFillEditor";
import { chip, NoteOptionRows, OptionRow, type NoteFields } from "@/writer/notes/NoteOptionRows";
import { BloomToggle, ImportantToggle } from "@/writer/notes/NoteToggles";
import { noteColors } from "@/writer/notes/noteColors";
import { StemInkSwatch } from "@/writer/tools/StemInkSwatch";
import { beforeNoteDelete, gapSiblings, type NoteGapCallbacks } from "@/writer/notes/gapCallbacks";

export interface NoteEditorProps extends NoteGapCallbacks {
  note: StickyNote;
  notes: readonly StickyNote[];
  activeBoardId: string;
  boards: readonly { id: string; name: string }[];
  allChars: readonly string[];
  allLocations: readonly string[];
  charColors?: Record<string, string>;
  slotTitles: SlotTitles;
  stackTitles?: StackTitles;
  filled?: (slot: number) => boolean;
  onUpdate: (fields: NoteFields) => void;
  onDelete: () => void;
  onClose: () => void;
}

const two = (n: number) => String(n + 1).padStart(2, "0");

export function editorHeading(n: StickyNote, slotTitles: SlotTitles, stackTitles?: StackTitles) {
  if (n.slotIndex == null)
    return { num: null, title: n.stem ? "Stem" : n.action ? "Task" : "Note" };
  const stacked = n.stackPos != null && n.stackPos >= 0;
  const t = stacked ? stackTitles?.[n.slotIndex]?.[n.stackPos!] : slotTitles[n.slotIndex];
  return { num: `#${two(n.slotIndex)}`, title: t?.trim() || "Untitled beat" };
}

export function NoteEditor(p: NoteEditorProps) {
  const n = p.note;
  const [showOptions, setShowOptions] = useState(true);
  const [fill, setFill] = useState("");
  const [applyAll, setApplyAll] = useState(true);
  const [expanded, setExpanded] = useState({ chars: false, locations: false });
  const [boardsOpen, setBoardsOpen] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);
  const text = useRef<HTMLTextAreaElement>(null);
  // Another note resets what belonged to the last one.
  useEffect(() => {
    setShowOptions(true);
    setFill("");
    setApplyAll(true);
    setExpanded({ chars: false, locations: false });
    setBoardsOpen(false);
    setConfirmDelete(false);
    if (n.kind !== "gap") text.current?.focus();
  }, [n.id, n.kind]);
  useEffect(() => {
    const el = text.current;
    if (el) {
      el.style.height = "auto";
      el.style.height = `${Math.max(80, el.scrollHeight)}px`;
    }
  }, [n.text]);
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        e.stopPropagation();
        p.onClose();
      }
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  });

  const head = editorHeading(n, p.slotTitles, p.stackTitles);
  const onOtherBoard = n.slotIndex != null && !noteAnchoredOn(n, p.activeBoardId);
  const hasSlots = p.slotTitles.length > 0;
  const allIds = p.boards.map((b) => b.id);
  const everywhere = !n.plannerIds || n.plannerIds.length === 0;
  const boardOn = (id: string) => everywhere || n.plannerIds!.includes(id);
  const toggleBoard = (id: string) => {
    const from = everywhere ? allIds : n.plannerIds!;
    const next = from.includes(id) ? from.filter((x) => x !== id) : [...from, id];
    p.onUpdate({ plannerIds: next.length === 0 || next.length === allIds.length ? null : next });
  };
  const link = (slot: number | null, stack: number | null) => {
    const fields: NoteFields = {
      slotIndex: slot,
      stackPos: slot == null ? null : stack,
      cardUid: null,
      boardId: slot == null ? null : p.activeBoardId,
    };
    if (slot != null && n.stem && n.slotIndex == null && !n.plannerIds?.length)
      fields.plannerIds = [p.activeBoardId];
    p.onUpdate(fields);
  };
  const confirmFill = () => {
    const t = fill.trim();
    if (!t || !p.onResolveGap) return;
    // The page's fill marks every filled gap note done itself.
    if (p.onResolveGap(n, t, applyAll) > 0) p.onClose();
  };
  const accent = n.stem ? STEM_BLUE : "#ca8a04";

  // Drawn over the whole window: the tray sits in the planner's header, whose backdrop blur
  // would otherwise hold the fixed backdrop to the header's box.
  return createPortal(
    <div
      data-note-editor-backdrop=""
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 1100,
        background: "rgba(15,23,42,.35)",
        display: "grid",
        placeItems: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="Note"
        data-note-editor={n.id}
        style={{
          width: 460,
          maxWidth: "calc(100vw - 32px)",
          maxHeight: "calc(100vh - 64px)",
          overflowY: "auto",
          background: "var(--qx-panel, #fff)",
          color: "var(--qx-ink, #1f2937)",
          borderTop: `4px solid ${accent}`,
          borderRadius: 10,
          padding: 14,
          display: "grid",
          gap: 10,
          boxShadow: "0 20px 50px rgba(0,0,0,.3)",
        }}
      >
        <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
          {head.num && <strong data-note-anchor="">{head.num}</strong>}
          <span style={{ flex: 1, fontWeight: head.num ? 400 : 700 }}>{head.title}</span>
          {n.kind === "excerpt" && <StemInkSwatch ink={noteColors(n, p.charColors).bar} />}
          {n.stem ? (
            <BloomToggle on={!!n.bloom} onToggle={() => p.onUpdate({ bloom: !n.bloom })} />
          ) : (
            <ImportantToggle
              on={!!n.important}
              alwaysShow
              onToggle={() => p.onUpdate({ important: !n.important })}
            />
          )}
          <button type="button" aria-label="Close" title="Close" onClick={p.onClose}>
            ✕
          </button>
        </div>
        <textarea
          ref={text}
          aria-label="Note text"
          spellCheck
          value={n.text}
          placeholder={
            n.kind === "gap" ? "A remark about this gap (optional)…" : "Write your note…"
          }
          onChange={(e) => p.onUpdate({ text: e.target.value })}
          style={{
            width: "100%",
            boxSizing: "border-box",
            minHeight: 80,
            resize: "none",
            border: "1px solid rgba(0,0,0,.15)",
            borderRadius: 6,
            padding: 8,
            font: "inherit",
            background: "transparent",
            color: "inherit",
          }}
        />
        {n.kind === "gap" && n.gapId && (
          <GapFillEditor
            gapLabel={n.gapLabel}
            value={fill}
            onChange={setFill}
            context={p.getGapContext?.(n) ?? null}
            siblingCount={gapSiblings(p.notes, n)}
            applyAll={applyAll}
            onApplyAllChange={setApplyAll}
            onConfirm={confirmFill}
            filledText={p.getGapFilledText?.(n) ?? null}
            onUndo={() => {
              p.onUnfillGap?.(n);
              p.onUpdate({ done: false });
            }}
            onLabelChange={(label) =>
              p.onRelabelGap
                ? p.onRelabelGap(n, label)
                : p.onUpdate({ gapLabel: label || undefined })
            }
          />
        )}
        <button
          type="button"
          style={{ ...chip(false), justifySelf: "start" }}
          title={showOptions ? "Hide this note's options" : "Show this note's options"}
          onClick={() => setShowOptions(!showOptions)}
        >
          {showOptions ? "Hide options" : "Show options"}
        </button>
        {showOptions && (
          <div style={{ display: "grid", gap: 6 }}>
            <NoteOptionRows
              note={n}
              onUpdate={p.onUpdate}
              allChars={p.allChars}
              allLocations={p.allLocations}
              charColors={p.charColors}
              expanded={expanded}
              setExpanded={setExpanded}
            />
            {(onOtherBoard || (hasSlots && n.kind !== "gap")) && (
              <OptionRow label="Scene">
                {onOtherBoard ? (
                  <span>On another board</span>
                ) : (
                  <BeatLinkPicker
                    value={n.slotIndex}
                    stackValue={n.stackPos}
                    onChange={link}
                    slotTitles={p.slotTitles}
                    stackTitles={p.stackTitles}
                    filled={p.filled}
                  />
                )}
              </OptionRow>
            )}
            {p.boards.length > 1 && (
              <OptionRow label="Boards">
                {everywhere && !boardsOpen ? (
                  <span style={{ fontSize: 12 }}>All boards</span>
                ) : (
                  p.boards
                    .filter((b) => boardsOpen || boardOn(b.id))
                    .map((b) => (
                      <button
                        key={b.id}
                        type="button"
                        aria-pressed={boardOn(b.id)}
                        title={b.id === n.boardId ? "The board this note's beat is on" : undefined}
                        style={chip(boardOn(b.id))}
                        onClick={() => toggleBoard(b.id)}
                      >
                        {b.name}
                      </button>
                    ))
                )}
                <button
                  type="button"
                  style={chip(false)}
                  onClick={() => setBoardsOpen(!boardsOpen)}
                >
                  {boardsOpen ? "Less" : "Edit"}
                </button>
              </OptionRow>
            )}
          </div>
        )}
        <div style={{ display: "flex", gap: 8, alignItems: "center" }}>
          <button type="button" aria-pressed={n.done} onClick={() => p.onUpdate({ done: !n.done })}>
            <span aria-hidden>{n.done ? "✓" : "○"}</span> {n.done ? "Completed" : "Mark done"}
          </button>
          <span style={{ flex: 1 }} />
          {confirmDelete ? (
            <>
              <button
                type="button"
                onClick={() => {
                  beforeNoteDelete(n, p);
                  p.onDelete();
                }}
              >
                Delete
              </button>
              <button type="button" onClick={() => setConfirmDelete(false)}>
                Cancel
              </button>
            </>
          ) : (
            <button type="button" title="Delete note" onClick={() => setConfirmDelete(true)}>
              Delete
            </button>
          )}
          <button type="button" onClick={p.onClose}>
            Done
          </button>
        </div>
      </div>
    </div>,
    document.body,
  );
}
