"use client";
// The boards list under the board button: switch, add, rename, reorder and delete boards, and
// choose the board's writing format.
import { useState } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import { boardStyle } from "@/planner/model/boardState";
import { STYLE_BLURB, STYLE_LABEL, WRITING_STYLES, type WritingStyle } from "@/writer/format";
import { headStyle, linkButton, PopoverLayer, RenameField, smallButton } from "./PopoverLayer";

export interface BoardsPopoverProps {
  planner: PlannerState;
  top: number;
  left: number;
  /** The board whose name is being typed, with its text. */
  renaming: { id: string; text: string } | null;
  setRenaming: (r: { id: string; text: string } | null) => void;
  onSwitch: (id: string) => void;
  onAdd: () => void;
  onRename: (id: string, text: string) => void;
  onDelete: (id: string) => void;
  onReorder: (dragged: string, target: string) => void;
  onStyle: (style: WritingStyle) => void;
  onClose: () => void;
}

export function BoardsPopover(p: BoardsPopoverProps) {
  const [dragged, setDragged] = useState<string | null>(null);
  const [over, setOver] = useState<string | null>(null);
  const style = boardStyle(p.planner.board);
  const many = p.planner.boards.length > 1;
  const commit = (id: string, text: string) => {
    if (text.trim()) p.onRename(id, text);
    p.setRenaming(null);
  };
  return (
    <PopoverLayer onClose={p.onClose} box={{ top: p.top, left: p.left, width: 580 }} label="Boards">
      <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between" }}>
        <span style={headStyle}>BOARDS</span>
        <button type="button" style={smallButton} onClick={p.onAdd}>
          New Board
        </button>
      </div>
      <div style={{ fontSize: 11, opacity: 0.6, margin: "4px 0 8px" }}>
        Drag boards up and down to reorder
      </div>
      {p.planner.boards.map((b, i) => {
        const editing = p.renaming?.id === b.id ? p.renaming : null;
        const active = b.id === p.planner.activeId;
        return (
          <div
            key={b.id}
            data-board-row={b.id}
            draggable={!editing}
            onDragStart={(e) => {
              e.dataTransfer.setData("text/plain", b.id);
              setDragged(b.id);
            }}
            onDragOver={(e) => {
              if (!dragged) return;
              e.preventDefault();
              setOver(b.id);
            }}
            onDrop={(e) => {
              e.preventDefault();
              if (dragged && dragged !== b.id) p.onReorder(dragged, b.id);
              setDragged(null);
              setOver(null);
            }}
            onDragEnd={() => {
              setDragged(null);
              setOver(null);
            }}
            style={{
              display: "flex",
              alignItems: "center",
              gap: 8,
              padding: "4px 6px",
              borderRadius: 8,
              background: active ? "rgba(79,70,229,0.12)" : undefined,
              outline: over === b.id && dragged !== b.id ? "2px dashed #6366f1" : undefined,
            }}
          >
            <span aria-hidden style={{ cursor: "grab", opacity: 0.5 }}>
              ⠿
            </span>
            <span style={{ width: 18, opacity: 0.6, fontSize: 11 }}>{i + 1}</span>
            {editing ? (
              <RenameField
                value={editing.text}
                onChange={(text) => p.setRenaming({ id: b.id, text })}
                onCommit={() => commit(b.id, p.renaming?.text ?? "")}
                onCancel={() => p.setRenaming(null)}
              />
            ) : (
              <button
                type="button"
                title="Click to switch · Double-click to rename"
                onClick={() => p.onSwitch(b.id)}
                onDoubleClick={() => p.setRenaming({ id: b.id, text: b.name })}
                style={{
                  ...linkButton,
                  flex: 1,
                  textAlign: "left",
                  fontWeight: active ? 700 : 500,
                }}
              >
                {b.name}
              </button>
            )}
            <button
              type="button"
              style={smallButton}
              onClick={() => p.setRenaming({ id: b.id, text: b.name })}
            >
              Rename board
            </button>
            {many && (
              <button
                type="button"
                style={{ ...smallButton, color: "#dc2626" }}
                onClick={() => p.onDelete(b.id)}
              >
                Delete board
              </button>
            )}
          </div>
        );
      })}
      <div style={{ ...headStyle, marginTop: 14 }}>FORMAT · {STYLE_LABEL[style].toUpperCase()}</div>
      <div style={{ display: "flex", gap: 6, margin: "6px 0" }}>
        {WRITING_STYLES.map((w) => (
          <button
            key={w}
            type="button"
            title={STYLE_BLURB[w]}
            aria-pressed={w === style}
            onClick={() => p.onStyle(w)}
            style={{
              ...smallButton,
              background: w === style ? "#4f46e5" : undefined,
              color: w === style ? "#fff" : undefined,
            }}
          >
            {STYLE_LABEL[w]}
          </button>
        ))}
      </div>
      <div style={{ fontSize: 11, opacity: 0.6 }}>
        Sets how this board is written and what it exports. Individual tracks can still override it
        from their own pill.
      </div>
    </PopoverLayer>
  );
}
