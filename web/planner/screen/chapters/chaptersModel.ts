// What the Chapters view draws, derived afresh from the active board: chapter records, act zones
// in number order, the layout of blocks and zone ends, the wave columns and thread pressure.
import type { BeatRef, BoardState, StoryMarker } from "@/planner/model/boardTypes";
import type { Card } from "@/cards/model";
import type { StoryRecords } from "@/story/model/records";
import { CHAPTER_PALETTE } from "@/writer/format";
import { chapterNamesInOrder } from "@/planner/model/chapterTagging";

export const COLUMN_PX = 200;
export const MARKER_PX = 28;

/** Which slots and stacked cards a beat filter lets through; no filter lets everything through. */
export interface ChapterFilter {
  active: boolean;
  slot: (slot: number) => boolean;
  beat: (slot: number, stack: number) => boolean;
}
export const NO_FILTER: ChapterFilter = { active: false, slot: () => true, beat: () => true };

export interface ChapterRecord {
  name: string;
  index: number;
  color: string;
  orderedSlots: number[];
  /** Stacked cards tagged with the chapter, existing and not excluded. */
  beatEntries: BeatRef[];
  autoBeats: number;
  sceneCount: number;
  expanded: boolean;
  firstSlot: number;
}

const excluded = (b: BoardState, s: number, k: number) => !!b.stackChapterExclude[s]?.[k];
const stackTag = (b: BoardState, s: number, k: number) => b.stackChapterTags[s]?.[k] ?? null;

/** Stacked cards of a slot that count for the chapter: not excluded, untagged or tagged with it. */
export function countedBeats(b: BoardState, s: number, name: string): number[] {
  const out: number[] = [];
  (b.stacks[s] ?? []).forEach((c, k) => {
    if (!c || excluded(b, s, k)) return;
    const t = stackTag(b, s, k);
    if (!t || t === name) out.push(k);
  });
  return out;
}

export function chapterRecords(
  b: BoardState,
  fanned: Record<string, boolean>,
  filterActive = false,
): ChapterRecord[] {
  return chapterNamesInOrder(b).map((name, index) => {
    const raw: number[] = [];
    b.slotChapterTags.forEach((t, s) => {
      if (t === name && b.slotModes[s] !== "research") raw.push(s);
    });
    const listed = (b.chapterSlotOrder[name] ?? []).filter(
      (s, i, a) => raw.includes(s) && a.indexOf(s) === i,
    );
    const orderedSlots = [...listed, ...raw.filter((s) => !listed.includes(s))];
    const beatEntries: BeatRef[] = [];
    b.stackChapterTags.forEach((l, s) =>
      l?.forEach((t, k) => {
        if (t === name && b.stacks[s]?.[k] && !excluded(b, s, k))
          beatEntries.push({ slotIdx: s, stackIdx: k });
      }),
    );
    const autoBeats = orderedSlots.reduce((n, s) => n + countedBeats(b, s, name).length, 0);
    const outside = beatEntries.filter((e) => !orderedSlots.includes(e.slotIdx)).length;
    const sceneCount = orderedSlots.length + autoBeats + outside;
    return {
      name,
      index,
      color: b.chapterColorMap[name] ?? CHAPTER_PALETTE[index % CHAPTER_PALETTE.length],
      orderedSlots,
      beatEntries,
      autoBeats,
      sceneCount,
      expanded: sceneCount > 1 && (!!fanned[name] || filterActive),
      firstSlot: orderedSlots[0] ?? -1,
    };
  });
}

/** The chapter's zone: its mapped act, else its first slot's act, else by the boundaries. */
export function zoneOfChapter(
  rec: ChapterRecord,
  b: BoardState,
  chapterActMap: Record<string, string>,
): string {
  const zones = b.actZones;
  const mapped = chapterActMap[rec.name];
  if (mapped && zones.includes(mapped)) return mapped;
  const first = rec.firstSlot >= 0 ? b.slotActTags[rec.firstSlot] : null;
  if (first && zones.includes(first)) return first;
  let k = 0;
  for (const x of b.actZoneBoundaries) {
    if (x > rec.index) break;
    k++;
  }
  return zones[k] ?? zones[0] ?? "Act 1";
}

/** Zones sorted by the number in their names; unnumbered zones keep their places. */
export function zoneOrder(zones: readonly string[]): string[] {
  const num = (z: string) => {
    const m = /\d+/.exec(z);
    return m ? Number(m[0]) : null;
  };
  const slots = zones.map((z, i) => (num(z) == null ? -1 : i)).filter((i) => i >= 0);
  const sorted = slots.map((i) => zones[i]).sort((a, c) => num(a)! - num(c)!);
  const out = zones.slice();
  slots.forEach((i, k) => (out[i] = sorted[k]));
  return out;
}

export type LayoutItem =
  | { kind: "chapter"; rec: ChapterRecord; zone: string }
  | { kind: "zoneEnd"; zone: string; zoneIndex: number; end: number };

export function chapterPasses(rec: ChapterRecord, b: BoardState, f: ChapterFilter): boolean {
  if (!f.active) return true;
  return (
    rec.orderedSlots.some(
      (s) => f.slot(s) || countedBeats(b, s, rec.name).some((k) => f.beat(s, k)),
    ) ||
    rec.beatEntries.some(
      (e) => !rec.orderedSlots.includes(e.slotIdx) && f.beat(e.slotIdx, e.stackIdx),
    )
  );
}

export function layoutList(
  b: BoardState,
  recs: ChapterRecord[],
  chapterActMap: Record<string, string>,
  f: ChapterFilter = NO_FILTER,
): LayoutItem[] {
  const zoneOf = recs.map((r) => zoneOfChapter(r, b, chapterActMap));
  const out: LayoutItem[] = [];
  for (const zone of zoneOrder(b.actZones)) {
    const zoneIndex = b.actZones.indexOf(zone);
    let last = -1;
    recs.forEach((r, i) => {
      if (zoneOf[i] !== zone) return;
      last = i;
      if (r.sceneCount > 0 && chapterPasses(r, b, f)) out.push({ kind: "chapter", rec: r, zone });
    });
    const end = last >= 0 ? last + 1 : (b.actZoneBoundaries[zoneIndex] ?? recs.length);
    out.push({ kind: "zoneEnd", zone, zoneIndex, end });
  }
  return out;
}

/** Open story threads at each slot, divided by the board's largest count (at least 1). */
export function threadPressure(
  story: Pick<StoryRecords, "storyQuestions" | "plantPayoffs" | "knowledgeItems">,
  n: number,
): number[] {
  const open = (from: number | null | undefined, to: number | null | undefined, s: number) =>
    from != null && from <= s && (to == null || to > s);
  const counts = Array.from({ length: n }, (_, s) => {
    let c = 0;
    for (const q of story.storyQuestions)
      if (q.status !== "dropped" && open(q.raisedAt, q.answeredAt, s)) c++;
    for (const p of story.plantPayoffs)
      if (p.status !== "dropped" && open(p.plantedAt, p.payoffAt, s)) c++;
    for (const k of story.knowledgeItems)
      if (k.status !== "dropped" && open(k.raisedAt, k.resolvedAt, s)) c++;
    return c;
  });
  const max = Math.max(1, ...counts);
  return counts.map((c) => c / max);
}

/** Which chapter a marker belongs to: the one whose span holds it, else the next to start. */
export function markerChapter(m: StoryMarker, recs: ChapterRecord[]): string | null {
  const spans = recs.filter((r) => r.orderedSlots.length);
  const inside = spans.find(
    (r) => Math.min(...r.orderedSlots) <= m.position && m.position <= Math.max(...r.orderedSlots),
  );
  if (inside) return inside.name;
  const after = spans
    .filter((r) => Math.min(...r.orderedSlots) > m.position)
    .sort((x, y) => Math.min(...x.orderedSlots) - Math.min(...y.orderedSlots))[0];
  return after?.name ?? null;
}

export const SENSES = ["sight", "sound", "smell", "taste", "touch"] as const;
export type SenseSeries = Partial<Record<(typeof SENSES)[number], (number | null)[]>>;

export interface WaveColumn {
  slot: number;
  card: Card | null;
  pressure: number | null;
  senses: Record<string, number | null>;
  markerOffset: number;
}

/** The wave's columns in the view's order, with the x offset of the markers drawn before each. */
export function waveColumns(
  b: BoardState,
  layout: LayoutItem[],
  markers: readonly StoryMarker[],
  recs: ChapterRecord[],
  pressure: number[],
  senses: SenseSeries = {},
): WaveColumn[] {
  const owner = new Map(markers.map((m) => [m.id, markerChapter(m, recs)]));
  const cols: WaveColumn[] = [];
  let offset = 0;
  const push = (slot: number, card: Card | null) =>
    cols.push({
      slot,
      card,
      pressure: slot >= 0 ? (pressure[slot] ?? null) : null,
      senses: Object.fromEntries(
        SENSES.map((k) => [k, slot >= 0 ? (senses[k]?.[slot] ?? null) : null]),
      ),
      markerOffset: offset,
    });
  for (const item of layout) {
    if (item.kind === "zoneEnd") {
      push(-1, null);
      push(-1, null);
      continue;
    }
    const r = item.rec;
    offset += MARKER_PX * markers.filter((m) => owner.get(m.id) === r.name).length;
    const shown = r.expanded ? r.orderedSlots : r.orderedSlots.slice(0, 1);
    if (!shown.length) push(-1, null);
    for (const s of shown) {
      if (r.expanded) offset += MARKER_PX * markers.filter((m) => m.position === s).length;
      push(s, b.slots[s] ?? null);
      if (r.expanded) for (const k of countedBeats(b, s, r.name)) push(s, b.stacks[s]?.[k] ?? null);
    }
  }
  return cols;
}

/** Fallback x of a slot boundary: 200 px per column before the first column at or after it. */
export function columnPosOf(cols: readonly WaveColumn[], slot: number): number {
  const i = cols.findIndex((c) => c.slot >= slot);
  if (i < 0) return COLUMN_PX * cols.length + (cols[cols.length - 1]?.markerOffset ?? 0);
  return COLUMN_PX * i + cols[i].markerOffset;
}

/** Block width: one column collapsed; one per card and beat expanded, plus its slots' markers. */
export function blockWidth(r: ChapterRecord, markers: readonly StoryMarker[]): number {
  if (!r.expanded) return COLUMN_PX;
  const atSlots = markers.filter((m) => r.orderedSlots.includes(m.position)).length;
  return COLUMN_PX * Math.max(r.orderedSlots.length + r.autoBeats, 1) + MARKER_PX * atSlots;
}

/** Slots with no chapter that hold a card or a title; "Recent" lists the newest first. */
export function unallocatedSlots(
  b: BoardState,
  passes: (slot: number) => boolean = () => true,
  recent = false,
): number[] {
  const out: number[] = [];
  b.slots.forEach((c, s) => {
    if (!b.slotChapterTags[s] && (c || b.slotTitles[s]) && passes(s)) out.push(s);
  });
  return recent ? out.reverse() : out;
}

/** The first free name "Chapter <n>", n counting from the number of chapters + 1. */
export function newChapterName(b: BoardState): string {
  const names = chapterNamesInOrder(b);
  for (let n = names.length + 1; ; n++) if (!names.includes(`Chapter ${n}`)) return `Chapter ${n}`;
}
