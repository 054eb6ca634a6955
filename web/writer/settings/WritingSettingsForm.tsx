"use client";
// The beat writer's typography and behaviour settings. The form keeps no settings of its own: it
// shows the section it is given and hands back a whole new section for every change.
import { useState, type CSSProperties, type ReactNode } from "react";
import { WRITING_FONT_GROUPS, WRITING_FONTS, type WritingSettings } from "@/project/settingsSchema";
import { GAP_TRIGGERS } from "@/writer/format/gaps";
import { ToggleSwitch } from "@/settings/controls/ToggleSwitch";
import {
  clampTyped,
  CUSTOM_ADVICE,
  gapStatus,
  resetWriting,
  writingRange,
  type WritingNumberField,
} from "./writingSettingsModel";

export type WritingFormTone = "dark" | "light";

const TONES = {
  dark: {
    label: "rgba(200,210,230,0.55)",
    text: "rgba(220,225,240,0.90)",
    warning: "#fbbf24",
    field: "rgba(255,255,255,0.06)",
    border: "rgba(255,255,255,0.14)",
    chosen: "rgba(220,225,240,0.90)",
    chosenText: "#111827",
  },
  light: {
    label: "rgba(44,62,80,0.55)",
    text: "#2c3e50",
    warning: "#b45309",
    field: "#fff",
    border: "rgba(44,62,80,0.2)",
    chosen: "#1e293b",
    chosenText: "#fff",
  },
} as const;

type Palette = (typeof TONES)[WritingFormTone];

const FONT_ROWS: {
  label: string;
  font: "bodyFont" | "h1Font" | "h2Font";
  size: WritingNumberField;
}[] = [
  { label: "Body font", font: "bodyFont", size: "bodySize" },
  { label: "H1 font", font: "h1Font", size: "h1Size" },
  { label: "H2 font", font: "h2Font", size: "h2Size" },
];

/** A number field that clamps what was typed when the writer leaves it or presses Enter. */
function NumberField(props: {
  label: string;
  field: WritingNumberField;
  value: number;
  step?: number;
  onCommit: (n: number) => void;
  c: Palette;
}) {
  const [draft, setDraft] = useState<string | null>(null);
  const { min, max } = writingRange(props.field);
  const commit = () => {
    if (draft === null) return;
    props.onCommit(clampTyped(draft, props.field));
    setDraft(null);
  };
  return (
    <input
      type="number"
      aria-label={props.label}
      min={min}
      max={max}
      step={props.step ?? 1}
      value={draft ?? String(props.value)}
      onChange={(e) => setDraft(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => e.key === "Enter" && commit()}
      style={fieldStyle(props.c, 72)}
    />
  );
}

export function WritingSettingsForm({
  settings,
  onChange,
  tone,
}: {
  settings: WritingSettings;
  onChange: (next: WritingSettings) => void;
  tone: WritingFormTone;
}) {
  const c = TONES[tone];
  const set = <K extends keyof WritingSettings>(field: K, value: WritingSettings[K]) =>
    onChange({ ...settings, [field]: value });
  const status = gapStatus(settings);
  const label = (text: string): ReactNode => (
    <div style={{ fontSize: 11.5, color: c.label, marginBottom: 4 }}>{text}</div>
  );
  const divider = (
    <hr style={{ border: 0, borderTop: `1px solid ${c.border}`, margin: "14px 0" }} />
  );

  return (
    <div data-writing-settings="" style={{ color: c.text, fontSize: 13 }}>
      {FONT_ROWS.map((r) => (
        <div key={r.font} style={{ display: "flex", gap: 12, marginBottom: 10 }}>
          <label style={{ flex: 1 }}>
            {label(r.label)}
            <select
              value={settings[r.font]}
              onChange={(e) => set(r.font, e.target.value)}
              style={{ ...fieldStyle(c), width: "100%" }}
            >
              {WRITING_FONT_GROUPS.map((g) => (
                <optgroup key={g} label={g}>
                  {WRITING_FONTS.filter((f) => f.group === g).map((f) => (
                    <option key={f.value} value={f.value}>
                      {f.label}
                    </option>
                  ))}
                </optgroup>
              ))}
            </select>
          </label>
          <label>
            {label("Size (px)")}
            <NumberField
              label={`${r.label} size (px)`}
              field={r.size}
              value={settings[r.size]}
              onCommit={(n) => set(r.size, n)}
              c={c}
            />
          </label>
        </div>
      ))}
      {divider}
      <div style={{ display: "flex", justifyContent: "space-between" }}>
        {label("Line height")}
        <span>{settings.lineHeight.toFixed(2)}</span>
      </div>
      <Slider
        label="Line height"
        min={1.3}
        max={2.2}
        step={0.05}
        value={settings.lineHeight}
        ends={["Tight", "Airy"]}
        onChange={(v) => set("lineHeight", Math.round(v * 100) / 100)}
        c={c}
      />
      <div style={{ display: "flex", justifyContent: "space-between", marginTop: 10 }}>
        {label("Editor zoom")}
        <span>{settings.editorZoom}%</span>
      </div>
      <Slider
        label="Editor zoom"
        min={75}
        max={150}
        step={5}
        value={settings.editorZoom}
        ends={["75%", "150%"]}
        onChange={(v) => set("editorZoom", v)}
        c={c}
      />
      {divider}
      <div style={{ display: "flex", alignItems: "center", gap: 12 }}>
        <div style={{ flex: 1 }}>
          <div>Smart punctuation</div>
          <div style={{ fontSize: 11.5, color: c.label }}>
            Curly quotes and apostrophes, plus ... to …
          </div>
        </div>
        <ToggleSwitch
          label="Smart punctuation"
          on={settings.smartQuotes}
          onChange={(on) => set("smartQuotes", on)}
          onColor={tone === "dark" ? "#60a5fa" : undefined}
        />
      </div>
      <div style={{ marginTop: 14 }}>
        <div>Placeholder trigger</div>
        <div style={{ fontSize: 11.5, color: c.label, marginBottom: 6 }}>
          Type this while drafting and it becomes a […] gap with a note attached, so you can keep
          writing.
        </div>
        <div role="group" aria-label="Placeholder trigger" style={{ display: "flex", gap: 6 }}>
          {GAP_TRIGGERS.map((t) => {
            const on = settings.gapTrigger === t.id;
            return (
              <button
                key={t.id}
                type="button"
                title={t.description}
                aria-pressed={on}
                onClick={() => set("gapTrigger", t.id)}
                style={{
                  ...fieldStyle(c),
                  cursor: "pointer",
                  background: on ? c.chosen : c.field,
                  color: on ? c.chosenText : c.text,
                }}
              >
                {t.label}
              </button>
            );
          })}
        </div>
        {settings.gapTrigger === "custom" && (
          <input
            aria-label="Custom trigger"
            placeholder="Your trigger, e.g. ZZZ"
            value={settings.gapCustom}
            onChange={(e) => set("gapCustom", e.target.value)}
            style={{ ...fieldStyle(c, 200), marginTop: 8, display: "block" }}
          />
        )}
        <div
          data-gap-status=""
          style={{ fontSize: 11.5, marginTop: 6, color: status.warning ? c.warning : c.label }}
        >
          {status.text}
        </div>
        {status.customAdvice && (
          <div style={{ fontSize: 11.5, marginTop: 4, color: c.label }}>{CUSTOM_ADVICE}</div>
        )}
      </div>
      {divider}
      <div style={{ display: "flex", alignItems: "center", gap: 12 }}>
        <div style={{ flex: 1 }}>
          <div>Sensory warning threshold</div>
          <div style={{ fontSize: 11.5, color: c.label }}>
            Warn after this many words with no sensory detail
          </div>
        </div>
        <NumberField
          label="Sensory warning threshold"
          field="sensoryThreshold"
          step={25}
          value={settings.sensoryThreshold}
          onCommit={(n) => set("sensoryThreshold", n)}
          c={c}
        />
      </div>
      <div style={{ display: "flex", justifyContent: "flex-end", marginTop: 14 }}>
        <button
          type="button"
          onClick={() => onChange(resetWriting(settings))}
          style={{ ...fieldStyle(c), cursor: "pointer" }}
        >
          Reset to defaults
        </button>
      </div>
    </div>
  );
}

function Slider(props: {
  label: string;
  min: number;
  max: number;
  step: number;
  value: number;
  ends: [string, string];
  onChange: (v: number) => void;
  c: Palette;
}) {
  return (
    <div
      style={{ display: "flex", alignItems: "center", gap: 8, fontSize: 11, color: props.c.label }}
    >
      <span>{props.ends[0]}</span>
      <input
        type="range"
        aria-label={props.label}
        min={props.min}
        max={props.max}
        step={props.step}
        value={props.value}
        onChange={(e) => props.onChange(Number(e.target.value))}
        style={{ flex: 1 }}
      />
      <span>{props.ends[1]}</span>
    </div>
  );
}

const fieldStyle = (c: Palette, width?: number): CSSProperties => ({
  padding: "5px 8px",
  borderRadius: 6,
  border: `1px solid ${c.border}`,
  background: c.field,
  color: c.text,
  fontSize: 13,
  width,
});
