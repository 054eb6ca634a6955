import { describe, expect, it } from "vitest";
import {
  defaultSettings,
  sanitizeSettings,
  WRITING_DEFAULTS,
  WRITING_FONTS,
} from "./settingsSchema";

const sanitized = (patch: Record<string, unknown>) => sanitizeSettings(patch);

describe("sanitizeSettings", () => {
  it.each([
    [
      "intervalMin 7 → default, not nearest",
      { autosave: { intervalMin: 7 } },
      ["autosave", "intervalMin"],
      10,
    ],
    [
      'intervalMin "10" is no interval',
      { autosave: { intervalMin: "10" } },
      ["autosave", "intervalMin"],
      10,
    ],
    ["intervalMin 30 kept", { autosave: { intervalMin: 30 } }, ["autosave", "intervalMin"], 30],
    [
      "backupSpacingMin 15 → default",
      { autosave: { backupSpacingMin: 15 } },
      ["autosave", "backupSpacingMin"],
      20,
    ],
    ["bodySize 25 clamped", { writing: { bodySize: 25 } }, ["writing", "bodySize"], 20],
    [
      "bodySize 13.5 keeps fraction",
      { writing: { bodySize: 13.5 } },
      ["writing", "bodySize"],
      13.5,
    ],
    ["bodySize NaN → default", { writing: { bodySize: NaN } }, ["writing", "bodySize"], 15],
    [
      "lineHeight as string → default",
      { writing: { lineHeight: "2" } },
      ["writing", "lineHeight"],
      1.75,
    ],
    ["editorZoom below range", { writing: { editorZoom: 10 } }, ["writing", "editorZoom"], 75],
    [
      'themeMode "dark" → auto',
      { appearance: { themeMode: "dark" } },
      ["appearance", "themeMode"],
      "auto",
    ],
    [
      'writingSurface "dark" valid',
      { appearance: { writingSurface: "dark" } },
      ["appearance", "writingSurface"],
      "dark",
    ],
    ['sharing flag "false" → true', { sharing: { photos: "false" } }, ["sharing", "photos"], true],
    ["sharing flag false kept", { sharing: { notes: false } }, ["sharing", "notes"], false],
    ["text field number → default", { publishing: { author: 5 } }, ["publishing", "author"], ""],
    [
      "spellLang en-US kept",
      { general: { spellLang: "en-US" } },
      ["general", "spellLang"],
      "en-US",
    ],
    ["section that is no object → defaults", { docView: "big" }, ["docView", "fontSize"], 16],
  ])("%s", (_name, input, [section, field], expected) => {
    const s = sanitized(input) as unknown as Record<string, Record<string, unknown>>;
    expect(s[section][field]).toBe(expected);
  });

  it("drops unknown keys at every level and forces version 1", () => {
    const s = sanitizeSettings({
      version: 7,
      extra: 1,
      writing: { bodySize: 14, nope: true },
      future: {},
    });
    expect(s.version).toBe(1);
    expect(Object.keys(s)).toEqual([
      "version",
      "general",
      "appearance",
      "writing",
      "docView",
      "autosave",
      "publishing",
      "sharing",
    ]);
    expect("nope" in s.writing).toBe(false);
  });

  it.each([null, 3, "x", [], undefined])("treats %j as an empty record", (v) => {
    expect(sanitizeSettings(v)).toEqual(defaultSettings());
  });

  it("has the documented defaults and font table", () => {
    const d = defaultSettings();
    expect(d.writing).toEqual(WRITING_DEFAULTS);
    expect(d.sharing).toEqual({
      versions: true,
      writingRecord: true,
      exportHistory: true,
      notes: true,
      characters: true,
      photos: true,
    });
    expect(d.autosave).toEqual({ enabled: true, intervalMin: 10, backupSpacingMin: 20 });
    expect(WRITING_FONTS).toHaveLength(18);
    expect(WRITING_FONTS[14]).toEqual({
      label: "Courier Prime",
      value: "var(--font-courier-prime), Courier New, monospace",
      group: "Typewriter",
    });
  });
});
