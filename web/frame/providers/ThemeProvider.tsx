"use client";
import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from "react";
import {
  getSettings,
  subscribeSettings,
  updateSettings,
  type ThemeMode,
} from "@/project/settingsStore";
import { invokeShell, setWindowTheme } from "../shell";
import {
  DARK_QUERY,
  isThemeMode,
  nextThemeMode,
  resolveTheme,
  systemPrefersDark,
  themeMenuItemFor,
  windowThemeFor,
  type Theme,
} from "./themeMode";

export interface ThemeContextValue {
  theme: Theme;
  mode: ThemeMode;
  cycleThemeMode: () => void;
  setTheme: (mode: ThemeMode) => void;
}

const ignore = () => {};

function storeMode(mode: ThemeMode) {
  updateSettings((s) => ({ ...s, appearance: { ...s.appearance, themeMode: mode } }));
}

const ThemeContext = createContext<ThemeContextValue>({
  theme: "light",
  mode: "auto",
  cycleThemeMode: () => storeMode(nextThemeMode(getSettings().appearance.themeMode)),
  setTheme: storeMode,
});

export const useTheme = () => useContext(ThemeContext);

/** Applies the stored theme mode to the page, the native window and the menu's check marks. */
export function ThemeProvider({ children }: { children: ReactNode }) {
  const [theme, setThemeState] = useState<Theme>("light");
  const [mode, setMode] = useState<ThemeMode>("auto");
  const lastApplied = useRef<ThemeMode | null>(null);

  useEffect(() => {
    const apply = () => {
      const stored = getSettings().appearance.themeMode;
      const effective = resolveTheme(stored, systemPrefersDark(window));
      setMode(stored);
      setThemeState(effective);
      document.documentElement.classList.toggle("theme-obsidian", effective === "obsidian");
      if (stored !== lastApplied.current) {
        lastApplied.current = stored;
        setWindowTheme(windowThemeFor(stored)).catch(ignore);
        invokeShell("set_theme_menu", { active: themeMenuItemFor(stored) }).catch(ignore);
      }
    };
    const onMenu = (e: Event) => {
      const detail = (e as CustomEvent).detail;
      if (!isThemeMode(detail)) return;
      storeMode(detail);
      invokeShell("set_theme_menu", { active: themeMenuItemFor(detail) }).catch(ignore);
    };

    apply();
    const unsubscribe = subscribeSettings(apply);
    const media = window.matchMedia?.(DARK_QUERY);
    media?.addEventListener?.("change", apply);
    window.addEventListener("native-theme-set", onMenu);
    return () => {
      unsubscribe();
      media?.removeEventListener?.("change", apply);
      window.removeEventListener("native-theme-set", onMenu);
    };
  }, []);

  const cycleThemeMode = useCallback(
    () => storeMode(nextThemeMode(getSettings().appearance.themeMode)),
    [],
  );
  const value = useMemo(
    () => ({ theme, mode, cycleThemeMode, setTheme: storeMode }),
    [theme, mode, cycleThemeMode],
  );
  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}
