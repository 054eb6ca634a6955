"use client";
import { AUTOSAVE_INTERVALS, BACKUP_SPACINGS } from "@/project/settingsSchema";
import { buttonStyle } from "../controls/buttonStyle";
import { SegmentedControl } from "../controls/SegmentedControl";
import { SettingHeading, SettingRow } from "../controls/SettingRow";
import { ToggleSwitch } from "../controls/ToggleSwitch";
import { minuteOptions } from "../model/settingsTabs";
import type { TabProps } from "./tabProps";

export function AutosaveTab({
  settings,
  update,
  onRestoreBackups,
}: TabProps & { onRestoreBackups: () => void }) {
  const a = settings.autosave;
  return (
    <>
      <SettingHeading>Autosave</SettingHeading>
      <SettingRow
        label="Save the open file automatically"
        hint="A save lands a few seconds after you stop editing. Every write is atomic, so a crash leaves the old file or the new one, never a torn one."
      >
        <ToggleSwitch
          label="Save the open file automatically"
          on={a.enabled}
          onChange={(enabled) => update("autosave", { ...a, enabled })}
        />
      </SettingRow>
      <SettingRow
        label="Longest gap without a save"
        hint="Continuous typing never goes idle, so this is the ceiling: a save is forced once this much time has passed."
      >
        <SegmentedControl
          label="Longest gap without a save"
          value={a.intervalMin}
          options={minuteOptions(AUTOSAVE_INTERVALS)}
          onChange={(intervalMin) => update("autosave", { ...a, intervalMin })}
        />
      </SettingRow>
      <SettingHeading>Auto Backup</SettingHeading>
      <SettingRow
        label="Spacing between backups"
        hint="Whole-file copies of the project, kept on this computer only. Ten rolling copies per project, plus the file as you opened it and a copy before any Clear. Copies open as new files and never overwrite the original."
      >
        <SegmentedControl
          label="Spacing between backups"
          value={a.backupSpacingMin}
          options={minuteOptions(BACKUP_SPACINGS)}
          onChange={(backupSpacingMin) => update("autosave", { ...a, backupSpacingMin })}
        />
      </SettingRow>
      <SettingRow
        label="Restore an earlier version"
        hint="Lists every copy of the open project, and manages the backups of every project on this computer."
      >
        <button type="button" style={buttonStyle} onClick={onRestoreBackups}>
          Restore Earlier Version…
        </button>
      </SettingRow>
    </>
  );
}
