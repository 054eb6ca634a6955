"use client";
// The body of a Time Craft card: its type, its dates and its notes, kept in the slot's note.
import { useRef, useState, type CSSProperties } from "react";
import type { BeatWriterRequest } from "@/writer/editor/beatWriterRequest";
import { ScrollingNoteField } from "@/cards/scene/ScrollingNoteField";
import { useDebouncedText } from "@/cards/scene/useDebouncedText";
import { singleLine } from "@/cards/scene/sceneCardLogic";
import { stopDown } from "@/cards/scene/useOutsideClose";
import {
  TIME_CRAFT_TYPES,
  chooseTimeCraftType,
  readTimeCraftNote,
  writeTimeCraftNote,
} from "@/cards/stack/timeCraftEncoding";
import { TimeCraftDatePicker } from "./TimeCraftDatePicker";
import { DirectionStrip, TimeCraftDates } from "./TimeCraftFace";

export interface TimeCraftBodyProps {
  note?: string | null;
  onNoteChange?: (note: string) => void;
  title?: string | null;
  onTitleChange?: (t: string) => void;
  titlePlaceholder?: string;
  /** Date blocks, direction strip and the type footer (full-height scene cards, stack cards). */
  face?: boolean;
  changeLabel?: string;
  lensColor?: string | null;
  /** Opens the beat writer with these fields over the card's own request. */
  openWriter?: (extra: Partial<BeatWriterRequest>) => void;
}

export const titleStyle: CSSProperties = {
  resize: "none",
  border: "none",
  background: "transparent",
  font: "inherit",
  fontSize: 14,
  fontWeight: 600,
  color: "inherit",
  outline: "none",
};

const chip: CSSProperties = {
  border: "1px solid rgba(100,116,139,0.35)",
  borderRadius: 6,
  background: "transparent",
  color: "inherit",
  padding: "3px 6px",
  fontSize: 11,
  cursor: "pointer",
  textAlign: "left",
};

export function TimeCraftBody(p: TimeCraftBodyProps) {
  const [title, setTitle] = useDebouncedText(p.title ?? "", p.onTitleChange);
  const [choosing, setChoosing] = useState(false);
  const tc = readTimeCraftNote(p.note);
  // The beat writer saves a while after its last edit: write into the note as it is then.
  const latest = useRef(p);
  latest.current = p;
  const color = p.lensColor ?? "#7c3aed";
  const write = (patch: Partial<typeof tc>) => {
    const n = { ...readTimeCraftNote(latest.current.note), ...patch };
    latest.current.onNoteChange?.(writeTimeCraftNote(n.subType, n.dateFrom, n.dateTo, n.notes));
  };
  const listOpen = !tc.subType || choosing;
  const frame = tc.subType === "Timeframe";

  return (
    <div data-time-craft="" style={{ display: "flex", flexDirection: "column", gap: 6 }}>
      <textarea
        aria-label="Scene title"
        rows={1}
        value={title}
        placeholder={p.titlePlaceholder ?? "beat title…"}
        onMouseDown={stopDown}
        onDragStart={(e) => e.preventDefault()}
        onChange={(e) => setTitle(singleLine(e.currentTarget.value))}
        onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), e.currentTarget.blur())}
        style={titleStyle}
      />
      {listOpen ? (
        <div
          role="group"
          aria-label="Select type"
          style={{ display: "flex", flexDirection: "column", gap: 3 }}
        >
          <div style={{ display: "flex", alignItems: "center", fontSize: 11, fontWeight: 700 }}>
            Select type
            <span style={{ flex: 1 }} />
            {tc.subType && (
              <button
                type="button"
                onMouseDown={stopDown}
                onClick={() => setChoosing(false)}
                style={{ ...chip, border: "none", opacity: 0.7 }}
              >
                cancel
              </button>
            )}
          </div>
          {TIME_CRAFT_TYPES.map((t) => (
            <button
              key={t}
              type="button"
              onMouseDown={stopDown}
              onClick={() => {
                p.onNoteChange?.(chooseTimeCraftType(tc, t));
                setChoosing(false);
              }}
              style={{ ...chip, borderColor: t === tc.subType ? color : undefined }}
            >
              {t}
            </button>
          ))}
        </div>
      ) : (
        <>
          {frame && !tc.dateFrom && (
            <TimeCraftDatePicker
              label="From"
              value=""
              color={color}
              onChange={(d) => write({ dateFrom: d })}
            />
          )}
          {frame && !tc.dateTo && (
            <TimeCraftDatePicker
              label="Until"
              value=""
              color={color}
              onChange={(d) => write({ dateTo: d })}
            />
          )}
          {!frame && !tc.dateFrom && (
            <TimeCraftDatePicker
              label="Date / Time"
              value=""
              color={color}
              onChange={(d) => write({ dateFrom: d, dateTo: "" })}
            />
          )}
          <div style={{ position: "relative" }}>
            <ScrollingNoteField
              text={tc.notes}
              placeholder="notes…"
              onChange={(notes) => write({ notes })}
              maxHeight={90}
            />
            {p.openWriter && (
              <button
                type="button"
                title="Expand notes"
                aria-label="Expand notes"
                onMouseDown={stopDown}
                onClick={() =>
                  p.openWriter?.({
                    note: tc.notes,
                    onNoteChange: (notes) => write({ notes }),
                    synopsis: null,
                    onSynopsisChange: undefined,
                    title: latest.current.title || tc.subType || "Time Craft Notes",
                    purpose: null,
                    onPurposeChange: undefined,
                    slotMotivations: null,
                    onMotivationsChange: undefined,
                  })
                }
                style={{
                  position: "absolute",
                  top: 0,
                  right: 0,
                  ...chip,
                  border: "none",
                  padding: 2,
                }}
              >
                ⤢
              </button>
            )}
          </div>
          {p.face && (
            <>
              <TimeCraftDates
                subType={tc.subType}
                dateFrom={tc.dateFrom}
                dateTo={tc.dateTo}
                color={color}
                onFrom={(d) => write(frame ? { dateFrom: d } : { dateFrom: d, dateTo: "" })}
                onTo={(d) => write({ dateTo: d })}
              />
              <DirectionStrip subType={tc.subType} color={color} />
              <div style={{ display: "flex", alignItems: "center", fontSize: 11 }}>
                <span data-time-craft-type="" style={{ color, fontWeight: 700 }}>
                  {tc.subType}
                </span>
                <span style={{ flex: 1 }} />
                <button
                  type="button"
                  onMouseDown={stopDown}
                  onClick={() => setChoosing(true)}
                  style={{ ...chip, border: "none", opacity: 0.7 }}
                >
                  {p.changeLabel ?? "change"}
                </button>
              </div>
            </>
          )}
        </>
      )}
    </div>
  );
}
