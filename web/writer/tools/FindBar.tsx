"use client";
// The find-and-replace bar over the live editor. Replacements go through the editor's insert
// command or the writer's input pipeline, so they are saved like any edit.
import { useEffect, useRef, useState } from "react";
import {
  clearFind,
  markMatches,
  replaceAllMatches,
  selectMatch,
  setCurrentMatch,
  stepMatch,
} from "./findReplace";

export interface FindBarProps {
  editor: () => HTMLElement | null;
  /** The writer's input pipeline: marks the beat changed, recomputes statistics, schedules the save. */
  onEdited: () => void;
  onClose: () => void;
  dark: boolean;
}

export function FindBar({ editor, onEdited, onClose, dark }: FindBarProps) {
  const [query, setQuery] = useState("");
  const [replacement, setReplacement] = useState("");
  const [count, setCount] = useState(0);
  const [current, setCurrent] = useState(-1);
  const findRef = useRef<HTMLInputElement>(null);

  useEffect(() => {
    findRef.current?.focus();
    return () => {
      const ed = editor();
      if (ed) clearFind(ed);
    };
  }, [editor]);

  const show = (idx: number) => {
    const ed = editor();
    const m = ed ? setCurrentMatch(ed, idx) : null;
    m?.scrollIntoView?.({ block: "nearest", behavior: "smooth" });
    setCurrent(idx);
  };

  const search = (q: string, keep = 0) => {
    const ed = editor();
    if (!ed) return;
    const n = markMatches(ed, q);
    setCount(n);
    if (n) show(Math.min(keep, n - 1));
    else setCurrent(-1);
  };

  const step = (dir: 1 | -1) => count && show(stepMatch(current, count, dir));

  const replace = () => {
    const ed = editor();
    if (!ed || current < 0 || !count) return;
    const at = current;
    if (!selectMatch(ed, at)) return;
    clearFind(ed);
    ed.focus();
    if (!document.execCommand("insertText", false, replacement)) {
      const sel = document.getSelection();
      const r = sel?.rangeCount ? sel.getRangeAt(0) : null;
      if (r) {
        r.deleteContents();
        if (replacement) r.insertNode(document.createTextNode(replacement));
      }
    }
    onEdited();
    search(query, at);
    findRef.current?.focus();
  };

  const replaceAll = () => {
    const ed = editor();
    if (!ed || !query.trim()) return;
    if (replaceAllMatches(ed, query, replacement)) onEdited();
    setCount(0);
    setCurrent(-1);
  };

  const key = (e: React.KeyboardEvent, enter: () => void) => {
    if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      onClose();
    } else if (e.key === "Enter") {
      e.preventDefault();
      enter();
    }
  };

  const field: React.CSSProperties = {
    font: "inherit",
    fontSize: 12,
    padding: "3px 6px",
    borderRadius: 4,
    border: "1px solid rgba(127,127,127,0.35)",
    background: "transparent",
    color: "inherit",
  };
  const btn: React.CSSProperties = { ...field, cursor: "pointer" };
  const status =
    current >= 0 && count ? `${current + 1} / ${count}` : query.trim() ? "No match" : "";
  return (
    <div
      data-testid="find-bar"
      style={{
        display: "flex",
        gap: 6,
        alignItems: "center",
        padding: "4px 16px",
        fontSize: 12,
        borderTop: "1px solid rgba(127,127,127,0.2)",
        background: dark ? "rgba(255,255,255,0.04)" : "rgba(15,23,42,0.03)",
      }}
    >
      <input
        ref={findRef}
        data-testid="find-input"
        placeholder="Find…"
        value={query}
        spellCheck={false}
        style={field}
        onChange={(e) => {
          setQuery(e.target.value);
          search(e.target.value);
        }}
        onKeyDown={(e) => key(e, () => step(e.shiftKey ? -1 : 1))}
      />
      <span data-testid="find-status" style={{ minWidth: 60, opacity: 0.7 }}>
        {status}
      </span>
      <button style={btn} title="Previous (Shift+Enter)" disabled={!count} onClick={() => step(-1)}>
        ‹
      </button>
      <button style={btn} title="Next (Enter)" disabled={!count} onClick={() => step(1)}>
        ›
      </button>
      <input
        data-testid="replace-input"
        placeholder="Replace with…"
        value={replacement}
        spellCheck={false}
        style={field}
        onChange={(e) => setReplacement(e.target.value)}
        onKeyDown={(e) => key(e, replace)}
      />
      <button style={btn} disabled={!count} onClick={replace} data-testid="replace-one">
        Replace
      </button>
      <button style={btn} disabled={!query.trim()} onClick={replaceAll} data-testid="replace-all">
        All
      </button>
      <button style={btn} title="Close Find (Esc)" aria-label="Close Find (Esc)" onClick={onClose}>
        ✕
      </button>
    </div>
  );
}

/** Colours of the find marks on each surface. */
export const findCss = (dark: boolean) =>
  dark
    ? ".bw-editor mark.find-hi{background:#854d0e;color:#fef3c7}.bw-editor mark.find-hi-current{background:#d97706;color:#fff}"
    : ".bw-editor mark.find-hi{background:#fde68a;color:inherit}.bw-editor mark.find-hi-current{background:#f59e0b;color:#1e293b}";
