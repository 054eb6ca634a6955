import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { getSettings, resetSettings } from "@/project/settingsStore";
import { SettingsDialog } from "./SettingsDialog";
import type { SettingsTabId } from "./model/settingsTabs";

const neverLoads = {
  load: () => new Promise(() => {}),
  save: vi.fn(),
  reset: vi.fn(),
  suspend: vi.fn(),
};

function show(tab: SettingsTabId) {
  const calls = { close: 0, restore: 0, tabs: [] as string[] };
  render(
    <SettingsDialog
      tab={tab}
      onTabChange={(t) => calls.tabs.push(t)}
      onClose={() => calls.close++}
      onRestoreBackups={() => calls.restore++}
      shortcutService={neverLoads}
    />,
  );
  return calls;
}

beforeEach(() => resetSettings());
afterEach(cleanup);

describe("the Settings dialog", () => {
  it("stores each change at once, one field at a time", () => {
    show("appearance");
    fireEvent.click(within(screen.getByRole("group", { name: "Theme" })).getByText("Dark"));
    fireEvent.click(screen.getByRole("button", { name: "Sepia" }));
    expect(getSettings().appearance).toEqual({ themeMode: "obsidian", writingSurface: "sepia" });
    fireEvent.click(screen.getByRole("button", { name: "Reset to defaults" }));
    expect(getSettings().appearance).toEqual({ themeMode: "auto", writingSurface: "light" });
    cleanup();

    show("autosave");
    fireEvent.click(screen.getByRole("switch", { name: "Save the open file automatically" }));
    fireEvent.click(screen.getAllByRole("button", { name: "1h" })[1]);
    expect(getSettings().autosave).toEqual({
      enabled: false,
      intervalMin: 10,
      backupSpacingMin: 60,
    });
    expect(screen.getAllByRole("button", { name: "5m" })).toHaveLength(1);
    cleanup();

    show("sharing");
    fireEvent.click(screen.getByRole("checkbox", { name: /Photos/ }));
    expect(getSettings().sharing.photos).toBe(false);
    expect(getSettings().sharing.versions).toBe(true);
    cleanup();

    show("publishing");
    fireEvent.change(screen.getByPlaceholderText("Your name"), { target: { value: "A. Writer" } });
    expect(getSettings().publishing.author).toBe("A. Writer");
    fireEvent.click(screen.getByRole("button", { name: "Clear defaults" }));
    expect(getSettings().publishing.author).toBe("");
  });

  it("Writing: the form hands back whole sections; the manuscript sliders keep one decimal", () => {
    show("writing");
    const body = screen.getByRole("spinbutton", { name: "Body font size (px)" });
    fireEvent.change(body, { target: { value: "25" } });
    fireEvent.blur(body);
    expect(getSettings().writing.bodySize).toBe(20);
    fireEvent.change(screen.getByRole("slider", { name: "Line spacing" }), {
      target: { value: "1.7000000000000002" },
    });
    expect(getSettings().docView.lineSpacing).toBe(1.7);
    expect(screen.getByText("1.7")).toBeTruthy();
  });

  it("Reset all settings asks twice and disarms after 4 seconds", () => {
    vi.useFakeTimers();
    try {
      show("general");
      fireEvent.click(screen.getByRole("button", { name: "English (US)" }));
      fireEvent.click(screen.getByRole("button", { name: "Reset all settings" }));
      expect(getSettings().general.spellLang).toBe("en-US");
      act(() => void vi.advanceTimersByTime(4000));
      fireEvent.click(screen.getByRole("button", { name: "Reset all settings" }));
      fireEvent.click(screen.getByRole("button", { name: "Click again to reset" }));
      expect(getSettings().general.spellLang).toBe("en-GB");
    } finally {
      vi.useRealTimers();
    }
  });

  it("closes on Escape, the × and the backdrop, and hands over the backups browser", () => {
    const calls = show("autosave");
    fireEvent.keyDown(window, { key: "Escape" });
    fireEvent.click(screen.getByRole("button", { name: "Close settings" }));
    fireEvent.mouseDown(screen.getByRole("dialog", { name: "Settings" }));
    fireEvent.mouseDown(document.querySelector("[data-settings-backdrop]")!);
    fireEvent.click(screen.getByRole("button", { name: "Restore Earlier Version…" }));
    fireEvent.click(screen.getByRole("tab", { name: "Shortcuts" }));
    expect(calls).toEqual({ close: 3, restore: 1, tabs: ["shortcuts"] });
  });
});
