"use client";
// Matrix: per thread, one column per step with its scene, the beat-writer button and the arc note
// of that slot; threads missing a start or an end offer to build the step.
import type { ComponentType } from "react";
import type { ArcKind, ArcNote } from "@/story/model/records";
import { BeatWriterButtonIcon } from "@/cards/stage/BeatWriterButtonIcon";
import type { WritingStyle } from "@/writer/format";
import { ArcLabel, LazyMount, pad2 } from "./arcParts";
import type { ArcCell, ArcRow } from "./arcRows";

export type ArcStep = "start" | "mid" | "end";

/** The arc-note editor the story panels provide (`ArcNoteEditor`). */
export type ArcNoteEditorSlot = ComponentType<{
  slotIdx: number;
  arcNote?: ArcNote | null;
  cardW?: number;
  onUpdate: (slot: number, note: ArcNote | null) => void;
  dark?: boolean;
}>;

export interface MatrixViewProps {
  rows: ArcRow[];
  slotTitles: readonly (string | null)[];
  stackTitles: readonly (readonly (string | null)[] | null)[];
  beatStyleOf?: (slot: number, stack: number | null) => WritingStyle | string | null;
  onOpenBeat: (slot: number, stack: number | null) => void;
  onUpdateArcNote: (kind: ArcKind, id: string, slot: number, note: ArcNote | null) => void;
  onBuildArcStep: (kind: ArcKind, id: string, step: ArcStep) => void;
  onEditArc: (kind: ArcKind, id: string) => void;
  NoteEditor?: ArcNoteEditorSlot;
}

const BUILD_TITLE = "Create a placeholder scene in Orphan Scenes and link it to this arc step";

const small = {
  fontSize: 11,
  borderRadius: 6,
  border: "1px solid rgba(238,240,248,0.25)",
  background: "rgba(238,240,248,0.06)",
  color: "inherit",
  padding: "3px 8px",
  cursor: "pointer",
} as const;

export function cellTitle(
  c: Pick<ArcCell, "slotIdx" | "stackIdx">,
  slotTitles: MatrixViewProps["slotTitles"],
  stackTitles: MatrixViewProps["stackTitles"],
): string {
  if (c.stackIdx == null) return slotTitles[c.slotIdx] || `Scene ${c.slotIdx + 1}`;
  return stackTitles[c.slotIdx]?.[c.stackIdx] || `Card ${c.stackIdx + 2}`;
}

export function MatrixView(p: MatrixViewProps) {
  return (
    <div>
      {p.rows.map((row) => (
        <LazyMount key={`${row.kind}-${row.id}`} minHeight={150}>
          <div
            data-arc-row={row.id}
            style={{
              display: "flex",
              borderBottom: "1px solid rgba(238,240,248,0.08)",
              minHeight: 150,
            }}
          >
            <ArcLabel row={row}>
              <button
                type="button"
                style={{ ...small, alignSelf: "flex-start", marginTop: 4 }}
                title="Open this arc in its panel to edit characters, remove steps, or delete it"
                onClick={() => p.onEditArc(row.kind, row.id)}
              >
                Edit arc details
              </button>
            </ArcLabel>
            {row.cells.map((c) => (
              <div
                key={`${c.slotIdx}.${c.stackIdx ?? -1}`}
                data-arc-cell={`${c.slotIdx}.${c.stackIdx ?? -1}`}
                style={{ width: 170, flex: "none", padding: 6, boxSizing: "border-box" }}
              >
                <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 11 }}>
                  <b>
                    #{pad2(c.slotIdx + 1)}
                    {c.stackIdx != null ? `.${c.stackIdx + 1}` : ""}
                  </b>
                  {c.stackIdx != null && <span style={{ opacity: 0.6 }}>in stack</span>}
                  {c.roleLabel && <span style={{ color: c.roleColor }}>{c.roleLabel}</span>}
                  <button
                    type="button"
                    title="Open beat writer"
                    onClick={() => p.onOpenBeat(c.slotIdx, c.stackIdx)}
                    style={{
                      marginLeft: "auto",
                      border: "none",
                      background: "none",
                      padding: 0,
                      cursor: "pointer",
                    }}
                  >
                    <BeatWriterButtonIcon
                      style={p.beatStyleOf?.(c.slotIdx, c.stackIdx) ?? null}
                      size={20}
                    />
                  </button>
                </div>
                <div
                  style={{
                    fontSize: 12,
                    margin: "4px 0 6px",
                    overflow: "hidden",
                    textOverflow: "ellipsis",
                    whiteSpace: "nowrap",
                  }}
                >
                  {cellTitle(c, p.slotTitles, p.stackTitles)}
                </div>
                {p.NoteEditor ? (
                  <p.NoteEditor
                    slotIdx={c.slotIdx}
                    arcNote={row.arcNotes[String(c.slotIdx)] ?? null}
                    onUpdate={(slot, n) => p.onUpdateArcNote(row.kind, row.id, slot, n)}
                    dark
                    cardW={170}
                  />
                ) : (
                  <div style={{ fontSize: 12, opacity: 0.75, whiteSpace: "pre-wrap" }}>
                    {row.arcNotes[String(c.slotIdx)]?.note ?? ""}
                  </div>
                )}
              </div>
            ))}
            {(!row.startPlaced || !row.endPlaced) && (
              <div
                style={{
                  width: 170,
                  flex: "none",
                  padding: 6,
                  display: "flex",
                  flexDirection: "column",
                  gap: 6,
                  borderLeft: row.cells.length ? "1px dashed rgba(238,240,248,0.25)" : undefined,
                }}
              >
                <div style={{ fontSize: 11, opacity: 0.7 }}>Build a step</div>
                {!row.startPlaced && (
                  <button
                    type="button"
                    style={small}
                    title={BUILD_TITLE}
                    onClick={() => p.onBuildArcStep(row.kind, row.id, "start")}
                  >
                    + Arc Start
                  </button>
                )}
                <button
                  type="button"
                  style={small}
                  title={BUILD_TITLE}
                  onClick={() => p.onBuildArcStep(row.kind, row.id, "mid")}
                >
                  + Arc Step
                </button>
                {!row.endPlaced && (
                  <button
                    type="button"
                    style={small}
                    title={BUILD_TITLE}
                    onClick={() => p.onBuildArcStep(row.kind, row.id, "end")}
                  >
                    + Arc Close
                  </button>
                )}
              </div>
            )}
          </div>
        </LazyMount>
      ))}
    </div>
  );
}
