"use client";
// "Filter beats": chips for characters, locations, statuses, acts, colours and story threads;
// the planner screen holds the state and draws the board from the matcher's results.
import type { CSSProperties, ReactNode } from "react";
import { toneOf, type Tone } from "@/export/compile/dialog/dialogStyles";
import { characterColor } from "@/templates/characterPalette";
import {
  ARC_FILTER_KINDS,
  EMPTY_BEAT_FILTER,
  STATUS_FILTER_OPTIONS,
  clearFilter,
  filtersActive,
  toggleFilter,
  type BeatFilterState,
  type FilterSet,
} from "@/planner/model/beatFilter";

export interface BeatFilterDialogProps {
  filters: BeatFilterState;
  onChange: (next: BeatFilterState) => void;
  onClose: () => void;
  characters: string[];
  charColors?: Record<string, string>;
  locations: string[];
  acts: string[];
  colors: string[];
  /** Leaves out "Research" (the Chapters view without the manuscript). */
  hideResearch?: boolean;
  matchCount: number;
  total: number;
  isDark?: boolean;
}

const plural = (n: number, one: string, many: string) =>
  `${n.toLocaleString()} ${n === 1 ? one : many}`;

function chip(t: Tone, on: boolean, color: string): CSSProperties {
  return {
    display: "inline-flex",
    alignItems: "center",
    gap: 6,
    padding: "3px 10px",
    borderRadius: 999,
    border: `1px solid ${on ? color : t.line}`,
    background: on ? `${color}22` : t.field,
    color: t.fg,
    fontSize: 12,
    cursor: "pointer",
    font: "inherit",
  };
}

const swatch = (color: string): CSSProperties => ({
  width: 10,
  height: 10,
  borderRadius: 999,
  background: color,
  flex: "none",
});

/** The colour a colour key shows: its hex after "fill:" or "strip:". */
const keyHex = (key: string) => key.slice(key.indexOf(":") + 1);

export function BeatFilterDialog(p: BeatFilterDialogProps) {
  const t = toneOf(!!p.isDark);
  const f = p.filters;
  const toggle = (set: FilterSet, v: string) => p.onChange(toggleFilter(f, set, v));
  const section = (title: string, set: FilterSet, body: ReactNode) => (
    <section style={{ marginTop: 14 }}>
      <div style={{ display: "flex", alignItems: "center", gap: 8, marginBottom: 6 }}>
        <h3
          style={{
            margin: 0,
            fontSize: 11,
            letterSpacing: ".06em",
            textTransform: "uppercase",
            color: t.muted,
          }}
        >
          {title}
        </h3>
        {(f[set] as string[]).length > 0 && (
          <button
            type="button"
            onClick={() => p.onChange(clearFilter(f, set))}
            style={{
              border: "none",
              background: "none",
              color: t.accent,
              cursor: "pointer",
              fontSize: 11,
            }}
          >
            Clear
          </button>
        )}
      </div>
      <div style={{ display: "flex", flexWrap: "wrap", gap: 6 }}>{body}</div>
    </section>
  );
  const chips = (set: FilterSet, items: { key: string; label: string; color: string }[]) =>
    items.map((o) => {
      const on = (f[set] as string[]).includes(o.key);
      return (
        <button
          key={o.key}
          type="button"
          aria-pressed={on}
          data-filter-chip={`${set}:${o.key}`}
          onClick={() => toggle(set, o.key)}
          style={chip(t, on, o.color)}
        >
          <span style={swatch(o.color)} />
          {o.label}
        </button>
      );
    });
  const statuses = STATUS_FILTER_OPTIONS.filter((o) => !(p.hideResearch && o.key === "research"));
  const none = (text: string) => <span style={{ fontSize: 12, color: t.muted }}>{text}</span>;
  return (
    <div
      data-beat-filter=""
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 9000,
        background: "rgba(15, 23, 42, 0.55)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="Filter beats"
        data-tour="filter-matrix-panel"
        style={{
          width: "min(640px, 94vw)",
          maxHeight: "86vh",
          overflowY: "auto",
          background: t.bg,
          color: t.fg,
          borderRadius: 14,
          padding: 20,
          boxShadow: "0 20px 60px rgba(0,0,0,.35)",
          fontSize: 14,
        }}
      >
        <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
          <h2 style={{ margin: 0, fontSize: 18, flex: 1 }}>Filter beats</h2>
          <span data-filter-count="" style={{ fontSize: 12, color: t.muted }}>
            Showing {p.matchCount.toLocaleString()} of {plural(p.total, "beat", "beats")}
          </span>
          <button
            type="button"
            title="Close"
            onClick={p.onClose}
            style={{ ...chip(t, false, t.line), padding: "2px 8px" }}
          >
            ×
          </button>
        </div>
        {f.locationFilter != null && (
          <div style={{ marginTop: 10, fontSize: 12 }}>
            Focused location: <b>{f.locationFilter}</b>{" "}
            <button
              type="button"
              onClick={() => p.onChange({ ...f, locationFilter: null })}
              style={{ border: "none", background: "none", color: t.accent, cursor: "pointer" }}
            >
              ✕
            </button>
          </div>
        )}
        {section(
          "Characters",
          "selChars",
          p.characters.length
            ? chips(
                "selChars",
                p.characters.map((c) => ({
                  key: c,
                  label: c,
                  color: characterColor(c, p.charColors),
                })),
              )
            : none("No characters yet"),
        )}
        {section(
          "Locations",
          "selLocations",
          p.locations.length
            ? chips(
                "selLocations",
                p.locations.map((l) => ({ key: l, label: l, color: "#0ea5e9" })),
              )
            : none("No locations yet"),
        )}
        {section("Status", "selStatuses", chips("selStatuses", [...statuses]))}
        {section(
          "Act",
          "selActs",
          p.acts.length
            ? chips(
                "selActs",
                p.acts.map((a) => ({ key: a, label: a, color: "#5b6abf" })),
              )
            : none("No acts on this board"),
        )}
        {section(
          "Colour",
          "selColors",
          p.colors.length
            ? chips(
                "selColors",
                p.colors.map((k) => ({
                  key: k,
                  label: k.startsWith("fill:") ? "Fill" : "Strip",
                  color: keyHex(k),
                })),
              )
            : none("No colours on this board"),
        )}
        {section("Arc involvement", "selArc", chips("selArc", [...ARC_FILTER_KINDS]))}
        <div style={{ display: "flex", justifyContent: "flex-end", gap: 8, marginTop: 18 }}>
          <button
            type="button"
            data-filter-clear-all=""
            disabled={!filtersActive(f)}
            onClick={() => p.onChange(EMPTY_BEAT_FILTER)}
            style={chip(t, false, t.line)}
          >
            Clear all
          </button>
          <button type="button" onClick={p.onClose} style={chip(t, true, t.accent)}>
            Done
          </button>
        </div>
      </div>
    </div>
  );
}
