"use client";
// Scenes that belong to no chapter, as tiles to drag onto a chapter or a zone end.
import type { DragEvent, ReactNode } from "react";
import type { PlannerState } from "@/planner/model/boardTypes";
import { trackTitleOf, slotStyle } from "@/planner/model/boardState";
import { sceneNumbers } from "@/planner/model/sceneNumbers";
import { trackGroupsOf } from "@/planner/model/slotOps";
import { BeatWriterButtonIcon } from "@/cards/stage/BeatWriterButtonIcon";
import { shownStage } from "@/cards/stage/stageTable";

export interface UnallocatedShelfProps {
  planner: PlannerState;
  slots: number[];
  collapsed: boolean;
  dragging: number | null;
  filterBar?: ReactNode;
  onNewScene: () => void;
  onOpen: (slot: number) => void;
  onTitle: (slot: number, text: string) => void;
  onAct: (slot: number, act: string | null) => void;
  onOwnChapter: (slot: number) => void;
  onDragStart: (e: DragEvent, slot: number) => void;
  onDragEnd: () => void;
}

const stackText = (n: number) =>
  `This is a stack of ${n} cards. Make it its own chapter in the track.`;

export function UnallocatedShelf(p: UnallocatedShelfProps) {
  const b = p.planner.board;
  const numbers = sceneNumbers(trackGroupsOf(p.planner), b.slots.length);
  return (
    <section aria-label="Unallocated Scenes" data-shelf="" style={{ marginTop: 16 }}>
      <div
        style={{ display: "flex", alignItems: "center", gap: 12, fontSize: 12, padding: "4px 0" }}
      >
        <b>{p.slots.length} unassigned</b>
        <button
          type="button"
          title="Create a new blank scene in the unallocated pool"
          onClick={p.onNewScene}
          style={{
            border: "none",
            background: "none",
            cursor: "pointer",
            color: "inherit",
            fontSize: 12,
          }}
        >
          + New Scene
        </button>
        <span style={{ flex: 1 }} />
        {p.filterBar}
      </div>
      {!p.collapsed && (
        <div style={{ display: "flex", flexWrap: "wrap", gap: 10 }}>
          {p.slots.map((s) => {
            const stacked = b.stacks[s]?.length ?? 0;
            const n = stacked + (b.slots[s] ? 1 : 0);
            const stage = shownStage(b.slotStatuses[s], b.slotModes[s]);
            const chars = b.slotChars[s] ?? [];
            return (
              <div
                key={s}
                data-shelf-slot={s}
                draggable
                onDragStart={(e) => p.onDragStart(e, s)}
                onDragEnd={p.onDragEnd}
                style={{
                  position: "relative",
                  width: 200,
                  boxSizing: "border-box",
                  padding: 8,
                  borderRadius: 10,
                  background: "#fff",
                  color: "#1b1e28",
                  boxShadow: stacked
                    ? "3px -3px 0 #e2e8f0, 6px -6px 0 #cbd5e1"
                    : "0 1px 3px rgba(0,0,0,0.12)",
                  opacity: p.dragging === s ? 0.5 : 1,
                  transform: p.dragging === s ? "scale(0.95)" : undefined,
                  display: "flex",
                  flexDirection: "column",
                  gap: 4,
                  fontSize: 11,
                }}
              >
                <div style={{ display: "flex", alignItems: "center", gap: 6 }}>
                  <button
                    type="button"
                    onClick={() => p.onOpen(s)}
                    style={{ border: "none", background: "none", padding: 0, cursor: "pointer" }}
                  >
                    <BeatWriterButtonIcon style={slotStyle(b, s)} size={16} alt="Open in editor" />
                  </button>
                  <b>{numbers[s]}</b>
                  <span style={{ opacity: 0.6 }}>{trackTitleOf(b, s) ?? ""}</span>
                  <span style={{ flex: 1 }} />
                  {n > 1 && <span title={`Stack of ${n} cards`}>×{n} stack</span>}
                </div>
                {stage && (
                  <span style={{ color: stage.text }}>
                    {stage.glyph} {stage.label}
                  </span>
                )}
                <textarea
                  aria-label="Scene title"
                  placeholder="Untitled scene"
                  rows={1}
                  value={b.slotTitles[s] ?? ""}
                  onChange={(e) => p.onTitle(s, e.currentTarget.value)}
                  onKeyDown={(e) => {
                    if (e.key === "Enter") {
                      e.preventDefault();
                      e.currentTarget.blur();
                    }
                  }}
                  style={
                    {
                      font: "inherit",
                      fontWeight: 700,
                      border: "none",
                      resize: "none",
                      background: "transparent",
                      fieldSizing: "content",
                    } as React.CSSProperties
                  }
                />
                {chars.length > 0 && (
                  <div style={{ display: "flex", gap: 4 }}>
                    {chars.slice(0, 3).map((c) => (
                      <span
                        key={c}
                        style={{ background: "#eef2ff", borderRadius: 999, padding: "0 6px" }}
                      >
                        {c}
                      </span>
                    ))}
                  </div>
                )}
                {b.slotLocations[s] && <span>📍 {b.slotLocations[s]}</span>}
                <div style={{ display: "flex", gap: 4, alignItems: "center" }}>
                  <span style={{ opacity: 0.6 }}>Act</span>
                  {["Act 1", "Act 2", "Act 3"].map((a) => (
                    <button
                      key={a}
                      type="button"
                      aria-pressed={b.slotActTags[s] === a}
                      onClick={() => p.onAct(s, b.slotActTags[s] === a ? null : a)}
                      style={{
                        fontSize: 10,
                        border: "1px solid #cbd5e1",
                        borderRadius: 999,
                        padding: "0 6px",
                        cursor: "pointer",
                        background: b.slotActTags[s] === a ? "#6366f1" : "transparent",
                        color: b.slotActTags[s] === a ? "#fff" : "inherit",
                      }}
                    >
                      {a}
                    </button>
                  ))}
                </div>
                {stacked > 0 && (
                  <button
                    type="button"
                    title={stackText(n)}
                    onClick={() => p.onOwnChapter(s)}
                    style={{
                      fontSize: 11,
                      border: "none",
                      background: "rgba(99,102,241,0.12)",
                      borderRadius: 6,
                      cursor: "pointer",
                      padding: "3px 6px",
                    }}
                  >
                    + Make its own chapter
                  </button>
                )}
              </div>
            );
          })}
        </div>
      )}
    </section>
  );
}
