"use client";
// The waveform panel under the planner toolbar: the chart (or the heat band) following the
// board's scroll, the wave and sense toggles, the pacing summary, the track navigator and the
// Live Reporting pill.
import { useEffect, useRef, type ReactNode } from "react";
import type { Card } from "@/cards/model";
import type { PacingCounts } from "@/reports/storyAlerts";
import { LiveReporting, type LiveReportingProps } from "./LiveReporting";
import { SdtHeatBand } from "./SdtHeatBand";
import { StructureWaveform, type StructureWaveformProps } from "./StructureWaveform";
import { SENSES, allSenses, toggledWave, type WaveKey, type WaveVisibility } from "./waveModel";

export interface TrackNav {
  /** The chosen track's title, or null for "All Tracks". */
  title: string | null;
  allTracks: boolean;
  onPrev: () => void;
  onNext: () => void;
}

export interface WaveformPanelProps {
  wave: StructureWaveformProps;
  heatSlots: readonly (Card | null)[];
  actMarkers: readonly number[];
  actLabels: readonly (string | null)[] | null;
  /** Follows the board: subscribes to its horizontal scroll. */
  subscribeScroll: (l: (left: number) => void) => () => void;
  scrollLeft: () => number;
  heatBandOn: boolean;
  onHeatBand: (on: boolean) => void;
  waveVis: WaveVisibility;
  onWaveVis: (v: WaveVisibility) => void;
  pacing: PacingCounts;
  undoDepth: number;
  tracks: TrackNav | null;
  reporting: LiveReportingProps | null;
  /** The sprint clock and the goal fireworks over the chart. */
  overlay?: ReactNode;
}

const pill = (on: boolean) => ({
  fontSize: 11,
  borderRadius: 999,
  padding: "2px 8px",
  cursor: "pointer",
  border: "1px solid rgba(100,116,139,0.35)",
  background: "transparent",
  color: "inherit",
  opacity: on ? 1 : 0.45,
});

const WAVES: [WaveKey, string][] = [
  ["S", "Speed"],
  ["W", "Demand"],
  ["T", "Tension"],
];
const LETTER: Record<string, string> = { S: "S", W: "D", T: "T" };

export function WaveformPanel(p: WaveformPanelProps) {
  const inner = useRef<HTMLDivElement>(null);
  const { subscribeScroll, scrollLeft } = p;
  // Moved directly, so a scroll does not draw the page again.
  useEffect(() => {
    const move = (left: number) => {
      if (inner.current) inner.current.style.transform = `translateX(${-left}px)`;
    };
    move(scrollLeft());
    return subscribeScroll(move);
  }, [subscribeScroll, scrollLeft]);
  const vis = p.waveVis;
  const press = (k: WaveKey) => {
    if (p.heatBandOn) {
      p.onHeatBand(false);
      p.onWaveVis({ ...vis, [k]: true });
    } else p.onWaveVis(toggledWave(vis, k));
  };
  const c = p.pacing;
  return (
    <div
      data-tour="waveform-chart"
      data-waveform-panel=""
      style={{ padding: "6px 12px", position: "relative" }}
    >
      <div style={{ overflow: "hidden", position: "relative" }}>
        <div ref={inner} style={{ width: "max-content", willChange: "transform" }}>
          {p.heatBandOn ? (
            <SdtHeatBand slots={p.heatSlots} actMarkers={p.actMarkers} actLabels={p.actLabels} />
          ) : (
            <StructureWaveform {...p.wave} waveVis={vis} />
          )}
        </div>
        {p.overlay}
      </div>
      <div
        style={{ display: "flex", flexWrap: "wrap", alignItems: "center", gap: 6, marginTop: 4 }}
      >
        {WAVES.map(([k, label]) => (
          <button
            key={k}
            type="button"
            aria-pressed={vis[k] && !p.heatBandOn}
            title={`${vis[k] ? "Hide" : "Show"} ${label} wave`}
            onClick={() => press(k)}
            style={pill(vis[k] && !p.heatBandOn)}
          >
            {LETTER[k]} · {label}
          </button>
        ))}
        <button
          type="button"
          aria-pressed={p.heatBandOn}
          title={p.heatBandOn ? "Hide category heatmap" : "Show category heatmap"}
          onClick={() => p.onHeatBand(!p.heatBandOn)}
          style={pill(p.heatBandOn)}
        >
          H · Heatmap
        </button>
        {SENSES.map(([k, icon, name]) => (
          <button
            key={k}
            type="button"
            title={name}
            aria-pressed={vis[k]}
            onClick={() => p.onWaveVis(toggledWave(vis, k))}
            style={pill(vis[k])}
          >
            {icon}
          </button>
        ))}
        <button
          type="button"
          title="Show all senses"
          onClick={() => p.onWaveVis(allSenses(vis, true))}
          style={pill(true)}
        >
          All
        </button>
        <button
          type="button"
          title="Hide all senses"
          onClick={() => p.onWaveVis(allSenses(vis, false))}
          style={pill(true)}
        >
          None
        </button>
        {c.total > 0 && (
          <span
            data-pacing-summary=""
            style={{ display: "inline-flex", gap: 8, fontSize: 11, marginLeft: 8 }}
          >
            <span style={{ color: "#16a34a" }}>▲ {c.acc}</span>
            <span style={{ color: "#d97706" }}>— {c.sta}</span>
            <span style={{ color: "#0ea5e9" }}>▼ {c.dec}</span>
            <span>
              {c.total.toLocaleString()} {c.total === 1 ? "scene" : "scenes"}
            </span>
            {p.undoDepth > 0 && (
              <span style={{ opacity: 0.7 }}>
                Ctrl+Z to undo{p.undoDepth > 1 ? ` (${p.undoDepth})` : ""}
              </span>
            )}
          </span>
        )}
        <span style={{ flex: 1 }} />
        {p.tracks && (
          <span
            data-track-nav=""
            style={{ display: "inline-flex", alignItems: "center", gap: 4, fontSize: 11 }}
          >
            <button
              type="button"
              title="Previous track"
              onClick={p.tracks.onPrev}
              style={pill(true)}
            >
              ‹
            </button>
            <b style={{ letterSpacing: ".06em" }}>
              {p.tracks.allTracks ? "All Tracks" : (p.tracks.title || "Track").toUpperCase()}
            </b>
            <button type="button" title="Next track" onClick={p.tracks.onNext} style={pill(true)}>
              ›
            </button>
          </span>
        )}
        {p.reporting && <LiveReporting {...p.reporting} />}
      </div>
    </div>
  );
}
