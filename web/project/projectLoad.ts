// Reading a `.tlwp` text: the size limit, parsing, the shape check with its refusal texts, and
// the load-time conversions that turn a document into records the page can install.
import { characterColor, LEGACY_CHAR_COLORS } from "@/templates/characterPalette";
import { newBoard, randomUuid, type Board, type OwnedRecord } from "./boardRecord";
import { readBoardRecord } from "./boardRead";
import {
  sanitizeRichText,
  sanitizeVersionList,
  sanitizeNoteList,
  sanitizeStackNoteList,
} from "./noteSanitizer";
import type {
  ProjectStoryRecords,
  ProjectValues,
  StoredBeatVersion,
  StoredCustomTemplate,
} from "./projectFileTypes";
import { formatMegabytesOf, PROJECT_TEXT_LIMIT, tooLargeMessage } from "./projectLimits";
import { isLegacySnapshotKey, isSafeId, LEGACY_SNAPSHOT_PREFIX } from "./safeIds";
import { isPlainObject } from "./plainObject";
import { readProjectValues, savedViewsOfBoards } from "./projectValues";

export const INVALID_FILE_MESSAGE = "Invalid .tlwp file.";

type Obj = Record<string, unknown>;

export const isTooLarge = (text: string): boolean => text.length > PROJECT_TEXT_LIMIT;
export const formatMegabytes = (text: string): string => formatMegabytesOf(text.length);
/** The size alert for a file refused on its size on disk, before it was read. */
export const fileTooLargeMessage = (bytes: number): string =>
  tooLargeMessage(formatMegabytesOf(bytes));

/** Null when the value may be a project, else why it is not. */
export function validateProjectShape(value: unknown): string | null {
  if (!isPlainObject(value)) return "the file is not a project";
  const planners = value.planners;
  if (!Array.isArray(planners)) return null;
  for (let i = 0; i < planners.length; i++) {
    const b = planners[i];
    if (!isPlainObject(b)) return `board ${i + 1} is not a board`;
    if (!Array.isArray(b.slotIds)) return `board ${i + 1} has no list of cards`;
  }
  return null;
}

export type ProjectTextCheck =
  | { ok: true; file: Obj }
  | { ok: false; kind: "too-large"; message: string }
  | { ok: false; kind: "invalid"; reason: string | null };

/** The file-level checks; nothing of the open project is touched. */
export function checkProjectText(text: string): ProjectTextCheck {
  if (isTooLarge(text)) {
    return { ok: false, kind: "too-large", message: tooLargeMessage(formatMegabytes(text)) };
  }
  let value: unknown;
  let parsed = false;
  try {
    value = JSON.parse(text);
    parsed = true;
  } catch {
    parsed = false;
  }
  const reason = parsed ? validateProjectShape(value) : null;
  if (reason) console.warn("[loadFromText] refusing file:", reason);
  if (!parsed || reason || !isPlainObject(value) || !value.version) {
    return { ok: false, kind: "invalid", reason };
  }
  return { ok: true, file: value };
}

/** A project that passed the checks, with every load-time conversion made. */
export interface LoadedProject extends ProjectValues {
  trackOrder: string[];
  boards: Board[];
  activeId: string;
  story: ProjectStoryRecords;
  /** Lists for the active board's photo stores; null leaves the stores as they are. */
  slotPhotos: unknown[] | null;
  stackPhotos: unknown[] | null;
  /** Null when the file has none: the working copy's legacy lists stay. */
  beatSnapshots: Record<string, unknown[]> | null;
  /** Non-empty version lists by beat id, for the beat-version store. */
  beatVersions: Record<string, StoredBeatVersion[]>;
  /** Null when the file holds no templates: the writer's library stays as it is. */
  customTemplates: StoredCustomTemplate[] | null;
  collaborator: OwnedRecord | null;
  baseSnapshot: OwnedRecord | null;
}

export interface LoadDeps {
  /** The board model's sticky-note normaliser for one board record. */
  normalizeBoardNotes?: (board: Board) => OwnedRecord[];
}

const map = <T>(v: unknown): Record<string, T> =>
  isPlainObject(v) ? (v as Record<string, T>) : {};
const list = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);
const obj = (v: unknown, dflt: () => OwnedRecord): OwnedRecord => (isPlainObject(v) ? v : dflt());

function readBoards(raw: Obj, deps: LoadDeps): { boards: Board[]; activeId: string } {
  const src = Array.isArray(raw.planners) ? raw.planners : [];
  if (src.length === 0) {
    const b = newBoard("Board");
    return { boards: [b], activeId: b.id };
  }
  const seen = new Set<string>();
  let activeId: string | null = null;
  const boards = src.map((el) => {
    const rawId = (el as Obj).id;
    let b = readBoardRecord(el as Obj, "file");
    if (seen.has(b.id)) b = { ...b, id: randomUuid() };
    seen.add(b.id);
    if (activeId === null && rawId === raw.activeId) activeId = b.id;
    if (deps.normalizeBoardNotes) b = { ...b, stickyNotes: deps.normalizeBoardNotes(b) };
    return b;
  });
  return { boards, activeId: activeId ?? boards[0].id };
}

function readCharColors(v: unknown): Record<string, string> {
  const legacy = new Set(LEGACY_CHAR_COLORS.map((c) => c.toLowerCase()));
  const out: Record<string, string> = {};
  for (const [name, color] of Object.entries(map<unknown>(v))) {
    if (typeof color !== "string") continue;
    out[name] = legacy.has(color.toLowerCase()) ? characterColor(name) : color;
  }
  return out;
}

function readSavedViews(
  raw: Obj,
  boards: Board[],
): { views: OwnedRecord[]; defaultViewId: string | null } {
  const fileViews = list<OwnedRecord>(raw.savedViews);
  const defaultViewId = typeof raw.defaultViewId === "string" ? raw.defaultViewId : null;
  if (fileViews.length > 0) return { views: fileViews, defaultViewId };
  const older = savedViewsOfBoards(boards);
  return { views: older.savedViews, defaultViewId: defaultViewId ?? older.defaultViewId };
}

// Only keys of the legacy form are taken: anything else could overwrite unrelated storage.
function readLegacySnapshots(v: unknown): Record<string, unknown[]> | null {
  if (!isPlainObject(v)) return null;
  const out: Record<string, unknown[]> = {};
  for (const [key, value] of Object.entries(v)) {
    if (isLegacySnapshotKey(key) && Array.isArray(value))
      out[key] = sanitizeVersionList(value) as unknown[];
  }
  return out;
}

function readBeatVersions(v: unknown): Record<string, StoredBeatVersion[]> {
  const out: Record<string, StoredBeatVersion[]> = {};
  for (const [id, versions] of Object.entries(map<unknown>(v))) {
    if (!isSafeId(id) || !Array.isArray(versions) || versions.length === 0) continue;
    out[id] = sanitizeVersionList(versions) as StoredBeatVersion[];
  }
  return out;
}

const newTemplateId = () =>
  `ct-${Date.now()}-${Math.random().toString(36).slice(2, 6).padEnd(4, "0")}`;

// A template's board travels as JSON text; its rich text is cleaned like any board's.
function sanitizeTemplateBoard(text: string): string {
  let board: unknown;
  try {
    board = JSON.parse(text);
  } catch {
    return text;
  }
  if (!isPlainObject(board)) return text;
  const clean: Obj = {
    ...board,
    notes: sanitizeNoteList(board.notes),
    stackNotes: sanitizeStackNoteList(board.stackNotes),
  };
  if (typeof clean.plannerNotes === "string")
    clean.plannerNotes = sanitizeRichText(clean.plannerNotes);
  for (const k of ["notes", "stackNotes"]) if (board[k] === undefined) delete clean[k];
  return JSON.stringify(clean);
}

function readCustomTemplates(v: unknown): StoredCustomTemplate[] | null {
  if (!Array.isArray(v) || v.length === 0) return null;
  const seen = new Set<string>();
  const out: StoredCustomTemplate[] = [];
  for (const t of v) {
    if (!isPlainObject(t)) continue;
    const copy = { ...t } as StoredCustomTemplate;
    if (!isSafeId(copy.id) || seen.has(copy.id)) copy.id = newTemplateId();
    seen.add(copy.id);
    if (typeof copy.name !== "string") copy.name = "Template";
    if (typeof copy.plannerData === "string")
      copy.plannerData = sanitizeTemplateBoard(copy.plannerData);
    out.push(copy);
  }
  return out;
}

/** The load-time conversions of a document that passed `checkProjectText`. */
export function readProjectFile(raw: Obj, deps: LoadDeps = {}): LoadedProject {
  const { boards, activeId } = readBoards(raw, deps);
  const { views, defaultViewId } = readSavedViews(raw, boards);
  return {
    boards,
    activeId,
    story: {
      charProfiles: map(raw.charProfiles),
      charNotes: map(raw.charNotes),
      locationProfiles: map(raw.locationProfiles),
      charColors: readCharColors(raw.charColors),
      storyQuestions: list(raw.storyQuestions),
      plantPayoffs: list(raw.plantPayoffs),
      cmmState: obj(raw.cmmState, () => ({
        groups: [],
        links: [],
      })) as ProjectStoryRecords["cmmState"],
      charRelTree: obj(raw.charRelTree, () => ({
        relationships: [],
        charTitles: {},
        nodePositions: {},
        clusters: [],
      })) as ProjectStoryRecords["charRelTree"],
      charPhotos: map(raw.charPhotos),
      knowledgeItems: list(raw.knowledgeItems),
      charBios: map(raw.charBios),
      charFacts: map(raw.charFacts),
      charBackstory: map(raw.charBackstory),
      extraChars: list(raw.extraChars),
      extraLocations: list(raw.extraLocations),
    },
    ...readProjectValues(raw),
    trackOrder: list(raw.trackOrder),
    savedViews: views,
    defaultViewId,
    slotPhotos: Array.isArray(raw.slotPhotos) ? raw.slotPhotos : null,
    stackPhotos: Array.isArray(raw.stackPhotos) ? raw.stackPhotos : null,
    beatSnapshots: readLegacySnapshots(raw.beatSnapshots),
    beatVersions: readBeatVersions(raw.beatVersions),
    customTemplates: readCustomTemplates(raw.customTemplates),
    collaborator: isPlainObject(raw.collaborator) ? raw.collaborator : null,
    baseSnapshot: isPlainObject(raw.baseSnapshot) ? raw.baseSnapshot : null,
  };
}

/**
 * The writer's template library after opening a file: the file's templates replace those with
 * the same id and are added otherwise; templates only the writer has are kept.
 */
export function mergeCustomTemplates(
  library: readonly StoredCustomTemplate[],
  fromFile: readonly StoredCustomTemplate[] | null,
): StoredCustomTemplate[] {
  if (!fromFile || fromFile.length === 0) return library.slice();
  const byId = new Map(fromFile.map((t) => [t.id, t]));
  const out = library.map((t) => byId.get(t.id) ?? t);
  const have = new Set(library.map((t) => t.id));
  for (const t of fromFile) if (!have.has(t.id)) out.push(t);
  return out;
}

/** Replaces the working copy's legacy snapshot lists by the file's. */
export function installLegacyBeatSnapshots(
  store: Storage,
  snapshots: Record<string, unknown[]>,
): void {
  const stale: string[] = [];
  for (let i = 0; i < store.length; i++) {
    const k = store.key(i);
    if (k && k.startsWith(LEGACY_SNAPSHOT_PREFIX)) stale.push(k);
  }
  for (const k of stale) store.removeItem(k);
  for (const [k, v] of Object.entries(snapshots)) {
    if (!isLegacySnapshotKey(k)) continue;
    try {
      store.setItem(k, JSON.stringify(v));
    } catch {
      // A full store drops the list; the project itself still opens.
    }
  }
}

export interface LoadHost {
  alert(message: string): void;
  /** Opens the recovery dialog when the path has backups; true when it did. */
  offerBackupRecovery(path: string): Promise<boolean>;
  /** Installs the checked project into the working copy and the page. */
  install(
    project: LoadedProject,
    source: { fileHandle: unknown; fileName: string | null; path: string | null },
  ): Promise<void>;
  deps?: LoadDeps;
}

/** Opens a project text: refused files change nothing; accepted ones go on to installation. */
export async function loadFromText(
  text: string,
  fileHandle: unknown,
  fileName: string | null,
  path: string | null,
  host: LoadHost,
): Promise<void> {
  const check = checkProjectText(text);
  if (!check.ok) {
    if (check.kind === "too-large") {
      host.alert(check.message);
      return;
    }
    if (path && (await host.offerBackupRecovery(path))) return;
    host.alert(INVALID_FILE_MESSAGE);
    return;
  }
  await host.install(readProjectFile(check.file, host.deps), { fileHandle, fileName, path });
}
