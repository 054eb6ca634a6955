"use client";
// Debt (open promises per scene) and Load (threads live per scene), each with three tiles, a
// chart to hover and click, and what the figures suggest.
import { useState, type ReactNode, type MouseEvent } from "react";
import { ActHeader, UNRESOLVED, plural } from "./arcParts";
import type { ActSegment, ArcRow } from "./arcRows";
import { debtStats, loadStats } from "./arcStats";

export interface StatViewProps {
  rows: ArcRow[];
  n: number;
  slotTitles: readonly (string | null)[];
  actMarkers: readonly number[];
  segments: ActSegment[];
  onOpenBeat: (slot: number, stack: number | null) => void;
}

const f2 = (v: number) => v.toFixed(2);

function Tile({
  label,
  value,
  sub,
  color,
}: {
  label: string;
  value: string;
  sub: string;
  color?: string;
}) {
  return (
    <div
      style={{ flex: 1, background: "#353640", borderRadius: 10, padding: "10px 14px" }}
      data-tile={label}
    >
      <div
        style={{ fontSize: 11, opacity: 0.7, textTransform: "uppercase", letterSpacing: ".06em" }}
      >
        {label}
      </div>
      <div style={{ fontSize: 26, fontWeight: 700, color }}>{value}</div>
      <div style={{ fontSize: 12, opacity: 0.75 }}>{sub}</div>
    </div>
  );
}

/** The hovered scene of a chart, none on a board without scenes. */
function useSceneHover(n: number) {
  const [at, setAt] = useState<number | null>(null);
  const onMove = (e: MouseEvent<HTMLElement>) => {
    if (n <= 0) return;
    const r = e.currentTarget.getBoundingClientRect();
    const i = Math.floor(((e.clientX - r.left) / r.width) * n);
    setAt(Math.max(0, Math.min(n - 1, i)));
  };
  return { at: n > 0 ? at : null, onMove, onLeave: () => setAt(null) };
}

function Chart(props: {
  p: StatViewProps;
  height: number;
  tip: (i: number) => string;
  children: (hovered: number | null) => ReactNode;
}) {
  const { p } = props;
  const N = Math.max(p.n, 1);
  const hover = useSceneHover(p.n);
  const title = hover.at != null ? p.slotTitles[hover.at] : null;
  return (
    <>
      <ActHeader segments={p.segments} at={(i) => (i / N) * 100} unit="%" />
      <div
        data-stat-chart=""
        style={{
          position: "relative",
          height: props.height,
          cursor: p.n > 0 ? "pointer" : "default",
        }}
        onMouseMove={hover.onMove}
        onMouseLeave={hover.onLeave}
        onClick={() => hover.at != null && p.onOpenBeat(hover.at, null)}
      >
        <svg
          viewBox={`0 0 ${N} 100`}
          preserveAspectRatio="none"
          width="100%"
          height={props.height}
          style={{ display: "block" }}
        >
          {[25, 50, 75].map((y) => (
            <line
              key={y}
              x1={0}
              x2={N}
              y1={y}
              y2={y}
              stroke="rgba(238,240,248,0.08)"
              vectorEffect="non-scaling-stroke"
            />
          ))}
          {p.actMarkers
            .filter((m) => m > 0 && m < p.n)
            .map((m) => (
              <line
                key={m}
                x1={m}
                x2={m}
                y1={0}
                y2={100}
                stroke="rgba(238,240,248,0.18)"
                vectorEffect="non-scaling-stroke"
              />
            ))}
          {props.children(hover.at)}
          {hover.at != null && (
            <line
              x1={hover.at + 0.5}
              x2={hover.at + 0.5}
              y1={0}
              y2={100}
              stroke="#eef0f8"
              strokeOpacity={0.5}
              vectorEffect="non-scaling-stroke"
            />
          )}
        </svg>
        {hover.at != null && (
          <div
            data-stat-tip=""
            style={{
              position: "absolute",
              top: 4,
              left: `${((hover.at + 0.5) / N) * 100}%`,
              transform: "translateX(-50%)",
              background: "#1f2128",
              borderRadius: 6,
              padding: "4px 8px",
              fontSize: 11,
              pointerEvents: "none",
              whiteSpace: "nowrap",
            }}
          >
            <b>
              SCENE {hover.at + 1}
              {title ? ` · ${title}` : ""}
            </b>
            <div>{props.tip(hover.at)}</div>
          </div>
        )}
      </div>
    </>
  );
}

const section = (title: string, note: string | null, body: ReactNode) => (
  <section style={{ marginTop: 18 }}>
    <div style={{ display: "flex", gap: 10, alignItems: "baseline", marginBottom: 6 }}>
      <h3 style={{ margin: 0, fontSize: 14 }}>{title}</h3>
      {note && <span style={{ fontSize: 12, opacity: 0.65 }}>{note}</span>}
    </div>
    {body}
  </section>
);

export function DebtView(p: StatViewProps) {
  const d = debtStats(p.rows, p.n);
  const M = Math.max(1, d.peak);
  const pts = d.open
    .slice(0, Math.max(p.n, 1))
    .map((v, i) => `${f2(i + 0.5)},${f2(100 - (v / M) * 90)}`);
  const line = `M ${pts.join(" L ")}`;
  const area = `${line} L ${f2(Math.max(p.n, 1) - 0.5)},100 L 0.50,100 Z`;
  return (
    <div data-view="debt">
      <div style={{ display: "flex", gap: 12 }}>
        <Tile
          label="Open at the end"
          value={d.endDebt.toLocaleString()}
          sub={d.endDebt === 0 ? "everything resolves" : "loops still owed"}
          color={d.endDebt > 0 ? UNRESOLVED : undefined}
        />
        <Tile
          label="Peak open loops"
          value={d.peak.toLocaleString()}
          sub={`scene ${d.peakAt + 1}`}
        />
        <Tile
          label="Dropped threads"
          value={d.dropped.toLocaleString()}
          sub={d.dropped === 0 ? "none abandoned" : "raised, then dropped"}
        />
      </div>
      {section(
        "Open promises across the book",
        "taller = more unresolved",
        <Chart p={p} height={190} tip={(i) => plural(d.open[i], "open loop", "open loops")}>
          {() => (
            <>
              <path d={area} fill={UNRESOLVED} fillOpacity={0.16} />
              <path
                d={line}
                fill="none"
                stroke={UNRESOLVED}
                strokeWidth={2.5}
                vectorEffect="non-scaling-stroke"
              />
            </>
          )}
        </Chart>,
      )}
      <div style={{ fontSize: 12, opacity: 0.7, marginTop: 6 }}>
        The line falls each time a thread pays off. A high tail means promises left unresolved at
        the end.
      </div>
      {section(
        "Owed to the reader",
        d.danglers.length ? `${d.danglers.length.toLocaleString()} unresolved` : null,
        d.danglers.length ? (
          <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
            {d.danglers.map(({ row, startSlot, dropped }) => (
              <button
                key={`${row.kind}-${row.id}`}
                type="button"
                data-dangler={row.id}
                onClick={() => p.onOpenBeat(startSlot, null)}
                style={{
                  display: "flex",
                  alignItems: "center",
                  gap: 10,
                  textAlign: "left",
                  background: "#353640",
                  border: "none",
                  borderRadius: 8,
                  color: "inherit",
                  padding: "6px 10px",
                  cursor: "pointer",
                }}
              >
                <span
                  style={{
                    width: 8,
                    height: 8,
                    borderRadius: 8,
                    background: dropped ? "#8a90a0" : UNRESOLVED,
                  }}
                />
                <span style={{ flex: 1 }}>
                  <b>{row.name}</b>
                  <span style={{ opacity: 0.7, marginLeft: 8, fontSize: 12 }}>
                    {row.typeLabel} · set scene {startSlot + 1}
                  </span>
                </span>
                <span style={{ fontSize: 11, opacity: 0.8 }}>{dropped ? "dropped" : "unpaid"}</span>
              </button>
            ))}
          </div>
        ) : (
          <div style={{ fontSize: 13, opacity: 0.8 }}>
            Every thread pays off. No dangling promises.
          </div>
        ),
      )}
    </div>
  );
}

const LIVE = "#6ea0d8";
const PAY = "#4dbd86";
const AMBER = "#e0a941";

export function LoadView(p: StatViewProps) {
  const l = loadStats(p.rows, p.n, p.actMarkers);
  const busiestTitle = p.slotTitles[l.busiestAt];
  const bars = Array.from({ length: p.n }, (_, i) => i);
  const h = (v: number) => (v / l.maxLive) * 90;
  const thin = l.thinnest;
  const advice: [string, string, string][] = [
    [
      LIVE,
      `Busiest at scene ${l.busiestAt + 1}.`,
      `${l.busiest} threads are live at once${busiestTitle ? ` in “${busiestTitle}”` : ""}.`,
    ],
  ];
  if (l.finalePayoffs >= 6)
    advice.push([
      AMBER,
      "Finale pile-up.",
      `${l.finalePayoffs} pay-offs land in the last act. Consider seeding a few earlier so the ending breathes.`,
    ]);
  if (thin.len >= 4)
    advice.push([
      UNRESOLVED,
      "Thin stretch.",
      `Scenes ${thin.start + 1}–${thin.end + 1} carry one live thread or fewer — a stretch this quiet can read as a sag.`,
    ]);
  return (
    <div data-view="load">
      <div style={{ display: "flex", gap: 12 }}>
        <Tile
          label="Busiest scene"
          value={l.busiest.toLocaleString()}
          sub={`${l.busiest === 1 ? "thread" : "threads"} · scene ${l.busiestAt + 1}`}
        />
        <Tile
          label="Pay-offs in the final act"
          value={l.finalePayoffs.toLocaleString()}
          sub={l.finalePayoffs >= 5 ? "a lot to land at once" : "landing near the end"}
          color={l.finalePayoffs >= 6 ? AMBER : undefined}
        />
        <Tile
          label="Thinnest stretch"
          value={thin.len >= 2 ? thin.len.toLocaleString() : "—"}
          sub={thin.len >= 2 ? `scenes ${thin.start + 1}–${thin.end + 1}` : "well sustained"}
        />
      </div>
      {section(
        "Threads live per scene",
        "click a scene to open it",
        <>
          <div style={{ display: "flex", gap: 14, fontSize: 12, marginBottom: 4 }}>
            <span style={{ color: LIVE }}>■ threads live</span>
            <span style={{ color: PAY }}>■ pay-offs landing</span>
          </div>
          <Chart
            p={p}
            height={210}
            tip={(i) =>
              `${l.live[i]} live${l.pay[i] ? ` · ${plural(l.pay[i], "pay-off", "pay-offs")}` : ""}`
            }
          >
            {(hovered) =>
              bars.map((i) => (
                <g key={i}>
                  <rect
                    x={i + 0.12}
                    width={0.76}
                    y={100 - h(l.live[i])}
                    height={h(l.live[i])}
                    fill={hovered === i ? "#8fb8e6" : LIVE}
                  />
                  {l.pay[i] > 0 && (
                    <rect
                      x={i + 0.12}
                      width={0.76}
                      y={100 - h(l.pay[i])}
                      height={h(l.pay[i])}
                      fill={PAY}
                    />
                  )}
                </g>
              ))
            }
          </Chart>
        </>,
      )}
      <div style={{ display: "flex", flexDirection: "column", gap: 6, marginTop: 14 }}>
        {advice.map(([color, head, text]) => (
          <div key={head} style={{ display: "flex", gap: 8, alignItems: "baseline", fontSize: 13 }}>
            <span
              style={{ width: 8, height: 8, borderRadius: 8, background: color, flex: "none" }}
            />
            <span>
              <b>{head}</b> {text}
            </span>
          </div>
        ))}
      </div>
    </div>
  );
}
