"use client";
// "Arcs": every story thread of the project against the active board's scenes, in five views.
// It reads the story records and the board and writes only through its callbacks.
import { useEffect, useMemo, useRef, useState } from "react";
import type {
  ArcKind,
  ArcNote,
  KnowledgeItem,
  PlantPayoff,
  StoryQuestion,
} from "@/story/model/records";
import { characterColor } from "@/templates/characterPalette";
import { BW_KN_TYPE_CONFIGS, PP_TYPE_META, SQ_TYPE_META, type WritingStyle } from "@/writer/format";
import { ArcsIcon } from "../icons";
import { SELECTED } from "./arcParts";
import {
  actSegments,
  buildArcRows,
  filterArcRows,
  type ArcTypeTables,
  type ArcsView,
  type BeatPos,
  type StatusFilter,
} from "./arcRows";
import { MatrixView, type ArcNoteEditorSlot, type ArcStep } from "./MatrixView";
import { HeatmapView } from "./HeatmapView";
import { TimeframesView } from "./TimeframesView";
import { DebtView, LoadView } from "./DebtLoadViews";

export type { ArcsView };

const VIEWS: [ArcsView, string][] = [
  ["matrix", "Matrix"],
  ["timeframes", "Timeframes"],
  ["heatmap", "Heatmap"],
  ["debt", "Debt"],
  ["load", "Load"],
];
const TYPE_TABLES: ArcTypeTables = { sq: SQ_TYPE_META, pp: PP_TYPE_META, kn: BW_KN_TYPE_CONFIGS };
const KINDS: [ArcKind, string, string][] = [
  ["sq", "Questions", "#365690"],
  ["pp", "Plants", "#0d736a"],
  ["kn", "Knowledge", "#8a5a24"],
];

export interface ArcsOverviewProps {
  storyQuestions: readonly StoryQuestion[];
  plantPayoffs: readonly PlantPayoff[];
  knowledgeItems: readonly KnowledgeItem[];
  slotTitles: readonly (string | null)[];
  stackTitles: readonly (readonly (string | null)[] | null)[];
  cardUidToPos: ReadonlyMap<string, BeatPos>;
  allChars: readonly string[];
  charColors?: Record<string, string>;
  actMarkers?: readonly number[];
  actLabels?: readonly (string | null)[] | null;
  initialView?: ArcsView | null;
  tourViewTick?: number;
  beatStyleOf?: (slot: number, stack: number | null) => WritingStyle | string | null;
  /** The thread type tables; the story vocabulary's unless given. */
  typeTables?: ArcTypeTables;
  NoteEditor?: ArcNoteEditorSlot;
  onClose: () => void;
  onOpenBeat: (slot: number, stack: number | null) => void;
  onUpdateArcNote: (kind: ArcKind, id: string, slot: number, note: ArcNote | null) => void;
  onBuildArcStep: (kind: ArcKind, id: string, step: ArcStep) => void;
  onEditArc: (kind: ArcKind, id: string) => void;
}

const headBtn = (on: boolean, color = SELECTED) => ({
  fontSize: 12,
  borderRadius: 6,
  border: "1px solid rgba(238,240,248,0.18)",
  background: on ? color : "transparent",
  color: "#eef0f8",
  padding: "4px 10px",
  cursor: "pointer",
});

export function ArcsOverview(p: ArcsOverviewProps) {
  const [view, setView] = useState<ArcsView>(p.initialView ?? "matrix");
  const [kinds, setKinds] = useState<Record<ArcKind, boolean>>({ sq: true, pp: true, kn: true });
  const [chars, setChars] = useState<string[]>([]);
  const [status, setStatus] = useState<StatusFilter>("all");
  const [search, setSearch] = useState("");
  const [charBar, setCharBar] = useState(true);
  const { initialView, tourViewTick } = p;
  useEffect(() => {
    if (initialView) setView(initialView);
  }, [initialView, tourViewTick]);

  const n = p.slotTitles.length;
  const rows = useMemo(
    () =>
      buildArcRows(
        {
          storyQuestions: p.storyQuestions,
          plantPayoffs: p.plantPayoffs,
          knowledgeItems: p.knowledgeItems,
        },
        p.cardUidToPos,
        p.typeTables ?? TYPE_TABLES,
      ),
    [p.storyQuestions, p.plantPayoffs, p.knowledgeItems, p.cardUidToPos, p.typeTables],
  );
  const shown = filterArcRows(rows, { kinds, chars, status, search });
  const markers = p.actMarkers ?? [];
  const segments = actSegments(markers, p.actLabels, n);
  const common = { rows: shown, n, slotTitles: p.slotTitles, onOpenBeat: p.onOpenBeat };

  return (
    <div
      data-tour="arc-matrix-panel"
      data-arcs-overview=""
      className="arc-overlay"
      role="dialog"
      aria-label="Arcs"
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
      // The top comes from the shared styles: on the desktop it starts under the title strip.
      style={{
        position: "fixed",
        right: 0,
        bottom: 0,
        left: 0,
        zIndex: 8000,
        background: "rgba(10,12,18,0.55)",
        display: "flex",
      }}
    >
      <div
        style={{
          flex: 1,
          margin: 12,
          borderRadius: 14,
          overflow: "hidden",
          background: "#292c33",
          color: "#eef0f8",
          display: "flex",
          flexDirection: "column",
          fontSize: 13,
        }}
      >
        <div
          style={{
            background: "#353640",
            display: "flex",
            flexWrap: "wrap",
            alignItems: "center",
            gap: 8,
            padding: "8px 12px",
          }}
        >
          <button type="button" style={headBtn(false)} onClick={p.onClose}>
            Planner
          </button>
          <span
            style={{
              display: "inline-flex",
              gap: 6,
              alignItems: "center",
              fontWeight: 700,
              letterSpacing: ".08em",
            }}
          >
            <ArcsIcon size={18} /> ARCS
          </span>
          <span role="tablist" style={{ display: "inline-flex", gap: 4, marginLeft: 8 }}>
            {VIEWS.map(([k, label]) => (
              <button
                key={k}
                type="button"
                role="tab"
                aria-selected={view === k}
                style={headBtn(view === k)}
                onClick={() => setView(k)}
              >
                {label}
              </button>
            ))}
          </span>
          <span style={{ flex: 1 }} />
          {KINDS.map(([k, label, color]) => (
            <button
              key={k}
              type="button"
              aria-pressed={kinds[k]}
              style={headBtn(kinds[k], color)}
              onClick={() => setKinds((x) => ({ ...x, [k]: !x[k] }))}
            >
              {label}
            </button>
          ))}
          {(["all", "open", "closed"] as StatusFilter[]).map((s) => (
            <button
              key={s}
              type="button"
              aria-pressed={status === s}
              style={headBtn(status === s)}
              onClick={() => setStatus(s)}
            >
              {s[0].toUpperCase() + s.slice(1)}
            </button>
          ))}
          {/* The search field gives way first, so the bar stays on one row as long as it can. */}
          <span
            style={{
              position: "relative",
              display: "inline-flex",
              alignItems: "center",
              flex: "1 1 80px",
              maxWidth: 180,
            }}
          >
            <input
              value={search}
              placeholder="Search arcs…"
              onChange={(e) => setSearch(e.target.value)}
              style={{
                width: "100%",
                minWidth: 0,
                boxSizing: "border-box",
                background: "#292c33",
                color: "inherit",
                border: "1px solid rgba(238,240,248,0.2)",
                borderRadius: 6,
                padding: "4px 22px 4px 8px",
                fontSize: 12,
              }}
            />
            {search && (
              <button
                type="button"
                aria-label="Clear search"
                onClick={() => setSearch("")}
                style={{
                  position: "absolute",
                  right: 4,
                  border: "none",
                  background: "none",
                  color: "inherit",
                  cursor: "pointer",
                }}
              >
                ✕
              </button>
            )}
          </span>
          <button
            type="button"
            aria-pressed={charBar}
            style={headBtn(charBar)}
            title={
              charBar
                ? "Hide the character bar"
                : "Show the character bar — filter arcs by character"
            }
            onClick={() => setCharBar(!charBar)}
          >
            Characters
          </button>
          <button type="button" title="Close" style={headBtn(false)} onClick={p.onClose}>
            ×
          </button>
        </div>
        {charBar && (
          <CharacterBar
            names={p.allChars}
            colors={p.charColors}
            selected={chars}
            onChange={setChars}
          />
        )}
        <div style={{ flex: 1, overflow: "auto", padding: 16 }}>
          {!shown.length ? (
            <div style={{ opacity: 0.75, padding: 24 }}>No arcs match these filters.</div>
          ) : view === "matrix" ? (
            <MatrixView
              rows={shown}
              slotTitles={p.slotTitles}
              stackTitles={p.stackTitles}
              beatStyleOf={p.beatStyleOf}
              onOpenBeat={p.onOpenBeat}
              onUpdateArcNote={p.onUpdateArcNote}
              onBuildArcStep={p.onBuildArcStep}
              onEditArc={p.onEditArc}
              NoteEditor={p.NoteEditor}
            />
          ) : view === "heatmap" ? (
            <HeatmapView
              {...common}
              actMarkers={markers}
              segments={segments}
              onShowMatrix={() => setView("matrix")}
            />
          ) : view === "timeframes" ? (
            <TimeframesView {...common} segments={segments} />
          ) : view === "debt" ? (
            <DebtView {...common} actMarkers={markers} segments={segments} />
          ) : (
            <LoadView {...common} actMarkers={markers} segments={segments} />
          )}
        </div>
      </div>
    </div>
  );
}

/** Character chips; the row scrolls by dragging, and the click ending a drag toggles nothing. */
function CharacterBar(p: {
  names: readonly string[];
  colors?: Record<string, string>;
  selected: string[];
  onChange: (next: string[]) => void;
}) {
  const row = useRef<HTMLDivElement>(null);
  const drag = useRef<{ x: number; left: number; moved: boolean } | null>(null);
  const dragged = useRef(false);
  return (
    <div
      ref={row}
      data-char-bar=""
      onMouseDown={(e) => {
        drag.current = { x: e.clientX, left: row.current?.scrollLeft ?? 0, moved: false };
        dragged.current = false;
      }}
      onMouseMove={(e) => {
        const d = drag.current;
        if (!d || !row.current) return;
        if (Math.abs(e.clientX - d.x) > 4) d.moved = true;
        if (d.moved) row.current.scrollLeft = d.left - (e.clientX - d.x);
      }}
      onMouseUp={() => {
        dragged.current = !!drag.current?.moved;
        drag.current = null;
      }}
      onMouseLeave={() => (drag.current = null)}
      style={{
        display: "flex",
        gap: 6,
        alignItems: "center",
        padding: "6px 12px",
        overflowX: "hidden",
        whiteSpace: "nowrap",
        borderBottom: "1px solid rgba(238,240,248,0.08)",
        userSelect: "none",
      }}
    >
      <span style={{ fontSize: 12, opacity: 0.7 }}>Characters:</span>
      {p.names.map((name) => {
        const on = p.selected.includes(name);
        const color = characterColor(name, p.colors);
        return (
          <button
            key={name}
            type="button"
            aria-pressed={on}
            title={on ? `Filtering by ${name}` : `Filter by ${name}`}
            onClick={() => {
              if (dragged.current) {
                dragged.current = false;
                return;
              }
              p.onChange(on ? p.selected.filter((x) => x !== name) : [...p.selected, name]);
            }}
            style={{
              flex: "none",
              fontSize: 12,
              borderRadius: 999,
              border: `1px solid ${color}`,
              background: on ? color : `${color}33`,
              color: "#eef0f8",
              padding: "2px 10px",
              opacity: on ? 1 : 0.62,
              cursor: "pointer",
            }}
          >
            {name}
          </button>
        );
      })}
    </div>
  );
}
