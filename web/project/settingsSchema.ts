// The application settings record, its defaults and the sanitiser every stored or updated
// value passes through, so readers can rely on each field being present and in range.
import { STRIP_GROUP_IDS, type StripGroupId } from "./shareGroups";
import { isPlainObject } from "./plainObject";

export type SpellLang = "en-GB" | "en-US";
export type ThemeMode = "auto" | "light" | "obsidian";
export type WritingSurface = "light" | "sepia" | "dark";
export type GapTrigger = "xxxx" | "tk" | "custom";

export interface WritingSettings {
  bodyFont: string;
  bodySize: number;
  h1Font: string;
  h1Size: number;
  h2Font: string;
  h2Size: number;
  lineHeight: number;
  editorZoom: number;
  smartQuotes: boolean;
  sensoryThreshold: number;
  gapTrigger: GapTrigger;
  gapCustom: string;
  headerExpanded: boolean;
}

export interface AppSettings {
  version: 1;
  general: { spellLang: SpellLang };
  appearance: { themeMode: ThemeMode; writingSurface: WritingSurface };
  writing: WritingSettings;
  docView: { fontSize: number; lineSpacing: number };
  autosave: { enabled: boolean; intervalMin: number; backupSpacingMin: number };
  publishing: { author: string; copyrightLine: string; contact: string };
  sharing: Record<StripGroupId, boolean>;
}

export type SettingsSection = Exclude<keyof AppSettings, "version">;

export const AUTOSAVE_INTERVALS: readonly number[] = [5, 10, 15, 30, 60];
export const BACKUP_SPACINGS: readonly number[] = [10, 20, 30, 60];

export const WRITING_DEFAULTS: Readonly<WritingSettings> = Object.freeze({
  bodyFont: "Georgia, serif",
  bodySize: 15,
  h1Font: "Georgia, serif",
  h1Size: 22,
  h2Font: "Georgia, serif",
  h2Size: 17,
  lineHeight: 1.75,
  editorZoom: 100,
  smartQuotes: true,
  sensoryThreshold: 100,
  gapTrigger: "xxxx",
  gapCustom: "",
  headerExpanded: true,
});

export const WRITING_FONT_GROUPS = ["Serif", "Sans serif", "Typewriter"] as const;
export type WritingFontGroup = (typeof WRITING_FONT_GROUPS)[number];

export interface WritingFont {
  label: string;
  value: string;
  group: WritingFontGroup;
}

const font = (label: string, value: string, group: WritingFontGroup): WritingFont => ({
  label,
  value,
  group,
});

export const WRITING_FONTS: readonly WritingFont[] = [
  font("Iowan Old Style", "Iowan Old Style, serif", "Serif"),
  font("Charter", "Charter, Bitstream Charter, serif", "Serif"),
  font("Georgia", "Georgia, serif", "Serif"),
  font("Hoefler Text", "Hoefler Text, serif", "Serif"),
  font("New York", "New York, ui-serif, serif", "Serif"),
  font("Palatino", "Palatino Linotype, Palatino, Book Antiqua, serif", "Serif"),
  font("Baskerville", "Baskerville, Baskerville Old Face, serif", "Serif"),
  font("Garamond", "Garamond, EB Garamond, serif", "Serif"),
  font("Times New Roman", "Times New Roman, Times, serif", "Serif"),
  font("Optima", "Optima, sans-serif", "Sans serif"),
  font("Avenir Next", "Avenir Next, Avenir, sans-serif", "Sans serif"),
  font("Helvetica", "Helvetica Neue, Helvetica, Arial, sans-serif", "Sans serif"),
  font("Verdana", "Verdana, Geneva, sans-serif", "Sans serif"),
  font("Inter", "Inter, system-ui, sans-serif", "Sans serif"),
  font("Courier Prime", "var(--font-courier-prime), Courier New, monospace", "Typewriter"),
  font("American Typewriter", "American Typewriter, serif", "Typewriter"),
  font("Courier New", "Courier New, Courier, monospace", "Typewriter"),
  font("Menlo", "Menlo, Monaco, monospace", "Typewriter"),
];

// Field rules: each section is a table of field -> rule; the sanitiser and the defaults are
// both read from it, so a field cannot be added to one and forgotten in the other.
type Rule =
  | { kind: "enum"; values: readonly unknown[]; def: unknown }
  | { kind: "range"; min: number; max: number; def: number }
  | { kind: "text"; def: string }
  | { kind: "bool"; def: boolean };

const oneOf = (values: readonly unknown[], def: unknown): Rule => ({ kind: "enum", values, def });
const range = (min: number, max: number, def: number): Rule => ({ kind: "range", min, max, def });
const text = (def: string): Rule => ({ kind: "text", def });
const bool = (def: boolean): Rule => ({ kind: "bool", def });

const W = WRITING_DEFAULTS;
const SECTION_RULES: Record<SettingsSection, Record<string, Rule>> = {
  general: { spellLang: oneOf(["en-GB", "en-US"], "en-GB") },
  appearance: {
    themeMode: oneOf(["auto", "light", "obsidian"], "auto"),
    writingSurface: oneOf(["light", "sepia", "dark"], "light"),
  },
  writing: {
    bodyFont: text(W.bodyFont),
    bodySize: range(12, 20, W.bodySize),
    h1Font: text(W.h1Font),
    h1Size: range(16, 36, W.h1Size),
    h2Font: text(W.h2Font),
    h2Size: range(14, 28, W.h2Size),
    lineHeight: range(1.3, 2.2, W.lineHeight),
    editorZoom: range(75, 150, W.editorZoom),
    smartQuotes: bool(W.smartQuotes),
    sensoryThreshold: range(50, 500, W.sensoryThreshold),
    gapTrigger: oneOf(["xxxx", "tk", "custom"], W.gapTrigger),
    gapCustom: text(W.gapCustom),
    headerExpanded: bool(W.headerExpanded),
  },
  docView: { fontSize: range(12, 28, 16), lineSpacing: range(1.2, 2.6, 1.8) },
  autosave: {
    enabled: bool(true),
    intervalMin: oneOf(AUTOSAVE_INTERVALS, 10),
    backupSpacingMin: oneOf(BACKUP_SPACINGS, 20),
  },
  publishing: { author: text(""), copyrightLine: text(""), contact: text("") },
  sharing: Object.fromEntries(STRIP_GROUP_IDS.map((id) => [id, bool(true)])),
};

/** The bounds of a numeric field, for controls that show them; null for other fields. */
export function fieldRange(
  section: SettingsSection,
  field: string,
): { min: number; max: number } | null {
  const rule = SECTION_RULES[section][field];
  return rule?.kind === "range" ? { min: rule.min, max: rule.max } : null;
}

export const SETTINGS_SECTIONS = Object.keys(SECTION_RULES) as SettingsSection[];

function applyRule(rule: Rule, value: unknown): unknown {
  switch (rule.kind) {
    case "enum":
      return rule.values.includes(value) ? value : rule.def;
    case "range":
      return typeof value === "number" && Number.isFinite(value)
        ? Math.min(rule.max, Math.max(rule.min, value))
        : rule.def;
    case "text":
      return typeof value === "string" ? value : rule.def;
    case "bool":
      return typeof value === "boolean" ? value : rule.def;
  }
}

/** One section sanitised; anything that is not an object gives the section's defaults. */
export function sanitizeSection<S extends SettingsSection>(
  section: S,
  value: unknown,
): AppSettings[S] {
  const src = isPlainObject(value) ? value : {};
  const out: Record<string, unknown> = {};
  for (const [field, rule] of Object.entries(SECTION_RULES[section])) {
    out[field] = applyRule(rule, src[field]);
  }
  return out as AppSettings[S];
}

/** The whole record sanitised: unknown keys dropped at every level, `version` forced to 1. */
export function sanitizeSettings(value: unknown): AppSettings {
  const src = isPlainObject(value) ? value : {};
  const out: Record<string, unknown> = { version: 1 };
  for (const section of SETTINGS_SECTIONS) out[section] = sanitizeSection(section, src[section]);
  return out as unknown as AppSettings;
}

export const defaultSettings = (): AppSettings => sanitizeSettings({});

export const isSettingsSection = (name: unknown): name is SettingsSection =>
  typeof name === "string" && (SETTINGS_SECTIONS as string[]).includes(name);
