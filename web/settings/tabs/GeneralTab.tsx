"use client";
import { ConfirmTwiceButton } from "../controls/ConfirmTwiceButton";
import { SegmentedControl } from "../controls/SegmentedControl";
import { SettingHeading, SettingRow } from "../controls/SettingRow";
import type { TabProps } from "./tabProps";

export function GeneralTab({ settings, update, reset }: TabProps) {
  return (
    <>
      <SettingHeading>Language</SettingHeading>
      <SettingRow
        label="Spell check"
        hint="The dictionary used for squiggles and the walk-through. The native Set Language menu changes the same setting."
      >
        <SegmentedControl
          label="Spell check"
          value={settings.general.spellLang}
          options={[
            { value: "en-GB", label: "English (UK)" },
            { value: "en-US", label: "English (US)" },
          ]}
          onChange={(spellLang) => update("general", { ...settings.general, spellLang })}
        />
      </SettingRow>
      <SettingHeading>Reset</SettingHeading>
      <SettingRow
        label="Reset every setting to its default"
        hint="Every tab here. Keyboard shortcuts have their own reset on the Shortcuts tab. Your projects are not touched."
      >
        <ConfirmTwiceButton
          label="Reset all settings"
          armedLabel="Click again to reset"
          onFire={() => reset()}
        />
      </SettingRow>
    </>
  );
}
