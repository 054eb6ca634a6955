"use client";
// The character filter of the thread panels: a button and a list of tick boxes above everything.
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";

export interface CharacterFilterDropdownProps {
  allChars: readonly string[];
  filterChars: readonly string[];
  onToggle: (name: string) => void;
  onClear: () => void;
  accentColor: string;
}

export function CharacterFilterDropdown(p: CharacterFilterDropdownProps) {
  const [at, setAt] = useState<{ top: number; left: number; width: number } | null>(null);
  const btn = useRef<HTMLButtonElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const n = p.filterChars.length;
  useEffect(() => {
    if (!at) return;
    const away = (e: MouseEvent) => {
      const t = e.target as Node;
      if (!btn.current?.contains(t) && !list.current?.contains(t)) setAt(null);
    };
    document.addEventListener("mousedown", away);
    return () => document.removeEventListener("mousedown", away);
  }, [at]);
  const toggleOpen = () => {
    if (at) return setAt(null);
    const r = btn.current!.getBoundingClientRect();
    setAt({ top: r.bottom + 4, left: r.left, width: Math.max(180, r.width) });
  };
  return (
    <>
      <button
        ref={btn}
        type="button"
        data-char-filter=""
        onClick={toggleOpen}
        style={{
          width: "100%",
          display: "flex",
          justifyContent: "space-between",
          alignItems: "center",
          fontSize: 12,
          padding: "3px 6px",
          borderRadius: 4,
          background: "#1e293b",
          border: "1px solid #334155",
          color: n ? p.accentColor : "#e2e8f0",
          cursor: "pointer",
        }}
      >
        <span>{n ? `${n} ${n === 1 ? "char" : "chars"}` : "All characters"}</span>
        {n ? (
          <span
            role="button"
            aria-label="Clear character filter"
            onClick={(e) => {
              e.stopPropagation();
              p.onClear();
              setAt(null);
            }}
          >
            ✕
          </span>
        ) : (
          <span style={{ fontSize: 9, opacity: 0.7 }}>▾</span>
        )}
      </button>
      {at &&
        createPortal(
          <div
            ref={list}
            role="listbox"
            style={{
              position: "fixed",
              top: at.top,
              left: at.left,
              minWidth: at.width,
              maxHeight: 280,
              overflowY: "auto",
              zIndex: 10000,
              background: "#0f172a",
              color: "#e2e8f0",
              border: "1px solid #334155",
              borderRadius: 6,
              padding: 4,
              fontSize: 12,
              boxShadow: "0 8px 24px rgba(0,0,0,0.4)",
            }}
          >
            {!p.allChars.length && (
              <div style={{ padding: 6, opacity: 0.7 }}>No characters added yet.</div>
            )}
            {n > 0 && (
              <button type="button" onClick={p.onClear} style={ROW}>
                Clear all
              </button>
            )}
            {p.allChars.map((c) => {
              const on = p.filterChars.includes(c);
              return (
                <button
                  key={c}
                  type="button"
                  role="option"
                  aria-selected={on}
                  onClick={() => p.onToggle(c)}
                  style={ROW}
                >
                  <span
                    style={{
                      width: 12,
                      height: 12,
                      borderRadius: 3,
                      border: `1px solid ${on ? p.accentColor : "#64748b"}`,
                      background: on ? p.accentColor : "transparent",
                      flex: "none",
                    }}
                  />
                  <span style={{ fontWeight: on ? 500 : 400 }}>{c}</span>
                </button>
              );
            })}
          </div>,
          document.body,
        )}
    </>
  );
}

const ROW = {
  display: "flex",
  gap: 6,
  alignItems: "center",
  width: "100%",
  textAlign: "left",
  background: "none",
  border: "none",
  color: "inherit",
  padding: "4px 6px",
  cursor: "pointer",
  fontSize: 12,
} as const;
