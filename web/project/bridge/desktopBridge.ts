// The desktop file bridge: every file, dialog, backup, lock and extra-window operation of the
// frontend. No function lets an error escape (except nativeReadScrivPackage): failures are
// logged with a fixed prefix and turned into null, false, [] or 0 so callers test results.
//
// Platform calls used: save dialog → "plugin:dialog|save"; open dialog (single selection,
// optional directory mode) → "plugin:dialog|open"; text read/write → "plugin:fs|read_text_file"
// / "write_text_file"; bytes → "plugin:fs|read_file" / "write_file" (base64); existence →
// "plugin:fs|exists"; metadata → "plugin:fs|stat"; listing → "plugin:fs|read_dir"; deletion →
// "plugin:fs|remove"; directory with parents → "plugin:fs|mkdir" {recursive}; application data
// directory → "plugin:path|resolve_directory" {AppLocalData}; window create / show / focus /
// restore → "plugin:webview|create_webview_window", "plugin:window|show", "set_focus",
// "unminimize"; dark theme → "plugin:window|set_theme".
import { PROJECT_FILE_FILTER } from "../projectFileTypes";
import { PROJECT_FILE_BYTE_BOUND } from "../projectLimits";
import { bridgeInvoke as invoke } from "./bridgeBackend";
import {
  backupStem,
  base64ToBytes,
  bytesToBase64,
  isSafeFileName,
  isSafeStem,
  joinPath,
  lastSegment,
} from "./pathNames";

export interface SavedFile {
  name: string;
  path: string;
}
export interface OpenedProject extends SavedFile {
  content: string;
  /** Set instead of reading when the file on disk is certainly over the project size limit. */
  tooLargeBytes?: number;
}
export interface ReadFile {
  name: string;
  content: string;
}
export interface OpenedWordFile {
  name: string;
  bytes: Uint8Array;
  /** The file's size passed the caller's bound; it was not read (`bytes` is empty). */
  tooLarge?: true;
}
export interface ScrivenerPackage {
  name: string;
  scrivxXml: string;
  rtfByUuid: Record<string, string>;
}
export interface LockAnswer {
  heldByOther: boolean;
  holderPid: number;
}
export interface BackupEntry {
  path: string;
  ts: number;
  tag: string | null;
  label: string | null;
  bytes: number;
}
export interface BackupSummaryRow {
  stem: string;
  count: number;
  bytes: number;
  newestTs: number;
}
export interface RotateBackupOptions {
  keep?: number;
  tag?: string | null;
  label?: string | null;
  minGapMs?: number | null;
  content?: string | null;
}
interface DialogFilter {
  name: string;
  extensions: string[];
}
interface FsStat {
  size: number;
  mtimeMs?: number | null;
  isFile: boolean;
  isDirectory: boolean;
}
interface DirEntry {
  name: string;
  isFile: boolean;
  isDirectory: boolean;
  isSymlink?: boolean;
}

const log = (prefix: string, err: unknown) => console.error(prefix, err);

// The open project's folder: a save dialog offered only a file name starts there. Without a
// project the shell picks the folder (the one last chosen, else the documents folder).
let openProjectFolder: string | null = null;
export function setOpenProjectPath(path: string | null): void {
  const i = path ? path.lastIndexOf("/") : -1;
  openProjectFolder = path && i >= 0 ? path.slice(0, i) || "/" : null;
}

// Plugin operations the bridge maps its needs onto.
const saveDialog = async (suggested: string, filters: DialogFilter[]) => {
  const defaultPath =
    openProjectFolder && !suggested.includes("/")
      ? joinPath(openProjectFolder, suggested)
      : suggested;
  const r = await invoke("plugin:dialog|save", { defaultPath, filters });
  return typeof r === "string" && r ? r : null;
};
// Asked for a single selection; anything but one path text counts as cancelled.
const openDialog = async (filters: DialogFilter[], directory = false) => {
  const r = await invoke("plugin:dialog|open", { multiple: false, directory, filters });
  return typeof r === "string" && r ? r : null;
};
const readText = async (path: string) => String(await invoke("plugin:fs|read_text_file", { path }));
const writeText = (path: string, contents: string) =>
  invoke("plugin:fs|write_text_file", { path, contents });
const readDir = async (path: string) =>
  ((await invoke("plugin:fs|read_dir", { path })) as DirEntry[] | null) ?? [];
const exists = async (path: string) => (await invoke("plugin:fs|exists", { path })) === true;
const appDataDir = async () => {
  const dir = await invoke("plugin:path|resolve_directory", { directory: "AppLocalData" });
  if (typeof dir !== "string" || !dir) throw new Error("no application data directory");
  return dir;
};
const appDataPath = async (name: string) => {
  if (!isSafeFileName(name)) throw new Error(`refused file name: ${JSON.stringify(name)}`);
  return joinPath(await appDataDir(), name);
};

const PROJECT_FILTERS = [PROJECT_FILE_FILTER];

// ---- Project files and the native project-file commands ----

export async function nativeSaveFile(
  content: string,
  suggestedPath: string,
): Promise<SavedFile | null> {
  try {
    const path = await saveDialog(suggestedPath, PROJECT_FILTERS);
    if (!path) return null;
    // A plain write: the atomic command is for saving over the open project.
    await writeText(path, content);
    return { name: lastSegment(path), path };
  } catch (err) {
    log("Native save error:", err);
    return null;
  }
}

export async function nativePickSavePath(suggestedPath: string): Promise<SavedFile | null> {
  try {
    const path = await saveDialog(suggestedPath, PROJECT_FILTERS);
    return path ? { name: lastSegment(path), path } : null;
  } catch (err) {
    log("Native pick save path error:", err);
    return null;
  }
}

// Reads a project file, refusing before the read when its size alone proves it too large.
async function readProjectText(path: string): Promise<{ content: string; tooLargeBytes?: number }> {
  let size: number | null = null;
  try {
    const st = (await invoke("plugin:fs|stat", { path })) as FsStat | null;
    size = st && typeof st.size === "number" ? st.size : null;
  } catch {
    // Unknown size: the text is checked after reading instead.
  }
  if (size != null && size > PROJECT_FILE_BYTE_BOUND) return { content: "", tooLargeBytes: size };
  return { content: await readText(path) };
}

export async function nativeOpenFile(): Promise<OpenedProject | null> {
  try {
    const path = await openDialog(PROJECT_FILTERS);
    if (!path) return null;
    return { name: lastSegment(path), path, ...(await readProjectText(path)) };
  } catch (err) {
    log("Native open error:", err);
    return null;
  }
}

export async function nativeReadFileAtPath(
  path: string,
): Promise<(ReadFile & { tooLargeBytes?: number }) | null> {
  try {
    return { name: lastSegment(path), ...(await readProjectText(path)) };
  } catch (err) {
    log("Native read file at path error:", err);
    return null;
  }
}

export async function nativePathExists(path: string): Promise<boolean> {
  try {
    return await exists(path);
  } catch {
    return false;
  }
}

export async function nativeFileModifiedMs(path: string): Promise<number | null> {
  try {
    const st = (await invoke("plugin:fs|stat", { path })) as FsStat | null;
    return st && typeof st.mtimeMs === "number" && Number.isFinite(st.mtimeMs) ? st.mtimeMs : null;
  } catch {
    return null;
  }
}

/**
 * Writes `content` atomically at `path`: null once written, else the shell's reason. A text given
 * in parts crosses to the shell one part per message, each in a task of its own, and the shell
 * writes the file once the last has arrived; joined, the parts are the file's text.
 */
export async function nativeWriteToPathOrReason(
  content: string | readonly string[],
  path: string,
): Promise<string | null> {
  const parts = typeof content === "string" ? [content] : content;
  try {
    if (parts.length < 2) await invoke("save_file_atomic", { path, content: parts[0] ?? "" });
    else
      for (let part = 0; part < parts.length; part++)
        await invoke("save_file_atomic", {
          path,
          content: parts[part],
          part,
          last: part === parts.length - 1,
        });
    return null;
  } catch (err) {
    log("Native write to path error:", err);
    const reason = err instanceof Error ? err.message : String(err ?? "");
    return reason.trim() || "the file could not be written";
  }
}

export async function nativeWriteToPath(
  content: string | readonly string[],
  path: string,
): Promise<boolean> {
  return (await nativeWriteToPathOrReason(content, path)) === null;
}

export async function nativeRotateTlwpBackup(
  path: string,
  options: RotateBackupOptions = {},
): Promise<boolean> {
  try {
    const pick = <K extends keyof RotateBackupOptions>(k: K, dflt: unknown) =>
      options[k] !== undefined ? options[k] : dflt;
    const r = await invoke("rotate_tlwp_backup", {
      source: path,
      keep: pick("keep", 10),
      tag: pick("tag", null),
      label: pick("label", null),
      minGapMs: pick("minGapMs", null),
      content: pick("content", null),
    });
    return r === true;
  } catch (err) {
    log("Native backup rotation error:", err);
    return false;
  }
}

interface NativeBackupEntry {
  path: string;
  ts_ms: number;
  tag?: string | null;
  label?: string | null;
  bytes: number;
}

export async function nativeListBackups(projectPath: string): Promise<BackupEntry[]> {
  try {
    const stem = backupStem(projectPath);
    if (!isSafeStem(stem)) throw new Error(`refused backup stem: ${JSON.stringify(stem)}`);
    const rows = ((await invoke("list_backups", { stem })) as NativeBackupEntry[] | null) ?? [];
    return rows.map((r) => ({
      path: r.path,
      ts: r.ts_ms,
      tag: r.tag ?? null,
      label: r.label ?? null,
      bytes: r.bytes,
    }));
  } catch (err) {
    log("Native list backups error:", err);
    return [];
  }
}

interface NativeBackupSummary {
  stem: string;
  count: number;
  bytes: number;
  newest_ts_ms: number;
}

export async function nativeBackupsSummary(): Promise<BackupSummaryRow[]> {
  try {
    const rows = ((await invoke("backups_summary", {})) as NativeBackupSummary[] | null) ?? [];
    return rows.map((r) => ({
      stem: r.stem,
      count: r.count,
      bytes: r.bytes,
      newestTs: r.newest_ts_ms,
    }));
  } catch (err) {
    log("Native backups summary error:", err);
    return [];
  }
}

export async function nativeDeleteProjectBackups(stem: string): Promise<number> {
  try {
    if (!isSafeStem(stem)) throw new Error(`refused backup stem: ${JSON.stringify(stem)}`);
    const n = await invoke("delete_project_backups", { stem });
    return typeof n === "number" ? n : 0;
  } catch (err) {
    log("Native delete backups error:", err);
    return 0;
  }
}

// A lock that cannot be taken reads as free, so the lock machinery never blocks opening.
export async function nativeProjectLockAcquire(path: string): Promise<LockAnswer> {
  try {
    const r = (await invoke("project_lock_acquire", { path })) as {
      held_by_other?: unknown;
      holder_pid?: unknown;
    } | null;
    return {
      heldByOther: Boolean(r?.held_by_other),
      holderPid: typeof r?.holder_pid === "number" ? r.holder_pid : 0,
    };
  } catch (err) {
    log("project lock acquire:", err);
    return { heldByOther: false, holderPid: 0 };
  }
}

export async function nativeProjectLockRefresh(path: string): Promise<void> {
  try {
    await invoke("project_lock_refresh", { path });
  } catch {
    // Invisible by design: the next refresh tries again.
  }
}

export async function nativeProjectLockRelease(path: string): Promise<void> {
  try {
    await invoke("project_lock_release", { path });
  } catch {
    // Invisible by design: dead locks are swept at the next start.
  }
}

// ---- App-data JSON files (bare names inside the application's local data directory) ----

// True only once the file is written, so callers can tell the writer it was saved.
export async function nativeWriteJson(name: string, value: unknown): Promise<boolean> {
  let path: string;
  try {
    path = await appDataPath(name);
  } catch (err) {
    log("Native write json error:", err);
    return false;
  }
  const text = JSON.stringify(value);
  try {
    await writeText(path, text);
    return true;
  } catch {
    // First run: the directory may not exist yet.
  }
  try {
    await invoke("plugin:fs|mkdir", { path: await appDataDir(), recursive: true });
  } catch {
    // The second write reports what went wrong.
  }
  try {
    await writeText(path, text);
    return true;
  } catch (err) {
    log("Native write json error:", err);
    return false;
  }
}

// A missing and a damaged file read alike: null, without a console entry.
export async function nativeReadJson<T = unknown>(name: string): Promise<T | null> {
  if (!isSafeFileName(name)) {
    log("Native read json error:", new Error(`refused file name: ${JSON.stringify(name)}`));
    return null;
  }
  try {
    return JSON.parse(await readText(await appDataPath(name))) as T;
  } catch {
    return null;
  }
}

export async function nativeRemoveFile(name: string): Promise<void> {
  let path: string;
  try {
    path = await appDataPath(name);
  } catch (err) {
    log("Native remove file error:", err);
    return;
  }
  try {
    await invoke("plugin:fs|remove", { path });
  } catch {
    // A file already gone is what the caller wanted.
  }
}

// ---- Other file dialogs ----

/** A chosen .docx; one whose size alone passes `maxBytes` is refused before it is read. */
export async function nativeOpenDocxFile(maxBytes?: number): Promise<OpenedWordFile | null> {
  try {
    const path = await openDialog([{ name: "Word document", extensions: ["docx"] }]);
    if (!path) return null;
    if (maxBytes !== undefined) {
      const st = (await invoke("plugin:fs|stat", { path }).catch(() => null)) as FsStat | null;
      if (st && typeof st.size === "number" && st.size > maxBytes)
        return { name: lastSegment(path), bytes: new Uint8Array(0), tooLarge: true };
    }
    const b64 = await invoke("plugin:fs|read_file", { path });
    return { name: lastSegment(path), bytes: base64ToBytes(String(b64)) };
  } catch (err) {
    log("Native open docx error:", err);
    return null;
  }
}

/** Bounds of an import's reads, given by the import (its limits module owns the numbers). */
export interface ImportReadLimits {
  /** One outline file, index or item text. */
  fileBytes: number;
  /** Every item text of one package together. */
  totalBytes: number;
  /** Item folders of one package. */
  parts: number;
}

/** A package read stopped at a limit; the import turns it into its message. */
export class ImportReadLimitError extends Error {
  constructor(
    readonly reason: "too-large" | "too-many",
    readonly bytes = 0,
  ) {
    super(reason);
  }
}

type BoundedText = { ok: true; text: string } | { ok: false; tooLarge?: number };

// A regular file only, no link followed, no FIFO opened, at most `maxBytes` read.
async function readBounded(path: string, maxBytes: number): Promise<BoundedText> {
  try {
    return { ok: true, text: String(await invoke("plugin:fs|read_text_file", { path, maxBytes })) };
  } catch (err) {
    const m = /^too large: (\d+)/.exec(String(err));
    return m ? { ok: false, tooLarge: Number(m[1]) } : { ok: false };
  }
}

export async function nativeOpenScrivenerFile(
  limits: ImportReadLimits,
): Promise<(ReadFile & { tooLargeBytes?: number }) | null> {
  try {
    const path = await openDialog([
      { name: "Scrivener Export", extensions: ["opml", "xml", "md", "markdown"] },
    ]);
    if (!path) return null;
    const name = lastSegment(path);
    const read = await readBounded(path, limits.fileBytes);
    if (read.ok) return { name, content: read.text };
    if (read.tooLarge !== undefined) return { name, content: "", tooLargeBytes: read.tooLarge };
    throw new Error(`could not read ${path}`);
  } catch (err) {
    log("Native open scrivener error:", err);
    return null;
  }
}

// Item folders are named as UUIDs: no other name may pick a text, a key or a path.
const ITEM_FOLDER = /^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$/;

/** Reads a Scrivener project folder. Errors reach the caller, which shows them. */
export async function nativeReadScrivPackage(
  limits: ImportReadLimits,
): Promise<ScrivenerPackage | null> {
  // A ".scriv" project is a folder; on this platform the dialog only offers folders in
  // directory mode, so the folder itself is what the writer picks.
  const pkg = await openDialog([{ name: "Scrivener Project", extensions: ["scriv"] }], true);
  if (!pkg) return null;
  const entries = await readDir(pkg);
  const index = entries.find(
    (e) => e.isFile && !e.isSymlink && e.name.toLowerCase().endsWith(".scrivx"),
  );
  if (!index) {
    throw new Error("That doesn't look like a Scrivener project — no .scrivx file found inside.");
  }
  const indexRead = await readBounded(joinPath(pkg, index.name), limits.fileBytes);
  if (!indexRead.ok) {
    if (indexRead.tooLarge !== undefined)
      throw new ImportReadLimitError("too-large", indexRead.tooLarge);
    throw new Error("Could not read that Scrivener project.");
  }
  const rtfByUuid: Record<string, string> = Object.create(null);
  const dataDir = joinPath(joinPath(pkg, "Files"), "Data");
  let items: DirEntry[] = [];
  try {
    items = await readDir(dataDir);
  } catch {
    // No Files/Data folder: no item texts.
  }
  if (items.length > limits.parts) throw new ImportReadLimitError("too-many");
  let total = 0;
  for (const item of items) {
    if (!item.isDirectory || item.isSymlink || !ITEM_FOLDER.test(item.name)) continue;
    const rtf = joinPath(joinPath(dataDir, item.name), "content.rtf");
    const room = Math.min(limits.fileBytes, limits.totalBytes - total);
    const read = await readBounded(rtf, room);
    if (read.ok) {
      total += read.text.length;
      rtfByUuid[item.name] = read.text;
    } else if (read.tooLarge !== undefined) {
      // One text over its own limit, or all of them together over theirs.
      throw new ImportReadLimitError(
        "too-large",
        read.tooLarge > limits.fileBytes ? read.tooLarge : total + read.tooLarge,
      );
    }
    // Missing, a link, a FIFO or unreadable: that item imports without text.
  }
  const seg = lastSegment(pkg.replace(/\/+$/, ""));
  const name = seg ? seg.replace(/\.scriv$/i, "") : "Imported Story";
  return { name: name || "Imported Story", scrivxXml: indexRead.text, rtfByUuid };
}

export async function nativeSaveTextFile(
  text: string,
  suggestedPath: string,
  filterName: string,
  extensions: string[],
): Promise<SaveOutcome> {
  try {
    const path = await saveDialog(suggestedPath, [{ name: filterName, extensions }]);
    if (!path) return { status: "cancelled" };
    await writeText(path, text);
    return { status: "written", path };
  } catch (err) {
    log("Native save text file error:", err);
    return { status: "failed", reason: err instanceof Error ? err.message : String(err) };
  }
}

/** How a save through the system dialog ended; a failure carries its reason. */
export type SaveOutcome =
  | { status: "written"; path: string }
  | { status: "cancelled" }
  | { status: "failed"; reason: string };

export async function nativeSaveBinaryFile(
  bytes: Uint8Array,
  suggestedPath: string,
  filterName: string,
  extensions: string[],
): Promise<SaveOutcome> {
  try {
    const path = await saveDialog(suggestedPath, [{ name: filterName, extensions }]);
    if (!path) return { status: "cancelled" };
    await invoke("plugin:fs|write_file", { path, data: bytesToBase64(bytes) });
    return { status: "written", path };
  } catch (err) {
    log("Native save binary file error:", err);
    return { status: "failed", reason: err instanceof Error ? err.message : String(err) };
  }
}

export const PRINT_EXPORT_FILE = "print-export.html";

/** True only once the file is written and the system's viewer was started on it. */
export async function nativeExportHtmlAndPrint(html: string, _label?: string): Promise<boolean> {
  try {
    await writeText(await appDataPath(PRINT_EXPORT_FILE), html);
    // The command opens that same file in the system's default viewer.
    await invoke("open_file_with_default_app", {});
    return true;
  } catch (err) {
    log("Native export HTML error:", err);
    return false;
  }
}

// ---- Windows ----
// The shell has no window lookup: showing a window by label succeeds only when it exists.
// Size limits, transparency and title-bar style are the shell's settings for these labels.

async function bringForward(label: string, unminimize: boolean): Promise<boolean> {
  try {
    if (unminimize) await invoke("plugin:window|unminimize", { label });
    await invoke("plugin:window|show", { label });
  } catch {
    return false;
  }
  await invoke("plugin:window|set_focus", { label });
  return true;
}

type WindowSpec = {
  label: string;
  url: string;
  title: string;
  width: number;
  height: number;
  minWidth?: number;
  minHeight?: number;
  /** Painted before the page's first frame, so a dark window never flashes light. */
  backgroundColor?: string;
};

/** Brings the window forward when it exists, else creates it; then `settle` finishes it. */
async function showOrCreateWindow(
  spec: WindowSpec,
  unminimize: boolean,
  settle: (label: string) => Promise<unknown>,
  errors: { open: string; settle: string },
): Promise<void> {
  try {
    if (await bringForward(spec.label, unminimize)) return;
    await invoke("plugin:webview|create_webview_window", spec);
  } catch (err) {
    log(errors.open, err);
    return;
  }
  try {
    await settle(spec.label);
  } catch (err) {
    log(errors.settle, err);
  }
}

export function nativeOpenDashboard(): Promise<void> {
  return showOrCreateWindow(
    {
      label: "dashboard",
      url: "/planner/dashboard",
      title: "Talewright — Dashboard",
      width: 1600,
      height: 900,
      minWidth: 900,
      minHeight: 600,
      backgroundColor: "#0D1117",
    },
    false,
    (label) => invoke("plugin:window|set_theme", { label, theme: "dark" }),
    { open: "Native open dashboard error:", settle: "Dashboard window error:" },
  );
}

export function openGuideWindow(): Promise<void> {
  return showOrCreateWindow(
    { label: "guide", url: "/guide", title: "How-to Guide", width: 1000, height: 900 },
    true,
    (label) => invoke("plugin:window|set_focus", { label }),
    { open: "Native open guide error:", settle: "Guide window error:" },
  );
}
