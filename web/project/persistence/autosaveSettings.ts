// Autosave on or off with its interval and the backup spacing: kept in step between the settings
// store, the controller and the native menu's check items.
import { bridgeInvoke } from "../bridge/bridgeBackend";
import {
  BACKUP_SPACINGS,
  getSettings,
  initSettingsFromDisk,
  subscribeSettings,
  updateSettings,
} from "../settingsStore";
import type { Core } from "./persistenceCore";
import type { AutosaveValues } from "./persistenceState";

export interface AutosaveSettingsPart {
  setAutosave(detail: unknown): void;
  setBackupSpacing(detail: unknown): void;
  applyAutosaveSettings(enabled: boolean, intervalMin: number, backupSpacingMin: number): void;
  /** Follows the settings store from now on; returns the function that stops it. */
  syncAutosaveSettings(): () => void;
}

export const autosaveMenuId = (a: AutosaveValues) =>
  a.enabled ? `autosave-${a.intervalMin}` : "autosave-off";
export const backupMenuId = (a: AutosaveValues) => `backup-${a.backupSpacingMin}`;

function pushMenus(a: AutosaveValues) {
  // The menu's check marks are cosmetic; a failure leaves them as they were.
  bridgeInvoke("set_autosave_menu", { active: autosaveMenuId(a) }).catch(() => undefined);
  bridgeInvoke("set_backup_menu", { active: backupMenuId(a) }).catch(() => undefined);
}

export function createAutosaveSettingsPart(core: Core): AutosaveSettingsPart {
  const { store } = core;

  const readSettings = () => {
    const a = getSettings().autosave;
    const values = {
      enabled: a.enabled,
      intervalMin: a.intervalMin,
      backupSpacingMin: a.backupSpacingMin,
    };
    store.set({ autosave: values });
    pushMenus(values);
  };

  const applyAutosaveSettings = (
    enabled: boolean,
    intervalMin: number,
    backupSpacingMin: number,
  ) => {
    try {
      const next = updateSettings((s) => ({
        ...s,
        autosave: { enabled, intervalMin, backupSpacingMin },
      })).autosave;
      store.set({ autosave: { ...next } });
      pushMenus(next);
    } catch (err) {
      console.error("Autosave settings:", err);
    }
  };

  return {
    setAutosave(detail) {
      const n = Number(detail);
      const a = store.get().autosave;
      if (!Number.isFinite(n) || n <= 0)
        applyAutosaveSettings(false, a.intervalMin, a.backupSpacingMin);
      else applyAutosaveSettings(true, n, a.backupSpacingMin);
      if (store.get().saveStatus !== "failed") core.showSaveIndicator(false);
    },
    setBackupSpacing(detail) {
      const n = Number(detail);
      if (!BACKUP_SPACINGS.includes(n)) return;
      const a = store.get().autosave;
      applyAutosaveSettings(a.enabled, a.intervalMin, n);
    },
    applyAutosaveSettings,
    syncAutosaveSettings() {
      let live = true;
      initSettingsFromDisk()
        .catch(() => undefined)
        .then(() => {
          if (live) readSettings();
        });
      const off = subscribeSettings(() => {
        if (live) readSettings();
      });
      return () => {
        live = false;
        off();
      };
    },
  };
}
