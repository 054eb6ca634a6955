import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setBridgeBackend } from "./bridge/bridgeBackend";
import { createMemoryShell, type MemoryShell } from "./bridge/memoryBackend";

type Store = typeof import("./settingsStore");
let shell: MemoryShell;
let restore: () => void;

// Each test gets a fresh module: the store keeps its record for the page's lifetime.
async function freshStore(): Promise<Store> {
  vi.resetModules();
  const { setBridgeBackend: set } = await import("./bridge/bridgeBackend");
  restore = set(shell.invoke);
  return import("./settingsStore");
}

const settle = () => new Promise((r) => setTimeout(r, 0));

beforeEach(() => {
  localStorage.clear();
  shell = createMemoryShell("/data/app");
  shell.dirs.add("/data/app");
  restore = setBridgeBackend(shell.invoke);
});
afterEach(() => restore());

describe("settings store", () => {
  it("returns the same object between changes and a new one after each change", async () => {
    const s = await freshStore();
    const a = s.getSettings();
    expect(s.getSettings()).toBe(a);
    const listener = vi.fn();
    const off = s.subscribeSettings(listener);
    const b = s.updateSettings((cur) => ({ ...cur, writing: { ...cur.writing, bodySize: 99 } }));
    expect(b).not.toBe(a);
    expect(b.writing.bodySize).toBe(20);
    expect(s.getSettings()).toBe(b);
    expect(listener).toHaveBeenCalledTimes(1);
    expect(JSON.parse(localStorage.getItem("qx-settings-v1")!).writing.bodySize).toBe(20);
    off();
    s.updateSettings((cur) => cur);
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it("resets one section, the whole record, or nothing for an unknown name (still notifying)", async () => {
    const s = await freshStore();
    s.updateSettings((c) => ({
      ...c,
      docView: { fontSize: 20, lineSpacing: 2 },
      publishing: { ...c.publishing, author: "A" },
    }));
    expect(s.resetSettings("docView").docView).toEqual({ fontSize: 16, lineSpacing: 1.8 });
    expect(s.getSettings().publishing.author).toBe("A");
    const listener = vi.fn();
    s.subscribeSettings(listener);
    const before = s.getSettings();
    const after = s.resetSettings("nonsense");
    expect(after).toEqual(before);
    expect(listener).toHaveBeenCalledTimes(1);
    expect(s.resetSettings().publishing.author).toBe("");
  });

  it("takes over the older keys once and removes all six", async () => {
    localStorage.setItem("kw-theme", "dark");
    localStorage.setItem("kw-spell-lang", "en-US");
    localStorage.setItem("doc-view-fontSize", "19");
    localStorage.setItem("doc-view-lineSpacing", "9");
    localStorage.setItem(
      "bw_writing_settings",
      JSON.stringify({ bodySize: 18, smartQuotes: false }),
    );
    localStorage.setItem("qx-autosave-v1", "not json");
    const s = await freshStore();
    const r = s.getSettings();
    expect(r.general.spellLang).toBe("en-US");
    expect(r.docView).toEqual({ fontSize: 19, lineSpacing: 2.6 });
    expect(r.writing.bodySize).toBe(18);
    expect(r.writing.smartQuotes).toBe(false);
    expect(r.appearance.themeMode).toBe("auto");
    for (const k of [
      "kw-theme",
      "kw-spell-lang",
      "bw_writing_settings",
      "doc-view-fontSize",
      "doc-view-lineSpacing",
      "qx-autosave-v1",
    ]) {
      expect(localStorage.getItem(k)).toBeNull();
    }
    expect(localStorage.getItem("qx-settings-v1")).not.toBeNull();
  });

  it("treats an unreadable stored record as absent and overwrites it", async () => {
    localStorage.setItem("qx-settings-v1", "{broken");
    const s = await freshStore();
    expect(s.getSettings()).toEqual(s.defaultSettings());
    expect(JSON.parse(localStorage.getItem("qx-settings-v1")!).version).toBe(1);
  });

  it("restores from the desktop file when the browser had no record, never overwriting it first", async () => {
    shell.files.set(
      "/data/app/qx-settings-v1.json",
      JSON.stringify({ appearance: { themeMode: "light" } }),
    );
    const s = await freshStore();
    s.getSettings();
    s.updateSettings((c) => c);
    await settle();
    expect(JSON.parse(shell.files.get("/data/app/qx-settings-v1.json")!).appearance.themeMode).toBe(
      "light",
    );
    const listener = vi.fn();
    s.subscribeSettings(listener);
    await s.initSettingsFromDisk();
    await settle();
    expect(s.getSettings().appearance.themeMode).toBe("light");
    expect(JSON.parse(localStorage.getItem("qx-settings-v1")!).appearance.themeMode).toBe("light");
    expect(listener).toHaveBeenCalled();
    s.updateSettings((c) => ({ ...c, appearance: { ...c.appearance, themeMode: "obsidian" } }));
    await settle();
    expect(JSON.parse(shell.files.get("/data/app/qx-settings-v1.json")!).appearance.themeMode).toBe(
      "obsidian",
    );
  });

  it("lets the browser record win and falls back to the older autosave file", async () => {
    localStorage.setItem(
      "qx-settings-v1",
      JSON.stringify({ appearance: { themeMode: "obsidian" } }),
    );
    shell.files.set(
      "/data/app/qx-settings-v1.json",
      JSON.stringify({ appearance: { themeMode: "light" } }),
    );
    let s = await freshStore();
    await s.initSettingsFromDisk();
    expect(s.getSettings().appearance.themeMode).toBe("obsidian");

    localStorage.clear();
    shell.files.clear();
    shell.files.set(
      "/data/app/qx-autosave-v1.json",
      JSON.stringify({ enabled: false, intervalMin: 30 }),
    );
    s = await freshStore();
    await s.initSettingsFromDisk();
    expect(s.getSettings().autosave).toEqual({
      enabled: false,
      intervalMin: 30,
      backupSpacingMin: 20,
    });
  });
});
