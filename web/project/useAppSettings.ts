"use client";
// Component hook over the settings store: re-renders after every change.
import { useSyncExternalStore } from "react";
import { defaultSettings, type AppSettings } from "./settingsSchema";
import { getSettings, subscribeSettings } from "./settingsStore";

// Static pre-rendering has no browser store; one fixed record keeps snapshots stable.
const SERVER_SNAPSHOT: AppSettings = defaultSettings();

export function useAppSettings(): AppSettings {
  return useSyncExternalStore(subscribeSettings, getSettings, () => SERVER_SNAPSHOT);
}
