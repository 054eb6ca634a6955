"use client";
// A button naming the beat a note is pinned to, opening the list of the board's beats.
import { useEffect, useMemo, useRef, useState } from "react";
import {
  beatLinkLabel,
  beatLinks,
  findBeatLink,
  type SlotTitles,
  type StackTitles,
} from "./beatLinks";

export interface BeatLinkPickerProps {
  value: number | null;
  stackValue: number | null;
  onChange: (slot: number | null, stack: number | null) => void;
  slotTitles: SlotTitles;
  stackTitles?: StackTitles;
  /** Cells that hold a card; empty cells are not offered. */
  filled?: (slot: number) => boolean;
  placeholder?: string;
  dark?: boolean;
}

export function BeatLinkPicker(p: BeatLinkPickerProps) {
  const placeholder = p.placeholder ?? "Not linked";
  const links = useMemo(
    () => beatLinks(p.slotTitles, p.stackTitles, p.filled),
    [p.slotTitles, p.stackTitles, p.filled],
  );
  const current = findBeatLink(links, p.value, p.stackValue);
  const [box, setBox] = useState<DOMRect | null>(null);
  const btn = useRef<HTMLButtonElement>(null);
  const list = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!box) return;
    const away = (e: MouseEvent) => {
      const t = e.target as Node;
      if (!list.current?.contains(t) && !btn.current?.contains(t)) setBox(null);
    };
    document.addEventListener("mousedown", away);
    return () => document.removeEventListener("mousedown", away);
  }, [box]);

  const choose = (slot: number | null, stack: number | null) => {
    setBox(null);
    p.onChange(slot, stack);
  };
  const ww = typeof window === "undefined" ? 1024 : window.innerWidth;
  const width = box ? Math.min(Math.max(3 * box.width, 340), ww - 16) : 0;
  const entry = (key: string, label: string, on: boolean, pick: () => void) => (
    <button
      key={key}
      type="button"
      role="option"
      aria-selected={on}
      onClick={pick}
      style={{
        display: "flex",
        width: "100%",
        gap: 6,
        border: "none",
        background: on ? "rgba(59,130,246,.12)" : "transparent",
        color: "inherit",
        textAlign: "left",
        padding: "4px 8px",
        cursor: "pointer",
        fontSize: 12,
      }}
    >
      <span style={{ width: 12 }}>{on ? "✓" : ""}</span>
      <span style={{ overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>
        {label}
      </span>
    </button>
  );
  return (
    <>
      <button
        ref={btn}
        type="button"
        aria-haspopup="listbox"
        aria-expanded={!!box}
        onClick={() => setBox(box ? null : btn.current!.getBoundingClientRect())}
        style={{
          display: "inline-flex",
          gap: 6,
          alignItems: "center",
          maxWidth: "100%",
          border: "1px solid rgba(0,0,0,.2)",
          borderRadius: 6,
          padding: "2px 8px",
          background: p.dark ? "#1f2937" : "#fff",
          color: p.dark ? "#e5e7eb" : "#1f2937",
          fontSize: 12,
          cursor: "pointer",
        }}
      >
        <span style={{ overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>
          {current ? beatLinkLabel(current) : placeholder}
        </span>
        <span aria-hidden>▾</span>
      </button>
      {box && (
        <div
          ref={list}
          role="listbox"
          style={{
            position: "fixed",
            top: box.bottom + 4,
            left: Math.max(8, Math.min(box.left, ww - width - 8)),
            width,
            maxHeight: 300,
            overflowY: "auto",
            zIndex: 1300,
            background: p.dark ? "#1f2937" : "#fff",
            color: p.dark ? "#e5e7eb" : "#1f2937",
            border: "1px solid rgba(0,0,0,.15)",
            borderRadius: 8,
            boxShadow: "0 8px 24px rgba(0,0,0,.2)",
            padding: 4,
          }}
        >
          {entry("none", placeholder, !current, () => choose(null, null))}
          {links.map((l) =>
            entry(`${l.slot}:${l.stack}`, beatLinkLabel(l), l === current, () =>
              choose(l.slot, l.stack),
            ),
          )}
        </div>
      )}
    </>
  );
}
