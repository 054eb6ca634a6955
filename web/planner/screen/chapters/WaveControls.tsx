"use client";
// The wave toggles over the Chapters view: Speed, Demand, Tension, Pressure and the five senses.
import {
  DEFAULT_WAVE_VISIBILITY,
  SENSES,
  allSenses,
  toggledWave,
  type WaveKey,
  type WaveVisibility,
} from "@/overviews/waveform/waveModel";

export { DEFAULT_WAVE_VISIBILITY, allSenses, toggledWave, type WaveKey, type WaveVisibility };

const LINES: [WaveKey, string, string][] = [
  ["S", "S · Speed", "Speed"],
  ["W", "D · Demand", "Demand"],
  ["T", "T · Tension", "Tension"],
  ["P", "P · Pressure", "Pressure"],
];
export function WaveControls({
  vis,
  onChange,
}: {
  vis: WaveVisibility;
  onChange: (v: WaveVisibility) => void;
}) {
  const button = (k: WaveKey, label: string, name: string) => (
    <button
      key={k}
      type="button"
      aria-pressed={vis[k]}
      title={`${vis[k] ? "Hide" : "Show"} ${name} wave`}
      onClick={() => onChange(toggledWave(vis, k))}
      style={{
        fontSize: 11,
        borderRadius: 999,
        padding: "2px 8px",
        cursor: "pointer",
        border: "1px solid rgba(100,116,139,0.35)",
        background: vis[k] ? "rgba(99,102,241,0.15)" : "transparent",
        color: "inherit",
      }}
    >
      {label}
      {k.length > 1 ? ` ${name}` : ""}
    </button>
  );
  return (
    <div
      data-wave-controls=""
      style={{ display: "flex", flexWrap: "wrap", gap: 6, marginBottom: 8 }}
    >
      {LINES.map(([k, l, n]) => button(k, l, n))}
      {SENSES.map(([k, l, n]) => button(k, l, n))}
      <button
        type="button"
        title="Show all senses"
        onClick={() => onChange(allSenses(vis, true))}
        style={{
          fontSize: 11,
          border: "none",
          background: "none",
          cursor: "pointer",
          color: "inherit",
        }}
      >
        All
      </button>
      <button
        type="button"
        title="Hide all senses"
        onClick={() => onChange(allSenses(vis, false))}
        style={{
          fontSize: 11,
          border: "none",
          background: "none",
          cursor: "pointer",
          color: "inherit",
        }}
      >
        None
      </button>
    </div>
  );
}
