// The active board as parallel arrays: building it from a stored board, writing it back, and the
// lookups and derived views every operation reads.
import type { Board, Card, WritingStyle } from "./external";
import {
  isScriptHtml,
  makePlaceholderCard,
  resolveStyle,
  storedCardId,
  withCardUid,
} from "./external";
import type { BoardState, CardHeight, StickyNote } from "./boardTypes";
import { SLOT_FIELD_REGISTRY, type SlotFieldArrays, type SwtOverride } from "./slotFieldRegistry";
import type { CardPos } from "@/story/model/cardLocator";

export const ORPHAN_TRACK = "Orphan Scenes";
export const CHAPTER_DRAFT_TRACK = "Chapter Draft";
export const LEAD_IN_NAME = "Main Track";

export const defaultActMarkers = (n: number) => [Math.round(n / 3), Math.round((2 * n) / 3)];

/** Board keys this model reads and writes; everything else of a record is carried in `extra`. */
const BOARD_LEVEL_KEYS = [
  "id",
  "name",
  "slotIds",
  "slotUids",
  "slotStacks",
  "stackUids",
  "actMarkers",
  "actLabels",
  "actZones",
  "actZoneBoundaries",
  "chapterOrder",
  "chapterSlotOrder",
  "chapterBeatOrder",
  "chapterColorMap",
  "storyMarkers",
  "structureMarkers",
  "structureLabels",
  "structureArc",
  "writingStyle",
  "trackStyles",
  "laneStyles",
  "trackHeights",
  "plannerNotes",
  "targetWordCount",
  "targetDeadline",
  "wordHistory",
  "compileMeta",
  "stickyNotes",
];
const KNOWN_KEYS = new Set([...BOARD_LEVEL_KEYS, ...SLOT_FIELD_REGISTRY.map((f) => f.boardKey)]);

export type CardResolver = (id: number) => Card | null | undefined;

const LEGACY_CHAPTER_HEADER = -2;

/** A placed card for a stored id; an id nothing resolves stays as a placeholder so it is written back. */
function resolveOne(id: unknown, uid: unknown, resolve: CardResolver): Card | null {
  if (id == null || id === LEGACY_CHAPTER_HEADER) return null;
  const u = typeof uid === "string" ? uid : null;
  const card = typeof id === "number" ? resolve(id) : null;
  return card ? withCardUid(card, u) : makePlaceholderCard(id, u);
}

const arr = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

export function padArray<T>(a: readonly T[] | null | undefined, n: number, fill: T): T[] {
  const out = a ? a.slice() : [];
  while (out.length < n) out.push(fill);
  return out;
}

/** Slot count of a stored board: its length when titled, else at least 12. */
export function loadedSlotCount(record: Board): number {
  const L = arr(record.slotIds).length;
  const titled = arr(record.chapterTitles).some((t) => t != null);
  return titled ? L : Math.max(12, L);
}

/** Older flags that kept a stacked card out of the manuscript make an unset mode "research". */
export function migrateStackModes(modes: unknown[], exclude: unknown[]): unknown[] {
  if (!exclude.some((l) => Array.isArray(l) && l.some((x) => x === true))) return modes;
  return exclude.map((ex, i) => {
    const m = modes[i];
    if (!Array.isArray(ex)) return m ?? null;
    const list = Array.isArray(m) ? m.slice() : ex.map(() => null);
    ex.forEach((flag, k) => {
      if (flag === true && !list[k]) list[k] = "research";
    });
    return list;
  });
}

const CUT_TO_N = new Set([
  "slotPhotos",
  "slotDates",
  "slotDateValues",
  "stackDateValues",
  "slotActTags",
  "stackActTags",
]);

/** Applies stored Speed/Demand/Tension overrides to the slot cards, key by key. */
export function applySwt(card: Card | null, o: SwtOverride | null | undefined): Card | null {
  if (!card || !o) return card;
  const next = { ...card };
  if ("s" in o) next.pacingDelta = o.s ?? null;
  if ("w" in o) next.cognitiveLoad = o.w ?? null;
  if ("t" in o) next.powerSuspense = o.t ?? null;
  return next;
}

/** Builds the active state from a record; the caller has made sure the card cache holds its ids. */
export function boardStateFromRecord(record: Board, resolve: CardResolver): BoardState {
  const n = loadedSlotCount(record);
  const r = record as unknown as Record<string, unknown>;
  const slotUids = arr(r.slotUids);
  const stackUids = arr(r.stackUids);
  const slots = padArray(
    arr(r.slotIds).map((id, i) => resolveOne(id, slotUids[i], resolve)),
    n,
    null,
  );
  const stacks = padArray(
    arr(r.slotStacks).map((list, i) => {
      if (!Array.isArray(list) || list.length === 0) return null;
      const uids = arr(stackUids[i]);
      // A stacked id that resolves to nothing keeps its place so no per-stack entry shifts.
      return list.map((id, k) => {
        const uid = typeof uids[k] === "string" ? (uids[k] as string) : null;
        const card = typeof id === "number" ? resolve(id) : null;
        return card ? withCardUid(card, uid)! : makePlaceholderCard(id, uid);
      });
    }),
    n,
    null,
  );
  const fields = {} as Record<string, unknown[]>;
  for (const f of SLOT_FIELD_REGISTRY) {
    let v = arr(r[f.boardKey]);
    if (f.name === "slotModes") v = v.map((m) => (m === "research" ? "research" : "writing"));
    if (f.name === "stackModes") v = migrateStackModes(v, arr(r.stackChapterExclude));
    let out = padArray(v, n, f.fill);
    if (CUT_TO_N.has(f.name)) out = out.slice(0, n);
    fields[f.name] = out;
  }
  const swt = fields.slotSwt as (SwtOverride | null)[];
  if (swt.some((o) => o)) for (let i = 0; i < n; i++) slots[i] = applySwt(slots[i], swt[i]);
  const stackSwt = fields.stackSwt as ((SwtOverride | null)[] | null)[];
  stackSwt.forEach((row, i) => {
    const pile = stacks[i];
    if (!Array.isArray(row) || !pile) return;
    stacks[i] = pile.map((card, k) => (row[k] ? (applySwt(card, row[k]) as Card) : card));
  });
  const extra: Record<string, unknown> = {};
  for (const [k, v] of Object.entries(r)) if (!KNOWN_KEYS.has(k)) extra[k] = v;
  const obj = <T>(v: unknown, d: T): T =>
    v && typeof v === "object" && !Array.isArray(v) ? (v as T) : d;
  return {
    ...(fields as unknown as SlotFieldArrays),
    id: record.id,
    name: record.name,
    slots,
    stacks,
    actMarkers: Array.isArray(r.actMarkers) ? (r.actMarkers as number[]) : defaultActMarkers(n),
    actLabels: Array.isArray(r.actLabels) ? (r.actLabels as string[]) : null,
    actZones: Array.isArray(r.actZones) ? (r.actZones as string[]) : ["Act 1", "Act 2", "Act 3"],
    actZoneBoundaries: Array.isArray(r.actZoneBoundaries) ? (r.actZoneBoundaries as number[]) : [],
    chapterOrder: Array.isArray(r.chapterOrder) ? (r.chapterOrder as string[]) : [],
    chapterSlotOrder: obj(r.chapterSlotOrder, {}),
    chapterBeatOrder: obj(r.chapterBeatOrder, {}),
    chapterColorMap: obj(r.chapterColorMap, {}),
    storyMarkers: Array.isArray(r.storyMarkers)
      ? (r.storyMarkers as BoardState["storyMarkers"])
      : [],
    structureMarkers: Array.isArray(r.structureMarkers) ? (r.structureMarkers as number[]) : [],
    structureLabels: Array.isArray(r.structureLabels) ? (r.structureLabels as string[]) : [],
    structureArc: typeof r.structureArc === "string" ? r.structureArc : null,
    writingStyle: (r.writingStyle as WritingStyle | null) ?? null,
    trackStyles: obj(r.trackStyles, obj(r.laneStyles, {})),
    trackHeights: obj<Record<string, CardHeight>>(r.trackHeights, {}),
    plannerNotes: typeof r.plannerNotes === "string" ? r.plannerNotes : "",
    targetWordCount: typeof r.targetWordCount === "number" ? r.targetWordCount : null,
    targetDeadline: typeof r.targetDeadline === "string" ? r.targetDeadline : null,
    wordHistory: obj(r.wordHistory, {}),
    compileMeta: r.compileMeta ?? null,
    extra,
  };
}

/** The record written back for the active board, under the stored keys. */
export function boardStateToRecord(b: BoardState, stickyNotes: StickyNote[]): Board {
  const rec: Record<string, unknown> = {
    ...b.extra,
    id: b.id,
    name: b.name,
    slotIds: b.slots.map((c) => storedCardId(c)),
    slotUids: b.slots.map((c) => c?.uid ?? null),
    slotStacks: b.stacks.map((s) => (s ? s.map((c) => storedCardId(c)) : null)),
    stackUids: b.stacks.map((s) => (s ? s.map((c) => c.uid ?? null) : null)),
    actMarkers: b.actMarkers,
    actLabels: b.actLabels,
    plannerNotes: b.plannerNotes,
    stickyNotes,
    chapterSlotOrder: b.chapterSlotOrder,
    chapterBeatOrder: b.chapterBeatOrder,
    chapterOrder: b.chapterOrder,
    chapterColorMap: b.chapterColorMap,
    targetWordCount: b.targetWordCount,
    targetDeadline: b.targetDeadline,
    wordHistory: b.wordHistory,
    compileMeta: b.compileMeta,
    actZones: b.actZones,
    actZoneBoundaries: b.actZoneBoundaries,
    storyMarkers: b.storyMarkers,
    writingStyle: b.writingStyle,
    trackStyles: b.trackStyles,
    trackHeights: b.trackHeights,
    structureMarkers: b.structureMarkers,
    structureLabels: b.structureLabels,
    structureArc: b.structureArc,
  };
  for (const f of SLOT_FIELD_REGISTRY) rec[f.boardKey] = b[f.name];
  return rec as unknown as Board;
}

export const slotCount = (b: BoardState) => b.slots.length;

/** Every uid on the board with its position; stack null for a slot card. */
export function cardPositionByUid(b: BoardState): Map<string, CardPos> {
  const m = new Map<string, CardPos>();
  b.slots.forEach((c, i) => {
    if (c?.uid) m.set(c.uid, { slotIdx: i, stackIdx: null });
  });
  b.stacks.forEach((s, i) =>
    s?.forEach((c, k) => {
      if (c?.uid) m.set(c.uid, { slotIdx: i, stackIdx: k });
    }),
  );
  return m;
}

export function uidAt(
  b: BoardState,
  slot: number | null | undefined,
  stack?: number | null,
): string | null {
  if (slot == null || slot < 0) return null;
  if (stack == null || stack < 0) return b.slots[slot]?.uid ?? null;
  return b.stacks[slot]?.[stack]?.uid ?? null;
}

export function trackTitleOf(b: BoardState, slot: number): string | null {
  for (let i = Math.min(slot, b.chapterTitles.length - 1); i >= 0; i--) {
    if (b.chapterTitles[i] != null) return b.chapterTitles[i];
  }
  return null;
}

// Whether a board's texts hold script markup, remembered per pair of note arrays: every card
// asks, and the arrays are replaced, never changed in place, whenever a note changes.
const scriptHeld = new WeakMap<object, { stackNotes: object; script: boolean }>();

function holdsScript(b: BoardState): boolean {
  const known = scriptHeld.get(b.slotNotes);
  if (known && known.stackNotes === b.stackNotes) return known.script;
  const script =
    b.slotNotes.some((n) => isScriptHtml(n)) ||
    b.stackNotes.some((l) => l?.some((n) => isScriptHtml(n)));
  scriptHeld.set(b.slotNotes, { stackNotes: b.stackNotes, script });
  return script;
}

export function boardStyle(b: BoardState): WritingStyle {
  if (b.writingStyle) return b.writingStyle;
  return holdsScript(b) ? "script" : "book";
}

export function slotStyle(b: BoardState, slot: number, stack?: number | null): WritingStyle {
  const title = trackTitleOf(b, slot);
  const research =
    stack == null || stack < 0
      ? b.slotModes[slot] === "research"
      : b.stackModes[slot]?.[stack] === "research";
  return resolveStyle({
    isResearch: research,
    trackStyle: title ? b.trackStyles[title] : null,
    boardStyle: boardStyle(b),
  });
}

/** Number of cells the screen draws. */
export function displaySlotCount(b: BoardState): number {
  const n = b.slots.length;
  if (n === 0) return 0;
  if (b.chapterTitles.some((t) => t != null)) return n;
  let last = -1;
  let filled = 0;
  for (let i = 0; i < n; i++) {
    if (b.slots[i]) filled++;
    if (b.slots[i] || b.chapterTitles[i] != null) last = i;
  }
  const m = Math.max(12, filled + 2);
  if (n < m) return m;
  return Math.min(n, Math.max(12, last + 2));
}

export interface TrackGroup {
  chapterIdx: number | null;
  title: string | null;
  slotIndices: number[];
  isCollapsed: boolean;
}

/** Tracks in slot order over the displayed cells. */
export function trackGroupsInSlotOrder(b: BoardState, collapsed: readonly number[]): TrackGroup[] {
  const shown = displaySlotCount(b);
  const groups: TrackGroup[] = [];
  let cur: TrackGroup = {
    chapterIdx: null,
    title: null,
    slotIndices: [],
    isCollapsed: collapsed.includes(-1),
  };
  for (let i = 0; i < shown; i++) {
    const t = b.chapterTitles[i];
    if (t != null) {
      if (cur.slotIndices.length || cur.chapterIdx != null) groups.push(cur);
      cur = { chapterIdx: i, title: t, slotIndices: [], isCollapsed: collapsed.includes(i) };
    }
    cur.slotIndices.push(i);
  }
  groups.push(cur);
  return groups.filter((g) => g.slotIndices.length > 0);
}

/** Display order: lead-in and "Orphan Scenes" first, then titled tracks in the track order. */
export function orderTrackGroups(
  groups: TrackGroup[],
  trackOrder: readonly string[],
): TrackGroup[] {
  if (!trackOrder.length) return groups;
  const first = groups.filter((g) => g.title == null || g.title === ORPHAN_TRACK);
  const titled = groups.filter((g) => g.title != null && g.title !== ORPHAN_TRACK);
  const listed = trackOrder.flatMap((t) => titled.filter((g) => g.title === t));
  const rest = titled.filter((g) => !listed.includes(g));
  return [...first, ...listed, ...rest];
}

/** Index among the track groups of the first titled track other than "Orphan Scenes". */
export function firstStoryTrackIndex(groups: TrackGroup[]): number | null {
  const i = groups.findIndex((g) => g.title != null && g.title !== ORPHAN_TRACK);
  return i < 0 ? null : i;
}

/** Range of a titled track: first slot and the index just past its last slot. */
export function trackRange(b: BoardState, start: number): { start: number; end: number } {
  let end = start + 1;
  while (end < b.slots.length && b.chapterTitles[end] == null) end++;
  return { start, end: Math.max(end, start + 1) };
}

export function orphanTrackStart(b: BoardState): number | null {
  const i = b.chapterTitles.indexOf(ORPHAN_TRACK);
  return i < 0 ? null : i;
}

export function firstTitleIndex(b: BoardState): number {
  return b.chapterTitles.findIndex((t) => t != null);
}
