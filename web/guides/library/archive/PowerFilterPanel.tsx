"use client";
// The Index's power filters: minimum Suspense, Empathy and Logic, and the Speed and Demand chips.
import { useState, type CSSProperties } from "react";
import { anyPower, NO_POWER, type PowerFilters } from "../model/archiveQuery";

const ROWS = [
  { key: "minSuspense", label: "Suspense", color: "#f59e0b" },
  { key: "minEmpathy", label: "Empathy", color: "#f43f5e" },
  { key: "minLogic", label: "Logic", color: "#38bdf8" },
] as const;
const CHIPS = [
  {
    key: "pacingDelta",
    label: "Speed",
    values: [
      ["Acceleration", "▲ Acceleration"],
      ["Static", "— Static"],
      ["Deceleration", "▼ Deceleration"],
    ],
  },
  {
    key: "cognitiveLoad",
    label: "Demand",
    values: [
      ["Low", "Low"],
      ["Medium", "Medium"],
      ["High", "High"],
    ],
  },
] as const;

/** A Speed or Demand chip: the chosen one filled in the library's accent, not only pressed. */
export const chipStyle = (on: boolean): CSSProperties => ({
  border: `1px solid ${on ? "#365690" : "rgba(100,116,139,0.45)"}`,
  borderRadius: 7,
  padding: "2px 8px",
  cursor: "pointer",
  background: on ? "#365690" : "transparent",
  color: on ? "#fff" : "inherit",
  fontWeight: on ? 700 : 400,
});

export function PowerFilterPanel({
  power,
  onPower,
}: {
  power: PowerFilters;
  onPower: (p: PowerFilters) => void;
}) {
  const [open, setOpen] = useState(false);
  const set = (k: keyof PowerFilters, v: number | string | null) =>
    onPower({ ...power, [k]: power[k] === v ? null : v });
  return (
    <div data-power-filters="">
      <button type="button" aria-expanded={open} onClick={() => setOpen(!open)}>
        Power Filters{" "}
        {anyPower(power) && (
          <span data-power-dot="" style={{ color: "#3b82f6" }}>
            ●
          </span>
        )}
      </button>
      {open && (
        <div style={{ padding: 8, display: "grid", gap: 6 }}>
          {ROWS.map((r) => (
            <div
              key={r.key}
              role="group"
              aria-label={r.label}
              style={{ display: "flex", gap: 4, alignItems: "center" }}
            >
              <span style={{ width: 70, color: r.color }}>{r.label}</span>
              {[1, 2, 3, 4, 5].map((n) => {
                const on = (power[r.key] ?? 0) >= n;
                return (
                  <button
                    key={n}
                    type="button"
                    aria-label={`${r.label} at least ${n}`}
                    aria-pressed={power[r.key] === n}
                    onClick={() => set(r.key, n)}
                    style={{
                      width: 16,
                      height: 16,
                      borderRadius: 8,
                      border: `1px solid ${r.color}`,
                      background: on ? r.color : "transparent",
                      padding: 0,
                      cursor: "pointer",
                    }}
                  />
                );
              })}
              {power[r.key] !== null && <span>≥ {power[r.key]}</span>}
            </div>
          ))}
          {CHIPS.map((c) => (
            <div
              key={c.key}
              role="group"
              aria-label={c.label}
              style={{ display: "flex", gap: 4, alignItems: "center" }}
            >
              <span style={{ width: 70 }}>{c.label}</span>
              <button
                type="button"
                aria-pressed={power[c.key] === null}
                onClick={() => onPower({ ...power, [c.key]: null })}
                style={chipStyle(power[c.key] === null)}
              >
                All
              </button>
              {c.values.map(([v, label]) => (
                <button
                  key={v}
                  type="button"
                  aria-pressed={power[c.key] === v}
                  onClick={() => set(c.key, v)}
                  style={chipStyle(power[c.key] === v)}
                >
                  {label}
                </button>
              ))}
            </div>
          ))}
          {anyPower(power) && (
            <button type="button" onClick={() => onPower(NO_POWER)}>
              Clear power filters
            </button>
          )}
        </div>
      )}
    </div>
  );
}
