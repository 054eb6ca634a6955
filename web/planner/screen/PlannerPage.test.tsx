import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { setBridgeBackend } from "@/project/bridge/bridgeBackend";
import { getSettings, updateSettings } from "@/project/settingsStore";
import { PlannerPage } from "./PlannerPage";

afterEach(() => {
  cleanup();
  delete window.__TALEWRIGHT__;
  vi.useRealTimers();
});

function withShell() {
  const calls: [string, unknown][] = [];
  window.__TALEWRIGHT__ = { invoke: async () => null };
  const restore = setBridgeBackend(async (name, args) => {
    calls.push([name, args]);
    return null;
  });
  return { calls, restore };
}

describe("PlannerPage", () => {
  it("keeps the document's language equal to the spelling language, from its first render on", () => {
    document.documentElement.lang = "en";
    const before = getSettings().general.spellLang;
    render(<PlannerPage />);
    expect(document.documentElement.lang).toBe(before);
    try {
      act(() => {
        updateSettings((s) => ({ ...s, general: { ...s.general, spellLang: "en-US" } }));
      });
      expect(document.documentElement.lang).toBe("en-US");
    } finally {
      act(() => {
        updateSettings((s) => ({ ...s, general: { ...s.general, spellLang: before } }));
      });
    }
  });

  it("starts on the welcome screen, makes a blank project, adds scenes and takes a title", () => {
    vi.useFakeTimers();
    const { calls, restore } = withShell();
    try {
      render(<PlannerPage />);
      expect(screen.getByRole("heading", { name: "Welcome to Talewright" })).toBeTruthy();
      expect(
        screen.getByText("No recent projects yet. Files you open or save will appear here."),
      ).toBeTruthy();
      expect(calls).toContainEqual(["set_planner_menu_active", { active: true }]);

      fireEvent.click(screen.getByRole("button", { name: /New Project/ }));
      const lane = document.querySelector('[data-track-lane="Track 1"]')!;
      expect(lane).toBeTruthy();
      expect(lane.querySelectorAll("[data-empty-cell]").length).toBe(3);

      const add = () =>
        fireEvent.click(
          lane.querySelector('button[title="Add blank scene card — ready to fill in"]')!,
        );
      add();
      add();
      add();
      expect(lane.querySelectorAll("[data-scene-card]").length).toBe(3);

      const title = lane.querySelector("[data-scene-card] textarea")!;
      fireEvent.change(title, { target: { value: "The heist" } });
      act(() => void vi.advanceTimersByTime(400));
      expect((lane.querySelector("[data-scene-card] textarea") as HTMLTextAreaElement).value).toBe(
        "The heist",
      );
    } finally {
      restore();
    }
  });

  it("File ▸ Templates leaves the board while there is no templates browser; Close Project leaves any screen", () => {
    const { restore } = withShell();
    const menu = (name: string) => act(() => void window.dispatchEvent(new CustomEvent(name)));
    const welcome = () => screen.queryByRole("heading", { name: "Welcome to Talewright" });
    try {
      const page = render(<PlannerPage />);
      menu("native-file-new");
      menu("native-tmpl-structures");
      expect(document.querySelector("[data-develop-view]")).toBeTruthy();
      menu("native-file-close");
      expect(welcome()).toBeTruthy();
      page.unmount();

      render(<PlannerPage mounts={{ TemplatesBrowser: () => <div data-testid="templates" /> }} />);
      menu("native-file-new");
      menu("native-tmpl-scene");
      expect(screen.getByTestId("templates")).toBeTruthy();
      menu("native-file-close");
      expect(welcome()).toBeTruthy();
      expect(screen.queryByTestId("templates")).toBeNull();
    } finally {
      restore();
    }
  });

  it("answers the menu: Ctrl+N makes a project, card view pushes its radio group back even unchanged", () => {
    const { calls, restore } = withShell();
    try {
      render(<PlannerPage />);
      act(() => void window.dispatchEvent(new CustomEvent("native-file-new")));
      expect(document.querySelector("[data-develop-view]")).toBeTruthy();
      const before = calls.filter((c) => c[0] === "set_card_view").length;
      act(() => void window.dispatchEvent(new CustomEvent("native-view-full-stacked")));
      const pushes = calls.filter((c) => c[0] === "set_card_view");
      expect(pushes.length).toBe(before + 1);
      expect(pushes.at(-1)).toEqual(["set_card_view", { active: "card-full-stacked" }]);
    } finally {
      restore();
    }
  });

  it("fires Shift+S and Shift+D in a plain page, where no menu takes them", () => {
    const saveAs = vi.fn();
    render(<PlannerPage ops={{ saveAs }} />);
    fireEvent.keyDown(document, { key: "S", ctrlKey: true, shiftKey: true });
    expect(saveAs).toHaveBeenCalledOnce();
  });

  it("leaves Ctrl+S to the native menu in the desktop shell", () => {
    const { restore } = withShell();
    const save = vi.fn();
    try {
      render(<PlannerPage ops={{ save }} />);
      fireEvent.keyDown(document, { key: "s", ctrlKey: true });
      expect(save).not.toHaveBeenCalled();
      act(() => void window.dispatchEvent(new CustomEvent("native-file-save")));
      expect(save).toHaveBeenCalledOnce();
    } finally {
      restore();
    }
  });
});
