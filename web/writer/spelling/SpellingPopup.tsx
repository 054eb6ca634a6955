"use client";
// The right-click "Spelling" popup over a misspelt word: its suggestions once they arrive and
// "Add to Dictionary". A press outside closes it.
import { useEffect, useRef } from "react";
import { placePopover } from "@/cards/scene/placePopover";

export const POPUP_SUGGESTIONS = 6;
const WIDTH = 200;

export interface SpellingPopupProps {
  x: number;
  y: number;
  /** null while the suggestions are being looked up. */
  suggestions: string[] | null;
  dark?: boolean;
  onPick: (word: string) => void;
  onAdd: () => void;
  onClose: () => void;
}

export function SpellingPopup(p: SpellingPopupProps) {
  const ref = useRef<HTMLDivElement>(null);
  const close = useRef(p.onClose);
  close.current = p.onClose;
  useEffect(() => {
    const down = (e: MouseEvent) => {
      if (ref.current && !ref.current.contains(e.target as Node)) close.current();
    };
    document.addEventListener("mousedown", down, true);
    return () => document.removeEventListener("mousedown", down, true);
  }, []);
  const shown = p.suggestions?.slice(0, POPUP_SUGGESTIONS) ?? null;
  const h = 64 + (shown?.length ?? 1) * 26;
  const at = placePopover({ top: p.y, bottom: p.y, left: p.x, right: p.x + WIDTH }, WIDTH, h, 4);
  const item = {
    display: "block",
    width: "100%",
    textAlign: "left" as const,
    border: "none",
    background: "transparent",
    color: "inherit",
    font: "inherit",
    padding: "4px 10px",
    cursor: "pointer",
  };
  return (
    <div
      ref={ref}
      role="menu"
      aria-label="Spelling"
      data-testid="spelling-popup"
      style={{
        position: "fixed",
        top: at.top,
        left: at.left,
        width: WIDTH,
        zIndex: 10050,
        background: p.dark ? "#1e1e28" : "#fff",
        color: p.dark ? "#e4e4ec" : "#1f2937",
        border: "1px solid rgba(127,127,127,0.3)",
        borderRadius: 8,
        boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
        padding: "4px 0",
        fontSize: 13,
      }}
      onMouseDown={(e) => e.preventDefault()}
    >
      <div style={{ padding: "2px 10px", fontSize: 11, opacity: 0.6, fontWeight: 600 }}>
        Spelling
      </div>
      {shown === null ? (
        <div style={{ padding: "4px 10px", opacity: 0.6 }}>Checking…</div>
      ) : shown.length ? (
        shown.map((s) => (
          <button
            key={s}
            role="menuitem"
            style={{ ...item, fontWeight: 600 }}
            onClick={() => p.onPick(s)}
          >
            {s}
          </button>
        ))
      ) : (
        <div style={{ padding: "4px 10px", opacity: 0.6 }}>No suggestions</div>
      )}
      <div style={{ borderTop: "1px solid rgba(127,127,127,0.25)", margin: "4px 0" }} />
      <button role="menuitem" style={item} onClick={p.onAdd}>
        Add to Dictionary
      </button>
    </div>
  );
}
