"use client";
// The split view's scene picker: earlier drafts of the open beat, read only, then every other
// beat of the board.
import type { CSSProperties } from "react";
import type { NavBeat, pickerBeats, pickerDrafts } from "./writerLayout";
import type { BeatSnapshot } from "@/writer/versions/beatSnapshot";

export function ScenePicker(p: {
  drafts: ReturnType<typeof pickerDrafts>;
  beats: ReturnType<typeof pickerBeats>;
  onClose: () => void;
  onPickDraft: (v: BeatSnapshot) => void;
  onPickBeat: (b: NavBeat) => void;
}) {
  const row: CSSProperties = {
    display: "flex",
    gap: 8,
    width: "100%",
    textAlign: "left",
    border: "none",
    background: "transparent",
    padding: "4px 6px",
    cursor: "pointer",
    font: "inherit",
  };
  return (
    <div
      role="dialog"
      data-testid="scene-picker"
      style={{
        position: "fixed",
        top: "15%",
        left: "50%",
        transform: "translateX(-50%)",
        zIndex: 60,
        width: 380,
        maxHeight: "60vh",
        overflow: "auto",
        background: "#fff",
        color: "#1e293b",
        borderRadius: 10,
        padding: 12,
        boxShadow: "0 12px 40px rgba(0,0,0,0.25)",
      }}
    >
      <div style={{ fontWeight: 700 }}>Choose a scene to open</div>
      <div style={{ fontSize: 12, opacity: 0.6, marginBottom: 8 }}>
        It opens beside the one you are writing.
      </div>
      {p.drafts.length > 0 && (
        <>
          <div style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.5 }}>
            Earlier drafts of this beat
          </div>
          {p.drafts.map(({ version, label, date }) => (
            <button
              key={version.ts}
              style={row}
              onClick={() => p.onPickDraft(version)}
              data-testid="pick-draft"
            >
              <b>{label}</b> <span style={{ opacity: 0.6 }}>Read only</span>
              <span style={{ marginLeft: "auto", opacity: 0.6 }}>{date}</span>
            </button>
          ))}
        </>
      )}
      {p.beats.map(({ beat, number, title }) => (
        <button
          key={`${beat.slotIdx}:${beat.stackIdx}`}
          style={row}
          onClick={() => p.onPickBeat(beat)}
          data-testid={`pick-${number}`}
        >
          <span style={{ opacity: 0.6, minWidth: 32 }}>{number}</span>
          <span>{title}</span>
        </button>
      ))}
      <button onClick={p.onClose} style={{ marginTop: 8 }}>
        Cancel
      </button>
    </div>
  );
}
