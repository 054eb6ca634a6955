"use client";
// A note's option rows: its stem form, or its category and action; its characters and locations.
import { useState, type ReactNode } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import { NOTE_ACTIONS, NOTE_CATEGORIES, STEM_FORMS } from "@/writer/format/vocabulary";
import { charChipColor } from "./noteColors";

export type NoteFields = Partial<StickyNote>;

export const chip = (on: boolean, color = "#475569") =>
  ({
    border: `1px solid ${on ? color : "rgba(0,0,0,.18)"}`,
    background: on ? `${color}22` : "transparent",
    color: "inherit",
    borderRadius: 999,
    padding: "1px 8px",
    fontSize: 11,
    cursor: "pointer",
  }) as const;

export function OptionRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div style={{ display: "flex", gap: 6, alignItems: "baseline", flexWrap: "wrap" }}>
      <span style={{ width: 70, flex: "none", fontSize: 11, opacity: 0.7 }}>{label}</span>
      <div style={{ display: "flex", gap: 4, flexWrap: "wrap", flex: 1 }}>{children}</div>
    </div>
  );
}

const toggled = (list: readonly string[], x: string) =>
  list.includes(x) ? list.filter((y) => y !== x) : [...list, x];

/** A list of names shown as toggles: the chosen ones, or every name while expanded. */
export function NameToggles({
  label,
  all,
  chosen,
  onChange,
  color,
  expanded,
  setExpanded,
}: {
  label: string;
  all: readonly string[];
  chosen: readonly string[];
  onChange: (next: string[]) => void;
  color: (name: string) => string;
  expanded: boolean;
  setExpanded: (v: boolean) => void;
}) {
  if (all.length === 0) return null;
  const shown = expanded ? all : all.filter((n) => chosen.includes(n));
  return (
    <OptionRow label={label}>
      {shown.map((n) => (
        <button
          key={n}
          type="button"
          aria-pressed={chosen.includes(n)}
          onClick={() => onChange(toggled(chosen, n))}
          style={chip(chosen.includes(n), color(n))}
        >
          {n}
        </button>
      ))}
      <button type="button" onClick={() => setExpanded(!expanded)} style={chip(false)}>
        {expanded ? "Less" : chosen.length ? "Edit" : "Add"}
      </button>
    </OptionRow>
  );
}

export interface NoteOptionRowsProps {
  note: StickyNote;
  onUpdate: (fields: NoteFields) => void;
  allChars: readonly string[];
  allLocations: readonly string[];
  charColors?: Record<string, string>;
  /** Which name lists are expanded; kept by the caller so opening another note resets them. */
  expanded: { chars: boolean; locations: boolean };
  setExpanded: (e: { chars: boolean; locations: boolean }) => void;
}

export function NoteOptionRows(p: NoteOptionRowsProps) {
  const n = p.note;
  return (
    <div style={{ display: "grid", gap: 6 }}>
      {n.stem ? (
        <OptionRow label="Form">
          {STEM_FORMS.map((f) => (
            <button
              key={f.id}
              type="button"
              title={f.hint}
              aria-pressed={n.stem === f.id}
              onClick={() => p.onUpdate({ stem: f.id })}
              style={chip(n.stem === f.id, "#3b82f6")}
            >
              {n.stem === f.id ? "✓ " : ""}
              {f.label}
            </button>
          ))}
        </OptionRow>
      ) : (
        <>
          <OptionRow label="Category">
            {NOTE_CATEGORIES.map((c) => (
              <button
                key={c.id}
                type="button"
                aria-pressed={n.category === c.id}
                onClick={() => p.onUpdate({ category: n.category === c.id ? null : c.id })}
                style={chip(n.category === c.id, c.color)}
              >
                {c.label}
              </button>
            ))}
          </OptionRow>
          <OptionRow label="Action">
            {NOTE_ACTIONS.map((a) => (
              <button
                key={a.id}
                type="button"
                title={a.hint}
                aria-pressed={n.action === a.id}
                onClick={() => p.onUpdate({ action: n.action === a.id ? null : a.id })}
                style={chip(n.action === a.id, a.color)}
              >
                {a.label}
              </button>
            ))}
          </OptionRow>
        </>
      )}
      <NameToggles
        label="Characters"
        all={p.allChars}
        chosen={n.chars}
        color={(c) => charChipColor(c, p.charColors)}
        onChange={(chars) =>
          p.onUpdate(
            chars.length > n.chars.length && !n.category && !n.stem
              ? { chars, category: "character" }
              : { chars },
          )
        }
        expanded={p.expanded.chars}
        setExpanded={(chars) => p.setExpanded({ ...p.expanded, chars })}
      />
      <NameToggles
        label="Locations"
        all={p.allLocations}
        chosen={n.locations ?? []}
        color={() => "#b45309"}
        onChange={(locations) => p.onUpdate({ locations })}
        expanded={p.expanded.locations}
        setExpanded={(locations) => p.setExpanded({ ...p.expanded, locations })}
      />
    </div>
  );
}
