"use client";
// The note and temperature colour of one step of a story thread (path pop-ups, arcs overview).
import { useEffect, useRef, useState } from "react";
import type { ArcNote } from "@/story/model/records";
import { hexToRgb } from "@/cards/model/cssColor";
import { ARC_TEMP_COLORS } from "@/writer/format/vocabulary";
import { arcNoteOf } from "./model/threadEdits";

/** The temperature colours from cold to hot. */
const COLD_TO_HOT = [...ARC_TEMP_COLORS].reverse();

const tint = (hex: string, a: number) => {
  const rgb = hexToRgb(hex);
  return rgb ? `rgba(${rgb[0]},${rgb[1]},${rgb[2]},${a})` : undefined;
};

export interface ArcNoteEditorProps {
  slotIdx: number;
  arcNote?: ArcNote | null;
  cardW?: number;
  onUpdate: (slot: number, note: ArcNote | null) => void;
  dark?: boolean;
}

export function ArcNoteEditor({
  slotIdx,
  arcNote,
  cardW = 200,
  onUpdate,
  dark,
}: ArcNoteEditorProps) {
  const [text, setText] = useState(arcNote?.note ?? "");
  const [color, setColor] = useState<string | null>(arcNote?.color ?? null);
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    setText(arcNote?.note ?? "");
    setColor(arcNote?.color ?? null);
  }, [arcNote?.note, arcNote?.color]);
  useEffect(() => {
    if (!open) return;
    const away = (e: MouseEvent) => {
      if (!box.current?.contains(e.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", away);
    return () => document.removeEventListener("mousedown", away);
  }, [open]);
  const report = (t: string, c: string | null) => onUpdate(slotIdx, arcNoteOf(t, c));
  const pick = (c: string | null) => {
    setColor(c);
    setOpen(false);
    report(text, c);
  };
  const fg = dark ? "#e2e8f0" : "#1e293b";
  return (
    <div
      data-arc-note={slotIdx}
      style={{
        width: cardW,
        position: "relative",
        display: "flex",
        gap: 4,
        alignItems: "flex-start",
        borderRadius: 6,
        padding: 4,
        background: (color && tint(color, 0.14)) || (dark ? "rgba(255,255,255,0.04)" : "#f8fafc"),
        border: `1px solid ${dark ? "rgba(255,255,255,0.12)" : "#e2e8f0"}`,
        boxSizing: "border-box",
      }}
    >
      <textarea
        placeholder="Key info for this arc beat."
        value={text}
        onChange={(e) => {
          setText(e.target.value);
          report(e.target.value, color);
        }}
        style={{
          flex: 1,
          minHeight: 42,
          resize: "vertical",
          fontSize: 11,
          background: "transparent",
          color: fg,
          border: "none",
          outline: "none",
          fontFamily: "inherit",
        }}
      />
      <div ref={box}>
        <button
          type="button"
          title="Temperature colour"
          onClick={() => setOpen((o) => !o)}
          style={{
            width: 16,
            height: 16,
            borderRadius: "50%",
            cursor: "pointer",
            background: color ?? "transparent",
            border: color ? "none" : `1px dashed ${dark ? "#94a3b8" : "#64748b"}`,
            padding: 0,
          }}
        />
        {open && (
          <div
            role="dialog"
            style={{
              position: "absolute",
              right: 0,
              top: 24,
              zIndex: 5,
              padding: 6,
              borderRadius: 6,
              background: dark ? "#1e293b" : "#fff",
              color: fg,
              boxShadow: "0 4px 14px rgba(0,0,0,0.25)",
              fontSize: 10,
            }}
          >
            <div style={{ display: "flex", justifyContent: "space-between", gap: 8 }}>
              <span>Cold → Hot</span>
              <span style={{ opacity: 0.6 }}>Heatmap view</span>
            </div>
            <div style={{ display: "flex", gap: 4, marginTop: 4, alignItems: "center" }}>
              {COLD_TO_HOT.map((c) => (
                <button
                  key={c}
                  type="button"
                  aria-label={c}
                  data-temp={c}
                  onClick={() => pick(c === color ? null : c)}
                  style={{
                    width: 16,
                    height: 16,
                    borderRadius: "50%",
                    background: c,
                    border: c === color ? `2px solid ${fg}` : "none",
                    cursor: "pointer",
                    padding: 0,
                  }}
                />
              ))}
              <button
                type="button"
                title="Clear colour"
                onClick={() => pick(null)}
                style={{ background: "none", border: "none", color: fg, cursor: "pointer" }}
              >
                ✕
              </button>
            </div>
          </div>
        )}
      </div>
    </div>
  );
}
