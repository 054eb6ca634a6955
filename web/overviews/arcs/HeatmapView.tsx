"use client";
// Heatmap: one cell per scene and thread, filled with the temperature of the thread's arc note.
import { useRef, useState } from "react";
import { ARC_TEMP_COLORS } from "@/writer/format";
import { ActHeader, ArcLabel, LABEL_W, LazyMount, useWidth } from "./arcParts";
import { heatCells, type ActSegment, type ArcRow } from "./arcRows";
import { ArcHoverCard, type ArcHover } from "./ArcHoverCard";

export const heatCellWidth = (W: number, n: number) =>
  n > 0 ? Math.max(14, (W - LABEL_W - 32 - 3 * n) / n) : 14;

export interface HeatmapViewProps {
  rows: ArcRow[];
  n: number;
  slotTitles: readonly (string | null)[];
  actMarkers: readonly number[];
  segments: ActSegment[];
  onOpenBeat: (slot: number, stack: number | null) => void;
  onShowMatrix: () => void;
}

export function HeatmapView(p: HeatmapViewProps) {
  const box = useRef<HTMLDivElement>(null);
  const w = heatCellWidth(useWidth(box), p.n);
  const [hover, setHover] = useState<ArcHover | null>(null);
  const markers = new Set(p.actMarkers);
  const cold = [...ARC_TEMP_COLORS].reverse();
  return (
    <div ref={box}>
      <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 12, marginBottom: 6 }}>
        <span>cold</span>
        {cold.map((c) => (
          <span key={c} style={{ width: 14, height: 14, borderRadius: 3, background: c }} />
        ))}
        <span>hot</span>
        <span
          style={{
            width: 14,
            height: 14,
            borderRadius: 3,
            background: "rgba(238,240,248,0.16)",
            marginLeft: 12,
          }}
        />
        <span>active, no temperature set</span>
      </div>
      <div style={{ fontSize: 12, opacity: 0.8, marginBottom: 8 }}>
        Set a beat&apos;s temperature from its note card on the{" "}
        <button
          type="button"
          onClick={p.onShowMatrix}
          style={{
            border: "none",
            background: "none",
            color: "#8fb8e6",
            padding: 0,
            cursor: "pointer",
            textDecoration: "underline",
          }}
        >
          Matrix
        </button>{" "}
        view.
      </div>
      <div style={{ marginLeft: LABEL_W }}>
        <ActHeader segments={p.segments} at={(i) => i * (w + 3)} />
      </div>
      {p.rows.map((row) => {
        const cells = heatCells(row);
        return (
          <LazyMount key={`${row.kind}-${row.id}`} minHeight={46}>
            <div
              style={{ display: "flex", alignItems: "center", minHeight: 46 }}
              data-heat-row={row.id}
            >
              <ArcLabel row={row} />
              <div style={{ display: "flex", gap: 3 }}>
                {Array.from({ length: p.n }, (_, i) => {
                  const c = cells.get(i);
                  const edge = markers.has(i)
                    ? { borderLeft: "1px solid rgba(238,240,248,0.4)" }
                    : {};
                  if (!c)
                    return (
                      <span
                        key={i}
                        style={{
                          width: w,
                          height: 22,
                          flex: "none",
                          borderRadius: 3,
                          background: "rgba(238,240,248,0.03)",
                          boxSizing: "border-box",
                          ...edge,
                        }}
                      />
                    );
                  return (
                    <button
                      key={i}
                      type="button"
                      data-heat-cell={i}
                      aria-label={`Scene ${i + 1}`}
                      onClick={() => p.onOpenBeat(c.slotIdx, c.stackIdx)}
                      onMouseEnter={(e) => {
                        const r = e.currentTarget.getBoundingClientRect();
                        setHover({
                          rect: { left: r.left, top: r.top, bottom: r.bottom },
                          slot: i,
                          role: c.role,
                          roleColor: c.roleColor,
                          temp: c.color,
                          title: p.slotTitles[i] ?? null,
                          thread: row.name,
                          note: c.note,
                        });
                      }}
                      onMouseLeave={() => setHover(null)}
                      style={{
                        width: w,
                        height: 22,
                        flex: "none",
                        padding: 0,
                        border: "none",
                        borderRadius: 3,
                        cursor: "pointer",
                        background: c.color ?? "rgba(238,240,248,0.16)",
                        boxSizing: "border-box",
                        ...edge,
                      }}
                    />
                  );
                })}
              </div>
            </div>
          </LazyMount>
        );
      })}
      {hover && <ArcHoverCard h={hover} />}
    </div>
  );
}
