// The one settings record shared by every page: in memory, in the browser store and, on the
// desktop, in an app-data file. Every value entering it is sanitised first.
import { nativeReadJson, nativeWriteJson } from "./bridge/desktopBridge";
import { IS_DESKTOP } from "./bridge/isDesktop";
import {
  defaultSettings,
  isSettingsSection,
  sanitizeSection,
  sanitizeSettings,
  type AppSettings,
  type SettingsSection,
} from "./settingsSchema";
import { isPlainObject } from "./plainObject";
import { pageStore, readJsonKey, readKey, removeKey } from "./workingCopy/store";

export * from "./settingsSchema";

export const SETTINGS_KEY = "qx-settings-v1";
export const SETTINGS_FILE = "qx-settings-v1.json";
const OLD_AUTOSAVE_FILE = "qx-autosave-v1.json";
const OLD_KEYS = [
  "kw-theme",
  "kw-spell-lang",
  "bw_writing_settings",
  "doc-view-fontSize",
  "doc-view-lineSpacing",
  "qx-autosave-v1",
] as const;

let current: AppSettings | null = null;
let browserHadRecord = false;
// Until the desktop file has been looked at, a run without a browser record must not
// overwrite it.
let diskChecked = false;
const listeners = new Set<() => void>();

function persist(record: AppSettings): void {
  try {
    pageStore()?.setItem(SETTINGS_KEY, JSON.stringify(record));
  } catch {
    // A full store keeps the record in memory until the page closes.
  }
  if (IS_DESKTOP && (browserHadRecord || diskChecked)) void nativeWriteJson(SETTINGS_FILE, record);
}

function notify(): void {
  for (const l of [...listeners]) l();
}

function buildFromOlderKeys(): AppSettings {
  const s = defaultSettings();
  if (readKey("kw-spell-lang") === "en-US") s.general.spellLang = "en-US";
  const writing = readJsonKey("bw_writing_settings");
  if (writing !== undefined) s.writing = sanitizeSection("writing", writing);
  const fontSize = readKey("doc-view-fontSize");
  if (fontSize != null) {
    const n = parseInt(fontSize, 10);
    if (Number.isFinite(n)) s.docView.fontSize = Math.min(28, Math.max(12, n));
  }
  const spacing = readKey("doc-view-lineSpacing");
  if (spacing != null) {
    const n = parseFloat(spacing);
    if (Number.isFinite(n)) s.docView.lineSpacing = Math.min(2.6, Math.max(1.2, n));
  }
  const autosave = readJsonKey("qx-autosave-v1");
  if (autosave !== undefined) s.autosave = sanitizeSection("autosave", autosave);
  return s;
}

/** The current record; the same object until the next change. Treat it as read-only. */
export function getSettings(): AppSettings {
  if (current) return current;
  const stored = readJsonKey(SETTINGS_KEY);
  if (stored !== undefined) {
    browserHadRecord = true;
    current = sanitizeSettings(stored);
    return current;
  }
  current = buildFromOlderKeys();
  persist(current);
  // Each older key is removed on its own.
  for (const key of OLD_KEYS) removeKey(key);
  return current;
}

function install(next: unknown): AppSettings {
  current = sanitizeSettings(next);
  persist(current);
  notify();
  return current;
}

/** Applies the updater to the current record, sanitises, stores and announces the result. */
export function updateSettings(updater: (current: AppSettings) => unknown): AppSettings {
  return install(updater(getSettings()));
}

/** Resets one section (or, without a name, the whole record) to its defaults. */
export function resetSettings(section?: SettingsSection | string): AppSettings {
  if (section === undefined) return install(defaultSettings());
  return updateSettings((s) =>
    isSettingsSection(section) ? { ...s, [section]: sanitizeSection(section, undefined) } : s,
  );
}

/** Adds a listener called after every change; returns its remover. */
export function subscribeSettings(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** Desktop start-up: a run without a browser record takes the desktop copy, if any. */
export async function initSettingsFromDisk(): Promise<void> {
  getSettings();
  if (browserHadRecord) return;
  const fromDisk = await nativeReadJson(SETTINGS_FILE);
  diskChecked = true;
  if (isPlainObject(fromDisk)) {
    install(fromDisk);
    return;
  }
  const oldAutosave = await nativeReadJson(OLD_AUTOSAVE_FILE);
  if (isPlainObject(oldAutosave)) {
    install({ ...getSettings(), autosave: sanitizeSection("autosave", oldAutosave) });
  }
}
