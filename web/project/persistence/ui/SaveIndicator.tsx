"use client";
// The small chip at the bottom left that tells whether the open file is saved.
import type { CSSProperties } from "react";
import type { PersistenceState } from "../persistenceState";

const two = (n: number) => String(n).padStart(2, "0");
export const clockTime = (ms: number) => {
  const d = new Date(ms);
  return `${two(d.getHours())}:${two(d.getMinutes())}`;
};

export function saveIndicatorText(
  s: Pick<PersistenceState, "saveStatus" | "lastSavedAt" | "lastSaveKind" | "autosave">,
): { text: string; icon: "warning" | "check" | "saved" | null } {
  if (s.saveStatus === "failed") return { text: "Save failed", icon: "warning" };
  if (s.saveStatus === "saving") return { text: "Saving…", icon: "check" };
  if (s.saveStatus === "saved" && s.lastSavedAt != null)
    return {
      text: `${s.lastSaveKind === "auto" ? "Autosaved" : "Saved"} ${clockTime(s.lastSavedAt)}`,
      icon: "saved",
    };
  return { text: s.autosave.enabled ? "Autosave on" : "Autosave off", icon: null };
}

// A box of its own size and layer, held apart from the page: a change of the chip inside it is
// laid out and painted there alone. Without that, each change (and each frame of the fade) made
// the engine lay out and paint over the whole page, some 25 ms with a large board.
const PLACE: CSSProperties = {
  position: "fixed",
  left: 14,
  bottom: 8,
  zIndex: 45,
  width: 240,
  height: 30,
  display: "flex",
  alignItems: "flex-start",
  pointerEvents: "none",
  contain: "strict",
  willChange: "transform",
};

export function SaveIndicator(props: { state: PersistenceState; dark?: boolean }) {
  const s = props.state;
  if (!s.filePath) return null;
  const { text, icon } = saveIndicatorText(s);
  const muted = props.dark ? "rgba(255,255,255,0.55)" : "rgba(71,85,105,0.55)";
  const chip: CSSProperties = {
    height: 26,
    padding: "0 11px",
    borderRadius: 8,
    display: "flex",
    alignItems: "center",
    gap: 6,
    backdropFilter: "blur(6px)",
    background: props.dark ? "rgba(255,255,255,0.055)" : "rgba(100,116,139,0.05)",
    border: `1px solid ${props.dark ? "rgba(255,255,255,0.1)" : "rgba(100,116,139,0.1)"}`,
    fontSize: 11.5,
    fontVariantNumeric: "tabular-nums",
    whiteSpace: "nowrap",
    color: icon === "warning" ? "#f59e0b" : muted,
    opacity: s.indicatorVisible ? 1 : 0,
    transform: s.indicatorVisible ? "translateY(0)" : "translateY(4px)",
    transition: "opacity 0.35s, transform 0.35s",
  };
  // The fixed box never changes: a style change of a fixed element makes the engine work over the
  // whole page as well, a change inside it does not.
  return (
    <div style={PLACE}>
      <div style={chip} aria-live="polite" data-save-indicator>
        {icon === "warning" && <span aria-hidden>⚠</span>}
        {(icon === "check" || icon === "saved") && (
          <span aria-hidden style={{ color: icon === "saved" ? "#4ade80" : undefined }}>
            ✓
          </span>
        )}
        <span>{text}</span>
      </div>
    </div>
  );
}
