// The planner's calls into the native menu. Menu state is a mirror of the page: a failed call
// leaves a stale mark until the next push, so every failure is ignored.
import { bridgeInvoke } from "@/project/bridge/bridgeBackend";
import type { AppSettings } from "@/project/settingsStore";

const ignore = () => {};

function send(name: string, args: Record<string, unknown>): void {
  try {
    bridgeInvoke(name, args).catch(ignore);
  } catch {
    // A host that throws instead of rejecting is treated the same way.
  }
}

/** Whether the page runs inside the desktop shell, where the native menu exists. */
export const hasNativeShell = () => typeof window !== "undefined" && !!window.__TALEWRIGHT__;

export const setPlannerMenuActive = (active: boolean) =>
  send("set_planner_menu_active", { active });
export const setCardViewMenu = (item: string) => send("set_card_view", { active: item });
export const setChapterViewMenu = (arcBand: boolean) => send("set_chapter_view_menu", { arcBand });
export const enforceMinWidth = (width: number) => send("enforce_min_width", { width });
export const setAutosaveMenu = (item: string) => send("set_autosave_menu", { active: item });
export const setBackupMenu = (item: string) => send("set_backup_menu", { active: item });

export const autosaveMenuItem = (s: AppSettings) =>
  s.autosave.enabled ? `autosave-${s.autosave.intervalMin}` : "autosave-off";
export const backupMenuItem = (s: AppSettings) => `backup-${s.autosave.backupSpacingMin}`;

/** The current shortcut configuration, or null outside the shell or on failure. */
export async function readShortcutConfig(): Promise<unknown> {
  if (!hasNativeShell()) return null;
  try {
    return await bridgeInvoke("get_shortcuts", {});
  } catch {
    return null;
  }
}
