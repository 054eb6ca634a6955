"use client";
// The Note Tray's filter menus: a button per filter opening a pop-up of toggles.
import { useEffect, useRef, useState } from "react";
import { AnchoredPopover, type AnchorRect } from "@/writer/notes/AnchoredPopover";
import { NOTE_ACTIONS, NOTE_CATEGORIES, STEM_FORMS } from "@/writer/format/vocabulary";
import type { TrayFilters, TrayGrouping } from "./trayPipeline";

type ListKey = "categories" | "actions" | "stemForms" | "chars" | "locations";

interface Entry {
  id: string;
  label: string;
  color?: string;
}

export interface TrayFilterBarProps {
  filters: TrayFilters;
  setFilters: (f: TrayFilters) => void;
  grouping: TrayGrouping;
  setGrouping: (g: TrayGrouping) => void;
  allChars: readonly string[];
  allLocations: readonly string[];
  charColor: (name: string) => string;
}

const menuBtn = {
  border: "1px solid rgba(0,0,0,.18)",
  borderRadius: 6,
  background: "transparent",
  color: "inherit",
  fontSize: 12,
  padding: "2px 8px",
  cursor: "pointer",
} as const;

export function TrayFilterBar(p: TrayFilterBarProps) {
  const [open, setOpen] = useState<{ key: ListKey; at: AnchorRect } | null>(null);
  const bar = useRef<HTMLDivElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  // A press outside the bar and its open menu closes the menu.
  useEffect(() => {
    if (!open) return;
    const away = (e: MouseEvent) => {
      const at = e.target as Node;
      if (!bar.current?.contains(at) && !menu.current?.contains(at)) setOpen(null);
    };
    document.addEventListener("mousedown", away);
    return () => document.removeEventListener("mousedown", away);
  }, [open]);

  const f = p.filters;
  const menus: { key: ListKey; name: string; entries: Entry[]; groupBy?: TrayGrouping }[] = [
    {
      key: "categories",
      name: "Category",
      entries: NOTE_CATEGORIES.map((c) => ({ id: c.id, label: c.label, color: c.color })),
      groupBy: "category",
    },
  ];
  if (f.area === "actions")
    menus.push({
      key: "actions",
      name: "Action",
      entries: NOTE_ACTIONS.map((a) => ({ id: a.id, label: a.label, color: a.color })),
    });
  if (f.area === "stems")
    menus.push({
      key: "stemForms",
      name: "Form",
      entries: STEM_FORMS.map((s) => ({ id: s.id, label: s.label })),
    });
  if (p.allChars.length)
    menus.push({
      key: "chars",
      name: "Character",
      entries: p.allChars.map((c) => ({ id: c, label: c, color: p.charColor(c) })),
      groupBy: "character",
    });
  if (p.allLocations.length)
    menus.push({
      key: "locations",
      name: "Location",
      entries: p.allLocations.map((l) => ({ id: l, label: l, color: "#b45309" })),
    });

  const toggle = (key: ListKey, id: string) => {
    const list = f[key];
    p.setFilters({ ...f, [key]: list.includes(id) ? list.filter((x) => x !== id) : [...list, id] });
  };
  const row = (on: boolean, label: string, pick: () => void, color?: string, key?: string) => (
    <button
      key={key ?? label}
      type="button"
      role="menuitemcheckbox"
      aria-checked={on}
      onClick={pick}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 6,
        width: "100%",
        border: "none",
        background: "transparent",
        color: "inherit",
        padding: "3px 6px",
        fontSize: 12,
        cursor: "pointer",
        textAlign: "left",
      }}
    >
      <span style={{ width: 12 }}>{on ? "✓" : ""}</span>
      {color && (
        <span style={{ width: 8, height: 8, borderRadius: "50%", background: color }} aria-hidden />
      )}
      {label}
    </button>
  );
  const shown = open && menus.find((m) => m.key === open.key);
  return (
    <div ref={bar} style={{ display: "flex", gap: 6, flexWrap: "wrap" }}>
      {menus.map((m) => {
        const n = f[m.key].length;
        return (
          <span key={m.key} style={{ display: "inline-flex", gap: 2 }}>
            <button
              type="button"
              aria-haspopup="menu"
              aria-expanded={open?.key === m.key}
              style={menuBtn}
              onClick={(e) => {
                const r = e.currentTarget.getBoundingClientRect();
                setOpen(open?.key === m.key ? null : { key: m.key, at: r });
              }}
            >
              {n ? `${m.name} (${n})` : m.name}
            </button>
            {n > 0 && (
              <button
                type="button"
                title="Clear selection"
                aria-label={`Clear ${m.name}`}
                style={{ ...menuBtn, padding: "2px 5px" }}
                onClick={() => p.setFilters({ ...f, [m.key]: [] })}
              >
                ✕
              </button>
            )}
          </span>
        );
      })}
      {shown && (
        <AnchoredPopover ref={menu} anchor={open.at} label={shown.name}>
          {shown.groupBy &&
            row(p.grouping === shown.groupBy, `Sort by ${shown.name}`, () =>
              p.setGrouping(p.grouping === shown.groupBy ? "none" : shown.groupBy!),
            )}
          {shown.entries.map((e) =>
            row(f[shown.key].includes(e.id), e.label, () => toggle(shown.key, e.id), e.color, e.id),
          )}
        </AnchoredPopover>
      )}
    </div>
  );
}
