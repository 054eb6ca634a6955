"use client";
// The scene select of the thread panels: filled slots in bold, their stacked cards in grey.
import { parseSceneKey, sceneKey, sceneOptions, type SceneSource } from "./model/scenePicker";
import { darkSelect } from "./threadFields";

export interface ScenePickerProps extends SceneSource {
  value: number | null;
  stackValue?: number | null;
  onChange: (slot: number | null, stack: number | null) => void;
  placeholder?: string;
  excludeKeys?: readonly string[];
  light?: boolean;
  label?: string;
}

export function ScenePicker(p: ScenePickerProps) {
  const stackValue = p.stackValue ?? null;
  const options = sceneOptions(p, p.value, stackValue, p.excludeKeys);
  return (
    <select
      aria-label={p.label}
      value={p.value == null ? "" : sceneKey(p.value, stackValue)}
      onMouseDown={(e) => e.stopPropagation()}
      onChange={(e) => {
        const { slot, stack } = parseSceneKey(e.target.value);
        p.onChange(slot, stack);
      }}
      style={{
        flex: 1,
        minWidth: 0,
        fontSize: 12,
        padding: "3px 4px",
        borderRadius: 4,
        background: p.light ? "#fff" : "#1e293b",
        color: p.light ? "#1e293b" : "#e2e8f0",
        border: `1px solid ${p.light ? "#cbd5e1" : "#334155"}`,
        ...(p.light ? null : darkSelect),
      }}
    >
      <option value="">{p.placeholder ?? "—"}</option>
      {options.map((o) => (
        <option
          key={o.key}
          value={o.key}
          style={o.stacked ? { color: "#94a3b8" } : { fontWeight: 600 }}
        >
          {o.label}
        </option>
      ))}
    </select>
  );
}
