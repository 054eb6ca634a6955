// Conversions made when a stored board record is read, and the padding applied when it is
// installed as the active board.
import {
  BASE_SLOT_LISTS,
  BOARD_FIELDS,
  boardFieldDefault,
  boardSlotCount,
  defaultActMarkers,
  ORPHAN_TRACK,
  randomUuid,
  type Board,
} from "./boardRecord";
import {
  sanitizeHtmlFieldsDeep,
  sanitizeNoteList,
  sanitizeRichText,
  sanitizeStackNoteList,
} from "./noteSanitizer";
import { isSafeId } from "./safeIds";
import { isPlainObject } from "./plainObject";

export type BoardSource = "file" | "workingCopy";

/**
 * Keeps the first "Orphan Scenes" title only and cuts titles past the board's end. Duplicates
 * are counted before the cut.
 */
export function repairTrackTitles(
  titles: (string | null)[],
  slotCount: number,
): { titles: (string | null)[]; duplicates: number; cut: number } {
  let seen = false;
  let duplicates = 0;
  const out = titles.map((t) => {
    if (t !== ORPHAN_TRACK) return t;
    if (!seen) {
      seen = true;
      return t;
    }
    duplicates++;
    return null;
  });
  const cut = Math.max(0, out.length - slotCount);
  return { titles: cut ? out.slice(0, slotCount) : out, duplicates, cut };
}

const nulls = (n: number): null[] => new Array<null>(n).fill(null);

const FILE_NULL_DEFAULTS = [
  "actLabels",
  "plannerNotes",
  "beatDescs",
  "sceneColors",
  "scenePurposes",
  "sceneChars",
  "slotLocations",
  "stackLocations",
] as const;
const RESTORE_NULL_DEFAULTS = [
  "slotPovChars",
  "stackPovChars",
  "slotWordCounts",
  "stackWordCounts",
  "targetWordCount",
  "slotPhotos",
  "stackPhotos",
] as const;

/**
 * A stored record made safe to install: rich text cleaned, track titles repaired, missing
 * fields given their read defaults, and an id that can name app-data files. Returns a new
 * record; the keys it already had keep their positions.
 */
export function readBoardRecord(raw: Record<string, unknown>, source: BoardSource): Board {
  const b: Record<string, unknown> = { ...raw };
  if (!isSafeId(b.id)) b.id = randomUuid();
  if (typeof b.name !== "string") b.name = "Board";
  if (!Array.isArray(b.slotIds)) b.slotIds = [];
  const L = (b.slotIds as unknown[]).length;

  b.notes = sanitizeNoteList(b.notes);
  b.stackNotes = sanitizeStackNoteList(b.stackNotes);
  if (typeof b.plannerNotes === "string") b.plannerNotes = sanitizeRichText(b.plannerNotes);
  if (b.compileMeta != null) b.compileMeta = sanitizeHtmlFieldsDeep(b.compileMeta);

  if (Array.isArray(b.chapterTitles)) {
    const r = repairTrackTitles(b.chapterTitles as (string | null)[], L);
    if (r.duplicates || r.cut) {
      console.warn(
        `[planner] repaired chapterTitles on load: ${r.duplicates} duplicate "${ORPHAN_TRACK}" anchor(s), ${r.cut} entr(ies) past the end of the board`,
      );
      b.chapterTitles = r.titles;
    }
  }

  for (const k of BASE_SLOT_LISTS) if (b[k] == null) b[k] = nulls(L);
  if (b.actMarkers == null) b.actMarkers = defaultActMarkers(L);
  for (const k of FILE_NULL_DEFAULTS) if (b[k] === undefined) b[k] = null;
  if (source === "workingCopy") {
    for (const k of RESTORE_NULL_DEFAULTS) if (b[k] === undefined) b[k] = null;
    if (b.name === "My Story") b.name = "Board";
  }
  return b as unknown as Board;
}

/** Stacked cards flagged by the older exclusion list become research cards when unmoded. */
export function migrateStackModes(
  stackModes: Board["stackModes"],
  exclude: Board["stackChapterExclude"],
): Board["stackModes"] {
  if (
    !Array.isArray(exclude) ||
    !exclude.some((s) => Array.isArray(s) && s.some((x) => x === true))
  ) {
    return stackModes;
  }
  const modes = Array.isArray(stackModes) ? stackModes : [];
  const n = Math.max(modes.length, exclude.length);
  const out: Board["stackModes"] = [];
  for (let i = 0; i < n; i++) {
    const ex = exclude[i];
    const m = modes[i] ?? null;
    if (!Array.isArray(ex)) {
      out.push(m);
      continue;
    }
    const len = Math.max(ex.length, Array.isArray(m) ? m.length : 0);
    out.push(
      Array.from({ length: len }, (_, k) => {
        const cur = Array.isArray(m) ? (m[k] ?? null) : null;
        return ex[k] === true && !cur ? "research" : cur;
      }),
    );
  }
  return out;
}

function padTo<T>(list: unknown, n: number, fill: T, cut: boolean): T[] {
  const src = Array.isArray(list) ? (list as T[]) : [];
  const out = cut && src.length > n ? src.slice(0, n) : src.slice();
  while (out.length < n) out.push(fill);
  return out;
}

/**
 * The record as the page holds its active board: every per-slot list and the outer list of
 * every per-stack list padded to the slot count (some also cut), board-level fields given
 * their install defaults, slot modes normalised and older stack exclusions converted.
 */
export function padBoardForInstall(board: Board): Board {
  const L = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  const n = boardSlotCount(board);
  const src = board as unknown as Record<string, unknown>;
  const out: Record<string, unknown> = { ...src };
  for (const spec of BOARD_FIELDS) {
    const v = src[spec.key];
    if (spec.shape === "board") {
      if (v == null) out[spec.key] = boardFieldDefault(spec.key, L);
      continue;
    }
    if (spec.key === "slotModes") {
      out.slotModes = padTo(v, n, "writing", false).map((m) =>
        m === "research" ? "research" : "writing",
      );
      continue;
    }
    out[spec.key] = padTo(v, n, null, !!spec.cut);
  }
  if (board.trackStyles == null && isPlainObject(board.laneStyles))
    out.trackStyles = board.laneStyles;
  out.stackModes = padTo(
    migrateStackModes(
      out.stackModes as Board["stackModes"],
      out.stackChapterExclude as Board["stackChapterExclude"],
    ),
    n,
    null,
    false,
  );
  // id and name are board-level and always present after reading.
  out.id = board.id;
  out.name = board.name;
  return out as unknown as Board;
}
