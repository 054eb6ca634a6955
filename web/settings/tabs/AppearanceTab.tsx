"use client";
import { SegmentedControl } from "../controls/SegmentedControl";
import { SettingHeading, SettingRow } from "../controls/SettingRow";
import { ResetButton } from "./ResetButton";
import type { TabProps } from "./tabProps";

export function AppearanceTab({ settings, update, reset }: TabProps) {
  const a = settings.appearance;
  return (
    <>
      <SettingHeading>App</SettingHeading>
      <SettingRow
        label="Theme"
        hint="Automatic follows your computer, light by day and dark by night when your computer is set to Auto. View ▸ Theme offers the same three, and Ctrl+Shift+D steps through them."
      >
        <SegmentedControl
          label="Theme"
          value={a.themeMode}
          options={[
            { value: "auto", label: "Automatic" },
            { value: "light", label: "Light" },
            { value: "obsidian", label: "Dark" },
          ]}
          onChange={(themeMode) => update("appearance", { ...a, themeMode })}
        />
      </SettingRow>
      <SettingHeading>Writing surface</SettingHeading>
      <SettingRow
        label="Paper the writing view opens with"
        hint="The colour of the page in the beat writer. Its own Writing menu cycles the surface for the session without changing this. Light shows as Warm when the app theme is Dark."
      >
        <SegmentedControl
          label="Paper the writing view opens with"
          value={a.writingSurface}
          options={[
            { value: "light", label: "Light" },
            { value: "sepia", label: "Sepia" },
            { value: "dark", label: "Dark" },
          ]}
          onChange={(writingSurface) => update("appearance", { ...a, writingSurface })}
        />
      </SettingRow>
      <ResetButton label="Reset to defaults" onClick={() => reset("appearance")} />
    </>
  );
}
