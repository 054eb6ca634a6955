"use client";
// Timeframes: each thread as a line from set-up to pay-off across the scenes, coloured by the
// temperatures of its steps; an unresolved thread trails off dashed to the end of the book.
import { useId, useRef, useState } from "react";
import {
  ActHeader,
  ArcLabel,
  LABEL_W,
  LazyMount,
  SELECTED,
  UNRESOLVED,
  useWidth,
} from "./arcParts";
import { arcEndpoints, NEUTRAL_ROLE, type ActSegment, type ArcCell, type ArcRow } from "./arcRows";
import { ArcHoverCard, type ArcHover } from "./ArcHoverCard";

const NO_TEMP = "#8b93a3";
const Y = 23;

export const scenePitch = (W: number, n: number) =>
  n > 0 ? Math.max(17, (W - LABEL_W - 32) / n) : 17;

export interface TimeframesViewProps {
  rows: ArcRow[];
  n: number;
  slotTitles: readonly (string | null)[];
  segments: ActSegment[];
  onOpenBeat: (slot: number, stack: number | null) => void;
}

function roleOf(row: ArcRow, c: ArcCell): string {
  if (c.endsHere) return `${row.startLabel} · ${row.endLabel}`;
  if (c.role === "end") return row.endLabel;
  if (c.role === "start") return row.startLabel;
  return row.midLabel || "Active";
}

function ThreadLine(props: {
  row: ArcRow;
  f: number;
  D: number;
  segments: ActSegment[];
  onHover: (h: ArcHover | null, c: ArcCell | null) => void;
  hovered: ArcCell | null;
  slotTitles: readonly (string | null)[];
  onOpenBeat: TimeframesViewProps["onOpenBeat"];
}) {
  const { row, f, D } = props;
  const gid = useId().replace(/:/g, "");
  const x = (i: number) => i * f + f / 2;
  const temp = (c: ArcCell) => row.arcNotes[String(c.slotIdx)]?.color ?? NO_TEMP;
  const e = arcEndpoints(row);
  const cells = [...row.cells].sort((a, b) => a.slotIdx - b.slotIdx);
  const furthest = Math.max(...row.cells.map((c) => c.slotIdx), e.startSlot ?? 0);
  return (
    <svg
      width={D}
      height={46}
      style={{ display: "block", overflow: "visible" }}
      data-timeframe={row.id}
    >
      {props.segments.slice(1).map((s) => (
        <line
          key={s.start}
          x1={s.start * f}
          x2={s.start * f}
          y1={0}
          y2={46}
          stroke="rgba(238,240,248,0.18)"
        />
      ))}
      {e.startSlot != null && (
        <>
          <defs>
            {cells.slice(1).map((c, i) => (
              <linearGradient
                key={i}
                id={`${gid}-${i}`}
                gradientUnits="userSpaceOnUse"
                x1={x(cells[i].slotIdx)}
                x2={x(c.slotIdx)}
                y1={Y}
                y2={Y}
              >
                <stop offset="0" stopColor={temp(cells[i])} />
                <stop offset="1" stopColor={temp(c)} />
              </linearGradient>
            ))}
          </defs>
          {cells.slice(1).map((c, i) => (
            <line
              key={i}
              x1={x(cells[i].slotIdx)}
              x2={x(c.slotIdx)}
              y1={Y}
              y2={Y}
              stroke={`url(#${gid}-${i})`}
              strokeWidth={6}
              strokeLinecap="round"
            />
          ))}
          {e.endSlot == null && (
            <line
              x1={x(furthest)}
              x2={D - 4}
              y1={Y}
              y2={Y}
              stroke={UNRESOLVED}
              strokeWidth={6}
              strokeDasharray="2 12"
              strokeLinecap="round"
            />
          )}
          {e.middles.map((c) => (
            <circle
              key={`m${c.slotIdx}.${c.stackIdx}`}
              cx={x(c.slotIdx)}
              cy={Y}
              r={6.5}
              fill={temp(c)}
            />
          ))}
          {e.startCell && (
            <circle
              cx={x(e.startCell.slotIdx)}
              cy={Y}
              r={9.5}
              fill="none"
              stroke={temp(e.startCell)}
              strokeWidth={4}
            />
          )}
          {e.endCell ? (
            <circle cx={x(e.endCell.slotIdx)} cy={Y} r={11.5} fill={temp(e.endCell)} />
          ) : (
            <circle cx={D - 9} cy={Y} r={9.5} fill={UNRESOLVED} />
          )}
        </>
      )}
      {row.cells.map((c) => {
        const hot = props.hovered === c;
        const ring =
          row.arcNotes[String(c.slotIdx)]?.color ??
          (c.roleColor !== NEUTRAL_ROLE ? c.roleColor : SELECTED);
        return (
          <g key={`h${c.slotIdx}.${c.stackIdx}`}>
            {hot && (
              <circle cx={x(c.slotIdx)} cy={Y} r={20} fill="#fff" stroke={ring} strokeWidth={3} />
            )}
            {hot && (
              <image href="/icons/book.png" x={x(c.slotIdx) - 9} y={Y - 9} width={18} height={18} />
            )}
            <circle
              data-timeframe-hit={c.slotIdx}
              cx={x(c.slotIdx)}
              cy={Y}
              r={14}
              fill="transparent"
              style={{ cursor: "pointer" }}
              onClick={() => props.onOpenBeat(c.slotIdx, c.stackIdx)}
              onMouseEnter={(ev) => {
                const r = (ev.currentTarget as SVGCircleElement).getBoundingClientRect();
                const note = row.arcNotes[String(c.slotIdx)];
                props.onHover(
                  {
                    rect: { left: r.left, top: r.top, bottom: r.bottom },
                    slot: c.slotIdx,
                    role: roleOf(row, c),
                    roleColor: c.roleColor,
                    temp: note?.color ?? null,
                    title: props.slotTitles[c.slotIdx] ?? null,
                    thread: row.name,
                    note: note?.note ?? "",
                  },
                  c,
                );
              }}
              onMouseLeave={() => props.onHover(null, null)}
            />
          </g>
        );
      })}
    </svg>
  );
}

export function TimeframesView(p: TimeframesViewProps) {
  const box = useRef<HTMLDivElement>(null);
  const f = scenePitch(useWidth(box), p.n);
  const D = Math.max(p.n * f, f);
  const [hover, setHover] = useState<{ h: ArcHover; c: ArcCell } | null>(null);
  return (
    <div ref={box}>
      <div
        style={{ display: "flex", gap: 16, alignItems: "center", fontSize: 12, marginBottom: 8 }}
      >
        <Legend
          draw={<circle cx={9} cy={9} r={6} fill="none" stroke={NO_TEMP} strokeWidth={3} />}
          text="setup"
        />
        <Legend draw={<circle cx={9} cy={9} r={4} fill={NO_TEMP} />} text="appearance" />
        <Legend draw={<circle cx={9} cy={9} r={8} fill={NO_TEMP} />} text="pay-off" />
        <Legend
          draw={
            <line
              x1={1}
              x2={17}
              y1={9}
              y2={9}
              stroke={UNRESOLVED}
              strokeWidth={4}
              strokeDasharray="2 4"
            />
          }
          text="unresolved"
        />
      </div>
      <div style={{ marginLeft: LABEL_W }}>
        <ActHeader segments={p.segments} at={(i) => i * f} />
      </div>
      {p.rows.map((row) => (
        <LazyMount key={`${row.kind}-${row.id}`} minHeight={60}>
          <div style={{ display: "flex", alignItems: "center", minHeight: 60 }}>
            <ArcLabel row={row} />
            <ThreadLine
              row={row}
              f={f}
              D={D}
              segments={p.segments}
              slotTitles={p.slotTitles}
              onOpenBeat={p.onOpenBeat}
              hovered={hover && row.cells.includes(hover.c) ? hover.c : null}
              onHover={(h, c) => setHover(h && c ? { h, c } : null)}
            />
          </div>
        </LazyMount>
      ))}
      {hover && <ArcHoverCard h={hover.h} />}
    </div>
  );
}

function Legend({ draw, text }: { draw: React.ReactNode; text: string }) {
  return (
    <span style={{ display: "inline-flex", gap: 4, alignItems: "center" }}>
      <svg width={18} height={18} aria-hidden>
        {draw}
      </svg>
      {text}
    </span>
  );
}
