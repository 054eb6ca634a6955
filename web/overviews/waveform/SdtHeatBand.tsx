"use client";
// Speed, Demand and Tension of the board's slots as three rows of cells, with the act markers.
import { demandStep, speedStep, tensionStep, type Card } from "@/cards/model";
import { CELL_W, COL, defaultActLabels, heatFill } from "./waveModel";

export interface SdtHeatBandProps {
  slots: readonly (Card | null)[];
  actMarkers?: readonly number[];
  actLabels?: readonly (string | null)[] | null;
}

const ROWS: [string, string, (c: Card | null) => number][] = [
  ["S", "14,165,233", (c) => speedStep(c?.pacingDelta)],
  ["D", "245,158,11", (c) => demandStep(c?.cognitiveLoad)],
  ["T", "239,68,68", (c) => tensionStep(c?.powerSuspense)],
];

export function SdtHeatBand({ slots, actMarkers = [], actLabels }: SdtHeatBandProps) {
  const n = slots.length;
  const width = COL * n;
  const markers = actMarkers.filter((m) => m > 0 && m < n);
  const height = 56 + (markers.length ? 16 : 0);
  const bounds = [0, ...markers, n];
  const names = defaultActLabels(bounds.length - 1, actLabels);
  return (
    <svg width={width} height={height} data-heat-band="" style={{ display: "block" }}>
      {slots.map((_, i) => (
        <line
          key={`e${i}`}
          x1={COL * i}
          x2={COL * i}
          y1={0}
          y2={56}
          stroke="rgba(100,116,139,0.12)"
        />
      ))}
      {ROWS.map(([letter, rgb, step], r) => (
        <g key={letter}>
          {slots.map((c, i) => (
            <rect
              key={i}
              x={COL * i + 1}
              y={2 + 18 * r}
              width={CELL_W}
              height={14}
              rx={3}
              fill={heatFill(rgb, c, step(c))}
            />
          ))}
          <text x={4} y={13 + 18 * r} fontSize={10} fontWeight={700} fill={`rgb(${rgb})`}>
            {letter}
          </text>
        </g>
      ))}
      {markers.map((m) => (
        <line
          key={`m${m}`}
          x1={COL * m}
          x2={COL * m}
          y1={0}
          y2={height}
          stroke="rgba(91,106,191,0.55)"
          strokeDasharray="3 3"
        />
      ))}
      {markers.length > 0 &&
        names.map((name, i) => (
          <text
            key={`a${i}`}
            x={(COL * (bounds[i] + bounds[i + 1])) / 2}
            y={68}
            fontSize={10}
            textAnchor="middle"
            fill="rgba(100,116,139,0.9)"
          >
            {name}
          </text>
        ))}
    </svg>
  );
}
