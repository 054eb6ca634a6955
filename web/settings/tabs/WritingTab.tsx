"use client";
import { WritingSettingsForm } from "@/writer/settings/WritingSettingsForm";
import { SettingHeading, SettingRow } from "../controls/SettingRow";
import { ResetButton } from "./ResetButton";
import type { TabProps } from "./tabProps";

function SliderControl(props: {
  label: string;
  min: number;
  max: number;
  step: number;
  value: number;
  shown: string;
  onChange: (v: number) => void;
}) {
  return (
    <span style={{ display: "inline-flex", alignItems: "center", gap: 10 }}>
      <input
        type="range"
        aria-label={props.label}
        min={props.min}
        max={props.max}
        step={props.step}
        value={props.value}
        onChange={(e) => props.onChange(Number(e.target.value))}
        style={{ width: 160 }}
      />
      <span style={{ minWidth: 40, fontVariantNumeric: "tabular-nums", color: "#2c3e50" }}>
        {props.shown}
      </span>
    </span>
  );
}

export function WritingTab({ settings, update, reset }: TabProps) {
  const d = settings.docView;
  return (
    <>
      <SettingHeading>Beat writer</SettingHeading>
      <WritingSettingsForm
        tone="light"
        settings={settings.writing}
        onChange={(writing) => update("writing", writing)}
      />
      <SettingHeading>Manuscript view</SettingHeading>
      <SettingRow
        label="Font size"
        hint="The document view that shows every beat in chapter order. Its own toolbar changes the same values."
      >
        <SliderControl
          label="Font size"
          min={12}
          max={28}
          step={1}
          value={d.fontSize}
          shown={`${d.fontSize}px`}
          onChange={(fontSize) => update("docView", { ...d, fontSize })}
        />
      </SettingRow>
      <SettingRow label="Line spacing">
        <SliderControl
          label="Line spacing"
          min={1.2}
          max={2.6}
          step={0.1}
          value={d.lineSpacing}
          shown={d.lineSpacing.toFixed(1)}
          // The range input's steps arrive as binary fractions; store the tenth the writer sees.
          onChange={(v) => update("docView", { ...d, lineSpacing: Math.round(v * 10) / 10 })}
        />
      </SettingRow>
      <ResetButton label="Reset manuscript view" onClick={() => reset("docView")} />
    </>
  );
}
