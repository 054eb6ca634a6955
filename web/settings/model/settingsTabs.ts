// The tabs of the Settings dialog, and how its minute choices are labelled.

export const SETTINGS_TABS = [
  { id: "general", label: "General" },
  { id: "appearance", label: "Appearance" },
  { id: "writing", label: "Writing" },
  { id: "autosave", label: "Autosave & Backup" },
  { id: "sharing", label: "Sharing" },
  { id: "publishing", label: "Publishing" },
  { id: "shortcuts", label: "Shortcuts" },
] as const;

export type SettingsTabId = (typeof SETTINGS_TABS)[number]["id"];

/** "5m", "30m"; an hour as "1h". */
export const minutesLabel = (min: number) => (min === 60 ? "1h" : `${min}m`);

export const minuteOptions = (values: readonly number[]) =>
  values.map((value) => ({ value, label: minutesLabel(value) }));
