import type { AppSettings, SettingsSection } from "@/project/settingsSchema";

/** What every tab receives: the record, and the two ways the store may change. */
export interface TabProps {
  settings: AppSettings;
  /** Replaces one section with the given value. */
  update: <S extends SettingsSection>(section: S, value: AppSettings[S]) => void;
  /** Resets one section, or the whole record without a name. */
  reset: (section?: SettingsSection) => void;
}
