import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { getSettings, updateSettings } from "@/project/settingsStore";
import { ThemeProvider, useTheme } from "./ThemeProvider";

let calls: [string, unknown][] = [];
let restore: () => void;
let systemDark = false;
const mediaListeners = new Set<() => void>();

beforeEach(() => {
  calls = [];
  restore = setBridgeBackend(async (name, args) => {
    calls.push([name, args]);
    return null;
  });
  systemDark = false;
  window.matchMedia = ((query: string) => ({
    get matches() {
      return query === "(prefers-color-scheme: dark)" && systemDark;
    },
    addEventListener: (_: string, l: () => void) => mediaListeners.add(l),
    removeEventListener: (_: string, l: () => void) => mediaListeners.delete(l),
  })) as unknown as typeof window.matchMedia;
  updateSettings((s) => ({ ...s, appearance: { ...s.appearance, themeMode: "auto" } }));
});

afterEach(() => {
  cleanup();
  restore();
  document.documentElement.classList.remove("theme-obsidian");
});

function Probe() {
  const { theme, mode, cycleThemeMode } = useTheme();
  return (
    <button type="button" onClick={cycleThemeMode}>
      {theme}/{mode}
    </button>
  );
}

const show = () =>
  render(
    <ThemeProvider>
      <Probe />
    </ThemeProvider>,
  );
const menuCalls = () => calls.filter(([name]) => name === "set_theme_menu").map(([, a]) => a);
const isObsidian = () => document.documentElement.classList.contains("theme-obsidian");

describe("theme provider", () => {
  it("applies the stored mode at mount and tells the window and the menu once", () => {
    show();
    expect(screen.getByRole("button").textContent).toBe("light/auto");
    expect(isObsidian()).toBe(false);
    expect(calls).toEqual([
      ["plugin:window|set_theme", { label: "main", theme: null }],
      ["set_theme_menu", { active: "theme-auto" }],
    ]);
  });

  it("in auto mode follows the system turning dark, without touching the menu", () => {
    show();
    calls = [];
    systemDark = true;
    act(() => mediaListeners.forEach((l) => l()));
    expect(screen.getByRole("button").textContent).toBe("obsidian/auto");
    expect(isObsidian()).toBe(true);
    expect(calls).toEqual([]);
  });

  it("the menu's Obsidian stores the mode, checks theme-dark and darkens the window", () => {
    show();
    calls = [];
    act(() => {
      window.dispatchEvent(new CustomEvent("native-theme-set", { detail: "obsidian" }));
    });
    expect(getSettings().appearance.themeMode).toBe("obsidian");
    expect(isObsidian()).toBe(true);
    expect(menuCalls()).toContainEqual({ active: "theme-dark" });
    expect(calls).toContainEqual(["plugin:window|set_theme", { label: "main", theme: "dark" }]);
  });

  it("ignores a menu detail that names no mode", () => {
    show();
    act(() => {
      window.dispatchEvent(new CustomEvent("native-theme-set", { detail: "dark" }));
    });
    expect(getSettings().appearance.themeMode).toBe("auto");
  });

  it("cycles auto → light → obsidian → auto through the settings store", () => {
    show();
    const button = screen.getByRole("button");
    act(() => button.click());
    expect(button.textContent).toBe("light/light");
    act(() => button.click());
    expect(button.textContent).toBe("obsidian/obsidian");
    expect(isObsidian()).toBe(true);
    act(() => button.click());
    expect(button.textContent).toBe("light/auto");
    expect(getSettings().appearance.themeMode).toBe("auto");
  });

  it("carries on when the shell is not there", () => {
    restore();
    restore = setBridgeBackend(() => Promise.reject(new Error("desktop shell not available")));
    expect(() => show()).not.toThrow();
  });
});
