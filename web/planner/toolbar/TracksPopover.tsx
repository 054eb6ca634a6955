"use client";
// The tracks list under the tracks button: select, add, rename, reorder and remove tracks.
import { useState } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import { namedTracks, plural } from "./toolbarRules";
import { headStyle, linkButton, PopoverLayer, RenameField, smallButton } from "./PopoverLayer";

export interface TracksPopoverProps {
  planner: PlannerState;
  top: number;
  left: number;
  onSelect: (gi: number) => void;
  onAdd: () => void;
  /** Renames the track starting at this slot. */
  onRename: (slot: number, text: string) => void;
  onDelete: (chapterIdx: number | null, gi: number, title: string) => void;
  onReorder: (dragged: string, target: string) => void;
  onClose: () => void;
}

export function TracksPopover(p: TracksPopoverProps) {
  const [renaming, setRenaming] = useState<{ slot: number; text: string } | null>(null);
  const [dragged, setDragged] = useState<string | null>(null);
  const [over, setOver] = useState<string | null>(null);
  const rows = namedTracks(p.planner);
  return (
    <PopoverLayer onClose={p.onClose} box={{ top: p.top, left: p.left, width: 420 }} label="Tracks">
      <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between" }}>
        <span style={headStyle}>TRACKS</span>
        <button type="button" style={smallButton} onClick={p.onAdd}>
          New Track
        </button>
      </div>
      <div style={{ fontSize: 11, opacity: 0.6, margin: "4px 0 8px" }}>
        Drag tracks up and down to reorder
      </div>
      {rows.map(({ group, gi }, i) => {
        const title = group.title!;
        const slot = group.chapterIdx!;
        const editing = renaming?.slot === slot ? renaming : null;
        const active = p.planner.view.activeTrack === gi;
        return (
          <div
            key={title}
            data-track-row={title}
            draggable={!editing}
            onDragStart={(e) => {
              e.dataTransfer.setData("text/plain", title);
              setDragged(title);
            }}
            onDragOver={(e) => {
              if (!dragged) return;
              e.preventDefault();
              setOver(title);
            }}
            onDrop={(e) => {
              e.preventDefault();
              if (dragged && dragged !== title) p.onReorder(dragged, title);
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
              outline: over === title && dragged !== title ? "2px dashed #6366f1" : undefined,
            }}
            aria-current={active || undefined}
          >
            <span aria-hidden style={{ cursor: "grab", opacity: 0.5 }}>
              ⠿
            </span>
            <span style={{ width: 18, opacity: 0.6, fontSize: 11 }}>{i + 1}</span>
            {editing ? (
              <RenameField
                value={editing.text}
                onChange={(text) => setRenaming({ slot, text })}
                onCommit={() => {
                  if (renaming?.text.trim()) p.onRename(slot, renaming.text);
                  setRenaming(null);
                }}
                onCancel={() => setRenaming(null)}
              />
            ) : (
              <button
                type="button"
                title="Click to select · Double-click to rename"
                onClick={() => p.onSelect(gi)}
                onDoubleClick={() => setRenaming({ slot, text: title })}
                style={{
                  ...linkButton,
                  flex: 1,
                  textAlign: "left",
                  fontWeight: active ? 700 : 500,
                }}
              >
                {title}
              </button>
            )}
            <span style={{ fontSize: 11, opacity: 0.6 }}>
              {plural(group.slotIndices.length, "scene")}
            </span>
            <button
              type="button"
              style={smallButton}
              onClick={() => setRenaming({ slot, text: title })}
            >
              Rename track
            </button>
            <button
              type="button"
              style={{ ...smallButton, color: "#dc2626" }}
              onClick={() => p.onDelete(group.chapterIdx, gi, title)}
            >
              Delete track
            </button>
          </div>
        );
      })}
    </PopoverLayer>
  );
}
