"use client";
// One note as an editable card in the writer's notes panel and the manuscript's notes panel.
import { useEffect, useRef, useState } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import { noteActionMeta } from "@/writer/format/stickyNoteHelpers";
import { BeatLinkPicker } from "./BeatLinkPicker";
import { beatLinkLabel, beatLinks, type SlotTitles, type StackTitles } from "./beatLinks";
import { beforeNoteDelete, type NoteGapCallbacks } from "./gapCallbacks";
import { GapFillEditor } from "./GapFillEditor";
import { categoryLabel, charChipColor, type NoteColors } from "./noteColors";
import { NoteOptionRows, type NoteFields } from "./NoteOptionRows";
import { BloomToggle, CheckIcon, ImportantToggle } from "./NoteToggles";
import { StemInkSwatch } from "@/writer/tools/StemInkSwatch";

export interface NoteCardProps extends NoteGapCallbacks {
  note: StickyNote;
  colors: NoteColors;
  isDark?: boolean;
  isOpen: boolean;
  isOver?: boolean;
  openHeight?: number;
  charColors?: Record<string, string>;
  allChars: readonly string[];
  allLocations: readonly string[];
  slotTitles: SlotTitles;
  stackTitles?: StackTitles;
  activeBoardId: string;
  gapSiblings?: number;
  onOpen?: () => void;
  onJumpToAnchor?: (n: StickyNote) => void;
  onUpdate: (id: string, fields: NoteFields) => void;
  onDelete: (id: string) => void;
  onClose: () => void;
}

const clamp = (lines: number) =>
  ({
    display: "-webkit-box",
    WebkitLineClamp: lines,
    WebkitBoxOrient: "vertical",
    overflow: "hidden",
  }) as const;

export function NoteCard(p: NoteCardProps) {
  const n = p.note;
  const c = p.colors;
  const [fill, setFill] = useState("");
  const [applyAll, setApplyAll] = useState(true);
  const [expanded, setExpanded] = useState({ chars: false, locations: false });
  const [confirmDelete, setConfirmDelete] = useState(false);
  const [move, setMove] = useState<{ slot: number | null; stack: number | null } | null>(null);
  const text = useRef<HTMLTextAreaElement>(null);
  useEffect(() => {
    setFill("");
    setApplyAll(true);
    setExpanded({ chars: false, locations: false });
    setConfirmDelete(false);
    setMove(null);
  }, [n.id]);
  useEffect(() => {
    if (p.isOpen && n.kind !== "gap") text.current?.focus();
  }, [p.isOpen, n.id, n.kind]);

  const update = (f: NoteFields) => p.onUpdate(n.id, f);
  const label = [
    n.action ? (n.kind === "gap" ? "Gap" : noteActionMeta(n.action)?.label) : null,
    n.stem ? c.label : categoryLabel(n.category),
  ]
    .filter(Boolean)
    .join(" · ");
  const onOtherBoard = n.boardId != null && n.boardId !== p.activeBoardId;
  const links = beatLinks(p.slotTitles, p.stackTitles);
  const moveLabel = move
    ? move.slot == null
      ? "Not linked"
      : beatLinkLabel(
          links.find((l) => l.slot === move.slot && l.stack === move.stack) ?? {
            slot: move.slot,
            stack: null,
            num: String(move.slot + 1),
            title: "",
          },
        )
    : "";
  const ctx = n.kind === "gap" && n.gapId ? (p.getGapContext?.(n) ?? null) : null;

  return (
    <div
      data-note-card={n.id}
      onClick={p.isOpen ? undefined : p.onOpen}
      style={{
        background: c.surface ? `${c.surface}, ${c.bg}` : c.bg,
        color: c.textCol,
        borderLeft: `4px solid ${c.bar}`,
        borderRadius: 6,
        padding: "6px 8px",
        display: "grid",
        gap: 6,
        fontSize: 12,
        cursor: p.isOpen ? "default" : "pointer",
        outline: p.isOver ? `2px dashed ${c.bar}` : undefined,
        maxHeight: p.isOpen && p.openHeight ? p.openHeight : undefined,
        overflowY: p.isOpen ? "auto" : undefined,
        opacity: n.done && !p.isOpen ? 0.6 : 1,
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 6 }}>
        <button
          type="button"
          title={n.done ? "Mark as not done" : "Mark as done"}
          aria-label={n.done ? "Mark as not done" : "Mark as done"}
          aria-pressed={n.done}
          onClick={(e) => {
            e.stopPropagation();
            update({ done: !n.done });
          }}
          style={{
            display: "inline-flex",
            alignItems: "center",
            gap: 4,
            border: "none",
            background: "transparent",
            color: "inherit",
            padding: 0,
            cursor: "pointer",
          }}
        >
          <span
            style={{
              width: 14,
              height: 14,
              borderRadius: "50%",
              border: `1.5px solid ${c.bar}`,
              background: n.done ? c.bar : "transparent",
              color: "#fff",
              display: "grid",
              placeItems: "center",
            }}
          >
            {n.done && <CheckIcon size={9} />}
          </span>
          {p.isOpen && <span>{n.done ? "Done" : "Mark as done"}</span>}
        </button>
        <span
          style={{
            flex: 1,
            fontSize: 10,
            fontWeight: 700,
            textTransform: "uppercase",
            color: c.bar,
          }}
        >
          {label}
        </span>
        {n.kind === "excerpt" && (
          <StemInkSwatch ink={c.bar} onJump={p.onJumpToAnchor && (() => p.onJumpToAnchor!(n))} />
        )}
        {n.stem ? (
          <BloomToggle on={!!n.bloom} onToggle={() => update({ bloom: !n.bloom })} size={14} />
        ) : (
          <ImportantToggle
            on={!!n.important}
            alwaysShow={p.isOpen}
            onToggle={() => update({ important: !n.important })}
            size={14}
          />
        )}
        {confirmDelete ? (
          <span style={{ display: "inline-flex", gap: 4 }} onClick={(e) => e.stopPropagation()}>
            <span>{n.kind === "gap" ? "Delete note and marker?" : "Delete?"}</span>
            <button
              type="button"
              onClick={() => {
                beforeNoteDelete(n, p);
                p.onDelete(n.id);
              }}
            >
              Delete
            </button>
            <button type="button" onClick={() => setConfirmDelete(false)}>
              Cancel
            </button>
          </span>
        ) : (
          <button
            type="button"
            aria-label="Delete note"
            title="Delete note"
            onClick={(e) => {
              e.stopPropagation();
              setConfirmDelete(true);
            }}
            style={{
              border: "none",
              background: "transparent",
              color: "inherit",
              cursor: "pointer",
            }}
          >
            ✕
          </button>
        )}
      </div>
      {!p.isOpen ? (
        <>
          {n.kind === "excerpt" && n.sourceExcerpt && (
            <div style={{ ...clamp(2), fontStyle: "italic" }}>“{n.sourceExcerpt}”</div>
          )}
          {n.kind === "gap" && (
            <div style={{ opacity: 0.8 }}>
              <strong>{n.gapLabel || "Unnamed gap"}</strong>
              {ctx && ` …${ctx.before} … ${ctx.after}…`}
            </div>
          )}
          <div
            style={{
              ...clamp(3),
              whiteSpace: "pre-wrap",
              textDecoration: n.done ? "line-through" : undefined,
              opacity: n.text ? 1 : 0.55,
            }}
          >
            {n.text || "Tap to write…"}
          </div>
          {n.chars.length > 0 && (
            <div style={{ display: "flex", gap: 3, fontSize: 10 }}>
              {n.chars.slice(0, 3).map((ch) => (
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
              {n.chars.length > 3 && <span>+{n.chars.length - 3}</span>}
            </div>
          )}
        </>
      ) : (
        <>
          {onOtherBoard ? (
            <div style={{ opacity: 0.7 }}>Linked to a beat on another board</div>
          ) : (
            <div style={{ display: "flex", gap: 6, alignItems: "center", flexWrap: "wrap" }}>
              <span title="Reassign this note to another beat">Beat</span>
              <BeatLinkPicker
                value={n.slotIndex}
                stackValue={n.stackPos}
                slotTitles={p.slotTitles}
                stackTitles={p.stackTitles}
                dark={p.isDark}
                onChange={(slot, stack) =>
                  slot === n.slotIndex &&
                  stack === (n.stackPos != null && n.stackPos >= 0 ? n.stackPos : null)
                    ? undefined
                    : setMove({ slot, stack })
                }
              />
              <button type="button" onClick={p.onClose} style={{ marginLeft: "auto" }}>
                Close
              </button>
            </div>
          )}
          {move && (
            <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
              <span>Move this note to {moveLabel}</span>
              <button
                type="button"
                onClick={() => {
                  update({
                    slotIndex: move.slot,
                    stackPos: move.slot == null ? null : move.stack,
                    cardUid: null,
                    boardId: move.slot == null ? null : p.activeBoardId,
                  });
                  p.onClose();
                }}
              >
                Move
              </button>
              <button type="button" onClick={() => setMove(null)}>
                Cancel
              </button>
            </div>
          )}
          {n.kind === "gap" && n.gapId && (
            <GapFillEditor
              gapLabel={n.gapLabel}
              value={fill}
              onChange={setFill}
              context={ctx}
              isDark={p.isDark}
              siblingCount={p.gapSiblings ?? 0}
              applyAll={applyAll}
              onApplyAllChange={setApplyAll}
              onConfirm={() => {
                const t = fill.trim();
                if (t && p.onResolveGap && p.onResolveGap(n, t, applyAll) > 0)
                  update({ done: true });
              }}
              filledText={p.getGapFilledText?.(n) ?? null}
              onUndo={() => {
                p.onUnfillGap?.(n);
                update({ done: false });
              }}
              onLabelChange={(l) =>
                p.onRelabelGap ? p.onRelabelGap(n, l) : update({ gapLabel: l || undefined })
              }
            />
          )}
          <textarea
            ref={text}
            aria-label="Note text"
            value={n.text}
            placeholder={
              n.kind === "gap" ? "A remark about this gap (optional)…" : "Write your note…"
            }
            onChange={(e) => update({ text: e.target.value })}
            rows={4}
            style={{
              width: "100%",
              boxSizing: "border-box",
              resize: "vertical",
              font: "inherit",
              background: "transparent",
              color: "inherit",
              border: "1px solid rgba(127,127,127,.35)",
              borderRadius: 6,
              padding: 6,
            }}
          />
          <NoteOptionRows
            note={n}
            onUpdate={update}
            allChars={p.allChars}
            allLocations={p.allLocations}
            charColors={p.charColors}
            expanded={expanded}
            setExpanded={setExpanded}
          />
        </>
      )}
    </div>
  );
}
