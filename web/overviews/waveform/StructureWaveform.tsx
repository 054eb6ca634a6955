"use client";
// Speed, Demand and Tension of the board's columns as three smooth lines, with optional
// pressure and sense lines, the guide curve and faint lines of the other tracks.
import type { Card } from "@/cards/model";
import { REPORT_SENSES } from "@/reports/model/senses";
import {
  CHART_H,
  CARD_MID,
  COL,
  DEFAULT_WAVE_VISIBILITY,
  type WaveVisibility,
  columnX,
  pressureY,
  scalePoint,
  senseY,
  smoothWavePath,
  speedLaneY,
  demandLaneY,
  tensionLaneY,
  type Pt,
  type SenseName,
  type WaveLine,
} from "./waveModel";

export interface WaveTrack {
  slotIndices: number[];
}

export interface StructureWaveformProps {
  slots: readonly (Card | null)[];
  sourceSlots?: readonly (Card | null)[];
  waveVis?: WaveVisibility;
  guideCurve?: readonly (number | null)[] | null;
  trackGroups?: readonly WaveTrack[];
  activeTrackIdx?: number | null;
  trackInlineOffsets?: readonly (readonly number[])[];
  markerXOffsets?: readonly number[];
  pressureData?: readonly (number | null)[] | null;
  senseData?: Partial<Record<SenseName, readonly (number | null)[]>> | null;
}

const LINES: {
  key: WaveLine;
  vis: "S" | "W" | "T";
  line: string;
  dot: string;
  width: number;
  r: number;
}[] = [
  { key: "S", vis: "S", line: "rgba(14,165,233,0.75)", dot: "#0ea5e9", width: 3, r: 4.5 },
  { key: "W", vis: "W", line: "rgba(245,158,11,0.65)", dot: "#f59e0b", width: 2.5, r: 3.5 },
  { key: "T", vis: "T", line: "rgba(239,68,68,0.65)", dot: "#ef4444", width: 2.5, r: 3.5 },
];

const otherY: Record<WaveLine, (c: Card) => number> = {
  S: (c) => speedLaneY(c.pacingDelta) - 3,
  W: (c) => demandLaneY(c.cognitiveLoad),
  T: (c) => tensionLaneY(c.powerSuspense) + 3,
};

export function StructureWaveform(p: StructureWaveformProps) {
  const vis = p.waveVis ?? DEFAULT_WAVE_VISIBILITY;
  const c = p.slots.length;
  const X = (i: number) => columnX(i, p.markerXOffsets, c);
  const width = c ? X(c - 1) + COL : 0;
  const cx = (i: number) => X(i) + CARD_MID;
  const source = p.sourceSlots ?? p.slots;

  const scale = (line: WaveLine) => p.slots.map((card, i) => scalePoint(line, card, cx(i)));
  const filled = (pts: { x: number; y: number; filled: boolean }[]) => pts.filter((q) => q.filled);
  const speed = scale("S");
  const speedPath = smoothWavePath(filled(speed));
  const speedFilled = filled(speed);

  const guide =
    p.guideCurve && p.guideCurve.length
      ? smoothWavePath(
          p.guideCurve
            .slice(0, c)
            .map((g, i) => (g == null ? null : { x: cx(i), y: 16 + 80 * g }))
            .filter((q): q is Pt => !!q),
        )
      : "";

  const others = (p.trackGroups ?? []).flatMap((t, ti) => {
    if (ti === p.activeTrackIdx) return [];
    const offs = p.trackInlineOffsets?.[ti] ?? [];
    const placed = t.slotIndices.map((s, local) => ({ s, local })).filter(({ s }) => !!source[s]);
    if (placed.length < 2) return [];
    return LINES.filter((l) => vis[l.vis]).map((l) => ({
      key: `${ti}-${l.key}`,
      d: smoothWavePath(
        placed.map(({ s, local }) => ({
          x: (local + (offs[local] ?? 0)) * COL + CARD_MID,
          y: otherY[l.key](source[s]!),
        })),
      ),
      width: l.key === "S" ? 1.5 : 1,
    }));
  });

  return (
    <svg width={width} height={CHART_H} data-structure-waveform="" style={{ display: "block" }}>
      {p.slots.map((card, i) => (
        <rect
          key={`lens${i}`}
          x={X(i)}
          y={0}
          width={COL}
          height={4}
          fill={card?.lensColor ?? "transparent"}
          opacity={0.5}
        />
      ))}
      <rect x={0} y={4} width={width} height={52} fill="rgba(100,116,139,0.05)" />
      <rect x={0} y={56} width={width} height={84} fill="rgba(100,116,139,0.025)" />
      {p.slots.map((_, i) => (
        <line
          key={`edge${i}`}
          x1={X(i)}
          x2={X(i)}
          y1={0}
          y2={CHART_H}
          stroke="rgba(100,116,139,0.12)"
        />
      ))}
      <line
        x1={0}
        x2={width}
        y1={56}
        y2={56}
        stroke="rgba(100,116,139,0.3)"
        strokeDasharray="4 4"
      />
      <text x={6} y={25} fontSize={9} fill="rgba(100,116,139,0.8)">
        HIGH
      </text>
      <text x={6} y={93} fontSize={9} fill="rgba(100,116,139,0.8)">
        LOW
      </text>
      {others.map((o) => (
        <path
          key={o.key}
          d={o.d}
          fill="none"
          stroke="rgba(255,255,255,0.9)"
          strokeOpacity={0.22}
          strokeWidth={o.width}
          strokeDasharray="4 3"
        />
      ))}
      {guide && (
        <path
          d={guide}
          fill="none"
          stroke="rgba(255,255,255,0.45)"
          strokeWidth={2}
          strokeDasharray="5 4"
          data-guide-curve=""
        />
      )}
      {vis.S && speedFilled.length >= 2 && (
        <path
          d={`${speedPath} L ${speedFilled[speedFilled.length - 1].x} ${CHART_H} L ${speedFilled[0].x} ${CHART_H} Z`}
          fill="rgba(14,165,233,0.04)"
        />
      )}
      {LINES.map((l) =>
        vis[l.vis] ? (
          <path
            key={`line${l.key}`}
            data-wave={l.key}
            d={smoothWavePath(filled(scale(l.key)))}
            fill="none"
            stroke={l.line}
            strokeWidth={l.width}
          />
        ) : null,
      )}
      {vis.P && p.pressureData && (
        <path
          data-wave="P"
          d={smoothWavePath(
            p.slots
              .map((card, i) => ({
                x: cx(i),
                y: pressureY(p.pressureData?.[i]),
                ok: !!card && p.pressureData?.[i] != null,
              }))
              .filter((q) => q.ok),
          )}
          fill="none"
          stroke="rgba(20,184,166,0.70)"
          strokeWidth={2}
          strokeDasharray="5 3"
        />
      )}
      {LINES.map((l) =>
        vis[l.vis]
          ? scale(l.key).map((q, i) =>
              q.filled && q.hasData ? (
                <circle
                  key={`dot${l.key}${i}`}
                  cx={q.x}
                  cy={q.y}
                  r={l.r}
                  fill={l.dot}
                  stroke="#fff"
                  strokeWidth={1}
                />
              ) : l.key === "S" ? (
                <circle
                  key={`dot${l.key}${i}`}
                  cx={q.x}
                  cy={53}
                  r={2.5}
                  fill="#94a3b8"
                  stroke="#fff"
                  strokeWidth={1}
                />
              ) : null,
            )
          : null,
      )}
      {vis.P &&
        p.pressureData &&
        p.slots.map((card, i) => {
          const v = p.pressureData?.[i];
          return card && v != null && v > 0 ? (
            <circle
              key={`p${i}`}
              cx={cx(i)}
              cy={pressureY(v)}
              r={3}
              fill="#14b8a6"
              stroke="#fff"
              strokeWidth={1}
            />
          ) : null;
        })}
      {p.senseData &&
        REPORT_SENSES.map(({ key, color }) => {
          if (!vis[key]) return null;
          const values = p.senseData?.[key];
          const pts = p.slots
            .map((card, i) => ({
              x: cx(i),
              y: senseY(key, values?.[i]),
              ok: !!card && values?.[i] != null,
            }))
            .filter((q) => q.ok);
          return (
            <g key={key} data-wave={key}>
              <path
                d={smoothWavePath(pts)}
                fill="none"
                stroke={color}
                strokeWidth={1.5}
                strokeDasharray="3 2"
              />
              {pts.map((q, i) => (
                <circle
                  key={i}
                  cx={q.x}
                  cy={q.y}
                  r={2.5}
                  fill={color}
                  stroke="#fff"
                  strokeWidth={1}
                />
              ))}
            </g>
          );
        })}
    </svg>
  );
}
