// The one list of per-slot and per-stack arrays of the active board. Every slot operation walks it,
// so a field added here moves with every insert, delete, duplicate, stack and unstack.
import { stripBeatIdMarker } from "./external";

export type CardMode = "writing" | "research";
/** A field the writer emptied is null. */
export interface ScenePurpose {
  goal: string | null;
  conflict: string | null;
  outcome: string | null;
}
export interface SlotPhoto {
  dataUrl: string;
  cropX: number;
  cropY: number;
  scale: number;
  subtitle: string;
}
export interface SwtOverride {
  s?: "Acceleration" | "Static" | "Deceleration" | null;
  w?: "High" | "Medium" | "Low" | null;
  t?: number | null;
}

type Stk<T> = (T | null)[] | null;

/** The value one slot holds in each registry array. */
export interface SlotFieldValues {
  slotNotes: string | null;
  slotSynopses: string | null;
  slotModes: CardMode;
  slotTitles: string | null;
  slotBeatDescs: string | null;
  slotColors: string | null;
  slotPurposes: ScenePurpose | null;
  slotCharMotivations: Record<string, unknown[]> | null;
  slotChars: string[] | null;
  slotPovChars: string | null;
  chapterTitles: string | null;
  slotWordCounts: number | null;
  slotChapterTags: string | null;
  slotPhotos: SlotPhoto | null;
  slotDates: string | null;
  slotDateValues: string | null;
  slotSwt: SwtOverride | null;
  slotActTags: string | null;
  slotStatuses: string | null;
  slotLocations: string | null;
  stackPovChars: Stk<string>;
  stackChapterTags: Stk<string>;
  stackActTags: Stk<string>;
  stackWordCounts: Stk<number>;
  stackModes: Stk<CardMode>;
  stackTitles: Stk<string>;
  stackNotes: Stk<string>;
  stackStatuses: Stk<string>;
  stackChars: Stk<string[]>;
  stackColors: Stk<string>;
  stackPhotos: Stk<SlotPhoto>;
  stackChapterExclude: Stk<boolean>;
  stackDateValues: Stk<string>;
  stackLocations: Stk<string>;
  stackSwt: Stk<SwtOverride>;
}

export type SlotFieldName = keyof SlotFieldValues;
export type StackFieldName = Extract<SlotFieldName, `stack${string}`>;
export type SlotOnlyFieldName = Exclude<SlotFieldName, StackFieldName>;
export type SlotFieldArrays = { [K in SlotFieldName]: SlotFieldValues[K][] };

export interface SlotField {
  name: SlotFieldName;
  /** Key in the stored board record. */
  boardKey: string;
  fill: unknown;
  perStack: boolean;
  freshOnDuplicate: boolean;
  structural: boolean;
  /** Belongs to this board's structure (chapters, acts, date zones…) and stays when a scene leaves for another board. */
  boardSpecific: boolean;
  onDuplicateCopy?: (v: unknown) => unknown;
}

const stripped = (v: unknown) => {
  if (typeof v !== "string") return v ?? null;
  const s = stripBeatIdMarker(v);
  return s === "" ? null : s;
};

function f(
  name: SlotFieldName,
  boardKey: string,
  opts: {
    fill?: unknown;
    fresh?: boolean;
    structural?: boolean;
    local?: boolean;
    copy?: (v: unknown) => unknown;
  } = {},
): SlotField {
  return {
    name,
    boardKey,
    fill: opts.fill ?? null,
    perStack: name.startsWith("stack"),
    freshOnDuplicate: !!opts.fresh,
    structural: !!opts.structural,
    boardSpecific: !!opts.local || !!opts.structural,
    ...(opts.copy ? { onDuplicateCopy: opts.copy } : {}),
  };
}

export const SLOT_FIELD_REGISTRY: readonly SlotField[] = [
  f("slotNotes", "notes", { copy: stripped }),
  f("slotSynopses", "slotSynopses"),
  f("slotModes", "slotModes", { fill: "writing" }),
  f("slotTitles", "titles"),
  f("slotBeatDescs", "beatDescs", { fresh: true, local: true }),
  f("slotColors", "sceneColors"),
  f("slotPurposes", "scenePurposes"),
  f("slotCharMotivations", "slotCharMotivations", { fresh: true, local: true }),
  f("slotChars", "sceneChars"),
  f("slotPovChars", "slotPovChars"),
  f("chapterTitles", "chapterTitles", { structural: true }),
  f("slotWordCounts", "slotWordCounts", { fresh: true }),
  f("slotChapterTags", "slotChapterTags", { fresh: true, local: true }),
  f("slotPhotos", "slotPhotos", { fresh: true }),
  f("slotDates", "slotDates", { local: true }),
  f("slotDateValues", "slotDateValues"),
  f("slotSwt", "slotSwt"),
  f("slotActTags", "slotActTags", { local: true }),
  f("slotStatuses", "statuses", { fresh: true }),
  f("slotLocations", "slotLocations"),
  f("stackPovChars", "stackPovChars", { fresh: true }),
  f("stackChapterTags", "stackChapterTags", { fresh: true, local: true }),
  f("stackActTags", "stackActTags", { local: true }),
  f("stackWordCounts", "stackWordCounts", { fresh: true }),
  f("stackModes", "stackModes"),
  f("stackTitles", "stackTitles"),
  f("stackNotes", "stackNotes", { copy: (v) => (Array.isArray(v) ? v.map(stripped) : v) }),
  f("stackStatuses", "stackStatuses", { fresh: true }),
  f("stackChars", "stackChars"),
  f("stackColors", "stackColors"),
  f("stackPhotos", "stackPhotos", { fresh: true }),
  f("stackChapterExclude", "stackChapterExclude", { local: true }),
  f("stackDateValues", "stackDateValues"),
  f("stackLocations", "stackLocations"),
  f("stackSwt", "stackSwt"),
];

export const STACK_FIELDS = SLOT_FIELD_REGISTRY.filter((x) => x.perStack);
export const SLOT_FIELDS = SLOT_FIELD_REGISTRY.filter((x) => !x.perStack);
export const fieldByName = (n: SlotFieldName) => SLOT_FIELD_REGISTRY.find((x) => x.name === n)!;

/**
 * Slot fields and their stack counterparts: when a card moves between the slot position and a
 * stack, each pair exchanges its value. Slot fields absent here have no stack counterpart.
 */
export const SLOT_STACK_PAIRS: readonly (readonly [SlotOnlyFieldName, StackFieldName])[] = [
  ["slotTitles", "stackTitles"],
  ["slotNotes", "stackNotes"],
  ["slotStatuses", "stackStatuses"],
  ["slotChars", "stackChars"],
  ["slotColors", "stackColors"],
  ["slotPhotos", "stackPhotos"],
  ["slotPovChars", "stackPovChars"],
  ["slotWordCounts", "stackWordCounts"],
  ["slotModes", "stackModes"],
  ["slotLocations", "stackLocations"],
  ["slotDateValues", "stackDateValues"],
  ["slotActTags", "stackActTags"],
  ["slotChapterTags", "stackChapterTags"],
  ["slotSwt", "stackSwt"],
];

/** Per-stack fields without a slot counterpart: a slot card entering a stack gives them the fill. */
export const UNPAIRED_STACK_FIELDS: readonly StackFieldName[] = STACK_FIELDS.map(
  (x) => x.name as StackFieldName,
).filter((n) => !SLOT_STACK_PAIRS.some(([, s]) => s === n));
