import type { ThemeMode } from "@/project/settingsStore";

export type Theme = "light" | "obsidian";
export type ThemeMenuItem = "theme-auto" | "theme-light" | "theme-dark";

export const DARK_QUERY = "(prefers-color-scheme: dark)";

export function isThemeMode(value: unknown): value is ThemeMode {
  return value === "auto" || value === "light" || value === "obsidian";
}

/** The appearance in effect: "auto" follows the system's dark-mode preference. */
export function resolveTheme(mode: ThemeMode, systemDark: boolean): Theme {
  if (mode === "auto") return systemDark ? "obsidian" : "light";
  return mode;
}

export function nextThemeMode(mode: ThemeMode): ThemeMode {
  return mode === "auto" ? "light" : mode === "light" ? "obsidian" : "auto";
}

/** The native window's appearance for a mode; null follows the system. */
export function windowThemeFor(mode: ThemeMode): "dark" | "light" | null {
  return mode === "auto" ? null : mode === "obsidian" ? "dark" : "light";
}

export function themeMenuItemFor(mode: ThemeMode): ThemeMenuItem {
  return mode === "auto" ? "theme-auto" : mode === "obsidian" ? "theme-dark" : "theme-light";
}

/** Whether the system prefers dark; false when the query cannot be evaluated. */
export function systemPrefersDark(win: Window): boolean {
  try {
    return win.matchMedia?.(DARK_QUERY).matches ?? false;
  } catch {
    return false;
  }
}
