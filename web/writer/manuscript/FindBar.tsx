"use client";
// The find bar: literal search across every beat, and in Edit mode replace and replace all.
import { useEffect, useRef } from "react";

export interface FindBarProps {
  edit: boolean;
  find: string;
  replace: string;
  count: number;
  current: number;
  searched: boolean;
  onFindText: (t: string) => void;
  onReplaceText: (t: string) => void;
  onSearch: () => void;
  onStep: (by: 1 | -1) => void;
  onReplace: () => void;
  onReplaceAll: () => void;
  onClose: () => void;
}

export function FindBar(p: FindBarProps) {
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    input.current?.focus();
  }, []);
  const field = {
    font: "inherit",
    fontSize: 12,
    padding: "3px 6px",
    borderRadius: 4,
    border: "1px solid rgba(127,127,127,0.35)",
    background: "transparent",
    color: "inherit",
  };
  const btn = (disabled = false) => ({
    ...field,
    cursor: disabled ? "default" : "pointer",
    opacity: disabled ? 0.4 : 1,
  });
  const none = !p.count;
  return (
    <div
      role="search"
      data-testid="doc-find"
      style={{
        display: "flex",
        alignItems: "center",
        gap: 6,
        padding: "6px 12px",
        fontSize: 12,
        borderBottom: "1px solid rgba(127,127,127,0.2)",
      }}
    >
      <input
        ref={input}
        placeholder="Find…"
        value={p.find}
        onChange={(e) => p.onFindText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Escape") {
            e.stopPropagation();
            p.onClose();
          } else if (e.key === "Enter") {
            e.preventDefault();
            if (p.searched && p.count) p.onStep(e.shiftKey ? -1 : 1);
            else p.onSearch();
          }
        }}
        style={field}
      />
      {p.edit && (
        <input
          placeholder="Replace with…"
          value={p.replace}
          onChange={(e) => p.onReplaceText(e.target.value)}
          style={field}
        />
      )}
      <button style={btn()} onClick={p.onSearch}>
        Find
      </button>
      <button style={btn(none)} disabled={none} onClick={() => p.onStep(-1)}>
        ◀
      </button>
      <button style={btn(none)} disabled={none} onClick={() => p.onStep(1)}>
        ▶
      </button>
      {p.count > 0 && (
        <span data-testid="doc-find-count">
          {p.current + 1} of {p.count}
        </span>
      )}
      {p.searched && p.find && !p.count && <span>No matches</span>}
      {p.edit && (
        <>
          <button style={btn(none)} disabled={none} onClick={p.onReplace}>
            Replace
          </button>
          <button style={btn(!p.find)} disabled={!p.find} onClick={p.onReplaceAll}>
            Replace all
          </button>
        </>
      )}
      <button style={{ ...btn(), border: "none" }} aria-label="Close find" onClick={p.onClose}>
        ✕
      </button>
    </div>
  );
}
