// The stored form of one board ("planner" in the data) and its field list.
// Per-slot lists have one entry per slot; per-stack lists have, per slot, null or one entry per
// stacked card. The active board is written in BOARD_FIELDS order.

import type { CardId } from "@/cards/model/cardId";
import type { SwtOverride } from "@/cards/model/swtOverride";

export type { CardId, SwtOverride };

export type BoardFieldShape = "board" | "slot" | "stack";
/** A per-stack list: per slot, null (no stacked cards) or one entry per stacked card. */
export type PerStack<T> = (T[] | null)[];
/** A per-slot list. */
export type PerSlot<T> = (T | null)[];

export type SlotMode = "writing" | "research";
export type WritingStyle = "book" | "play" | "script" | "plain";
export type TrackHeight = "full" | "compact" | "mini";

export interface SlotPhoto {
  dataUrl: string;
  cropX?: number;
  cropY?: number;
  scale?: number;
  subtitle?: string;
}

export interface ScenePurpose {
  goal?: string;
  conflict?: string;
  outcome?: string;
}

export interface ChapterBeatRef {
  slotIdx: number;
  stackIdx: number;
}

/**
 * Records owned by other modules (sticky notes, motivation entries, story markers, compile
 * settings, saved views) are carried here as opaque objects; their owners give them a shape.
 */
export type OwnedRecord = object;

export interface Board {
  id: string;
  name: string;
  slotIds: CardId[];
  slotUids?: PerSlot<string> | null;
  stackUids?: PerStack<string | null> | null;
  notes?: PerSlot<string> | null;
  titles?: PerSlot<string> | null;
  statuses?: PerSlot<string> | null;
  actMarkers?: number[] | null;
  actLabels?: string[] | null;
  plannerNotes?: string | null;
  stickyNotes?: OwnedRecord[] | null;
  slotStacks?: PerStack<CardId> | null;
  stackTitles?: PerStack<string | null> | null;
  stackNotes?: PerStack<string | null> | null;
  stackStatuses?: PerStack<string | null> | null;
  stackChars?: PerStack<string[] | null> | null;
  stackColors?: PerStack<string | null> | null;
  stackPhotos?: PerStack<SlotPhoto | null> | null;
  beatDescs?: PerSlot<string> | null;
  sceneColors?: PerSlot<string> | null;
  scenePurposes?: PerSlot<ScenePurpose> | null;
  sceneChars?: PerSlot<string[]> | null;
  chapterTitles?: PerSlot<string> | null;
  slotLocations?: PerSlot<string> | null;
  stackLocations?: PerStack<string | null> | null;
  slotCharMotivations?: PerSlot<Record<string, OwnedRecord[]>> | null;
  slotPovChars?: PerSlot<string> | null;
  stackPovChars?: PerStack<string | null> | null;
  slotChapterTags?: PerSlot<string> | null;
  stackChapterTags?: PerStack<string | null> | null;
  stackChapterExclude?: PerStack<true | null> | null;
  chapterSlotOrder?: Record<string, number[]> | null;
  chapterBeatOrder?: Record<string, ChapterBeatRef[]> | null;
  chapterOrder?: string[] | null;
  chapterColorMap?: Record<string, string> | null;
  slotWordCounts?: PerSlot<number> | null;
  stackWordCounts?: PerStack<number | null> | null;
  targetWordCount?: number | null;
  targetDeadline?: string | null;
  wordHistory?: Record<string, number> | null;
  compileMeta?: OwnedRecord | null;
  slotPhotos?: PerSlot<SlotPhoto> | null;
  actZones?: string[] | null;
  actZoneBoundaries?: number[] | null;
  slotSynopses?: PerSlot<string> | null;
  slotModes?: PerSlot<SlotMode> | null;
  stackModes?: PerStack<SlotMode | null> | null;
  slotActTags?: PerSlot<string> | null;
  stackActTags?: PerStack<string | null> | null;
  storyMarkers?: OwnedRecord[] | null;
  slotSwt?: PerSlot<SwtOverride> | null;
  stackSwt?: PerStack<SwtOverride | null> | null;
  slotDates?: PerSlot<string> | null;
  slotDateValues?: PerSlot<string> | null;
  stackDateValues?: PerStack<string | null> | null;
  writingStyle?: WritingStyle | null;
  trackStyles?: Record<string, WritingStyle> | null;
  trackHeights?: Record<string, TrackHeight> | null;
  structureMarkers?: number[] | null;
  structureLabels?: string[] | null;
  structureArc?: string | null;
  // Older and extra fields, kept as they stand and written back with the record.
  guideCurve?: number[] | null;
  laneStyles?: Record<string, WritingStyle> | null;
  savedViews?: OwnedRecord[] | null;
  defaultViewId?: string | null;
}

export type BoardFieldKey = Exclude<
  keyof Board,
  "guideCurve" | "laneStyles" | "savedViews" | "defaultViewId"
>;

export interface BoardFieldSpec {
  key: BoardFieldKey;
  shape: BoardFieldShape;
  /** Per-slot/per-stack lists longer than the slot count are cut back to it. */
  cut?: boolean;
}

const f = (key: BoardFieldKey, shape: BoardFieldShape, cut = false): BoardFieldSpec =>
  cut ? { key, shape, cut } : { key, shape };

/** The 61 board fields in write order. */
export const BOARD_FIELDS: readonly BoardFieldSpec[] = [
  f("id", "board"),
  f("name", "board"),
  f("slotIds", "slot"),
  f("slotUids", "slot"),
  f("stackUids", "stack"),
  f("notes", "slot"),
  f("titles", "slot"),
  f("statuses", "slot"),
  f("actMarkers", "board"),
  f("actLabels", "board"),
  f("plannerNotes", "board"),
  f("stickyNotes", "board"),
  f("slotStacks", "stack"),
  f("stackTitles", "stack"),
  f("stackNotes", "stack"),
  f("stackStatuses", "stack"),
  f("stackChars", "stack"),
  f("stackColors", "stack"),
  f("stackPhotos", "stack"),
  f("beatDescs", "slot"),
  f("sceneColors", "slot"),
  f("scenePurposes", "slot"),
  f("sceneChars", "slot"),
  f("chapterTitles", "slot"),
  f("slotLocations", "slot"),
  f("stackLocations", "stack"),
  f("slotCharMotivations", "slot"),
  f("slotPovChars", "slot"),
  f("stackPovChars", "stack"),
  f("slotChapterTags", "slot"),
  f("stackChapterTags", "stack"),
  f("stackChapterExclude", "stack"),
  f("chapterSlotOrder", "board"),
  f("chapterBeatOrder", "board"),
  f("chapterOrder", "board"),
  f("chapterColorMap", "board"),
  f("slotWordCounts", "slot"),
  f("stackWordCounts", "stack"),
  f("targetWordCount", "board"),
  f("targetDeadline", "board"),
  f("wordHistory", "board"),
  f("compileMeta", "board"),
  f("slotPhotos", "slot", true),
  f("actZones", "board"),
  f("actZoneBoundaries", "board"),
  f("slotSynopses", "slot"),
  f("slotModes", "slot"),
  f("stackModes", "stack"),
  f("slotActTags", "slot", true),
  f("stackActTags", "stack", true),
  f("storyMarkers", "board"),
  f("slotSwt", "slot"),
  // Speed/Demand/Tension set on stacked cards, the stack counterpart of slotSwt.
  f("stackSwt", "stack"),
  f("slotDates", "slot", true),
  f("slotDateValues", "slot", true),
  f("stackDateValues", "stack", true),
  f("writingStyle", "board"),
  f("trackStyles", "board"),
  f("trackHeights", "board"),
  f("structureMarkers", "board"),
  f("structureLabels", "board"),
  f("structureArc", "board"),
];

export const BOARD_FIELD_KEYS: readonly BoardFieldKey[] = BOARD_FIELDS.map((s) => s.key);

/** Board-level defaults used when a field is absent or null at install. */
export function boardFieldDefault(key: BoardFieldKey, storedSlotCount: number): unknown {
  switch (key) {
    case "actMarkers":
      return defaultActMarkers(storedSlotCount);
    case "chapterSlotOrder":
    case "chapterBeatOrder":
    case "chapterColorMap":
    case "wordHistory":
    case "trackStyles":
    case "trackHeights":
      return {};
    case "chapterOrder":
    case "actZoneBoundaries":
    case "storyMarkers":
    case "structureMarkers":
    case "structureLabels":
      return [];
    case "actZones":
      return ["Act 1", "Act 2", "Act 3"];
    default:
      return null;
  }
}

export const ORPHAN_TRACK = "Orphan Scenes";
export const MIN_UNTRACKED_SLOTS = 12;

/** Act starts at a third and two thirds of the board, halves rounded up. */
export function defaultActMarkers(slotCount: number): number[] {
  return [Math.round(slotCount / 3), Math.round((2 * slotCount) / 3)];
}

/** Slots shown for a record: its own count once a track is titled, else at least 12. */
export function boardSlotCount(board: Pick<Board, "slotIds" | "chapterTitles">): number {
  const n = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  const titled = Array.isArray(board.chapterTitles) && board.chapterTitles.some((t) => t != null);
  return titled ? n : Math.max(MIN_UNTRACKED_SLOTS, n);
}

export const randomUuid = (): string =>
  globalThis.crypto?.randomUUID
    ? globalThis.crypto.randomUUID()
    : "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".replace(/[xy]/g, (c) => {
        const r = (Math.random() * 16) | 0;
        return (c === "x" ? r : (r & 0x3) | 0x8).toString(16);
      });

/** The per-slot lists every board record holds besides `slotIds` and `chapterTitles`. */
export const BASE_SLOT_LISTS = [
  "notes",
  "titles",
  "statuses",
  "slotStacks",
  "stackTitles",
  "stackNotes",
  "stackStatuses",
] as const;

/** A fresh board record; every field not set here takes its default at install. */
export function newBoard(name = "Board", slotCount = 3): Board {
  const c = Math.max(0, Math.floor(slotCount));
  const nulls = () => new Array<null>(c).fill(null);
  return {
    id: randomUuid(),
    name,
    slotIds: nulls(),
    notes: nulls(),
    titles: nulls(),
    statuses: nulls(),
    actMarkers: c === 0 ? [0, 0] : defaultActMarkers(c),
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    slotStacks: nulls(),
    stackTitles: nulls(),
    stackNotes: nulls(),
    stackStatuses: nulls(),
    chapterTitles: c === 0 ? [] : ["Track 1", ...new Array<null>(c - 1).fill(null)],
  };
}
