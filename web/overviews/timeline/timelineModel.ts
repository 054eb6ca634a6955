// The story timeline: date zones, the scenes of each zone ordered by their in-story dates, and
// the zone edits. Dates compare as parsed days, so signed six-digit years sort in time order.
import { parseIsoDay } from "@/reports/dayText";

export interface StoryDateZone {
  id: string;
  name: string;
  color: string;
  sortKey: number;
}

export const ZONE_PALETTE = [
  "#6366f1",
  "#3b82f6",
  "#0ea5e9",
  "#06b6d4",
  "#10b981",
  "#22c55e",
  "#f59e0b",
  "#f97316",
  "#ef4444",
  "#ec4899",
  "#8b5cf6",
  "#64748b",
] as const;

export interface TimelineItem {
  slotIdx: number;
  stackIdx?: number;
  dateVal: string | null;
}

export interface TimelineInputs {
  slotDates: readonly (string | null)[];
  slotIds: readonly (number | null)[];
  slotDateValues: readonly (string | null)[];
  stackDateValues: readonly (readonly (string | null)[] | null)[];
  stackSlotIds: readonly (readonly (number | null)[] | null)[];
}

const CHAPTER_HEADER_ID = -2;

/** The zones' items and the unassigned ones, in board order. */
export function collectTimeline(
  zones: readonly StoryDateZone[],
  i: TimelineInputs,
): { byZone: Map<string, TimelineItem[]>; unassigned: TimelineItem[] } {
  const byZone = new Map<string, TimelineItem[]>(zones.map((z) => [z.id, []]));
  const unassigned: TimelineItem[] = [];
  i.slotIds.forEach((id, slot) => {
    if (id == null || id === CHAPTER_HEADER_ID) return;
    const into = byZone.get(i.slotDates[slot] ?? "") ?? unassigned;
    into.push({ slotIdx: slot, dateVal: i.slotDateValues[slot] ?? null });
    (i.stackDateValues[slot] ?? []).forEach((d, k) => {
      if (d && i.stackSlotIds[slot]?.[k] != null)
        into.push({ slotIdx: slot, stackIdx: k, dateVal: d });
    });
  });
  return { byZone, unassigned };
}

/** A date text's day in milliseconds; null for no date or one that is not a day. */
const dayOf = (d: string | null) => {
  const t = d ? parseIsoDay(d) : null;
  return t ? t.getTime() : null;
};

export function sortItems(items: readonly TimelineItem[], newestFirst: boolean): TimelineItem[] {
  return items
    .map((it, k) => ({ it, k, t: dayOf(it.dateVal) }))
    .sort((a, b) => {
      if (a.t == null && b.t == null) return a.it.slotIdx - b.it.slotIdx || a.k - b.k;
      if (a.t == null) return 1;
      if (b.t == null) return -1;
      return (newestFirst ? b.t - a.t : a.t - b.t) || a.k - b.k;
    })
    .map((x) => x.it);
}

/** Dated zones by their earliest day (reversed newest-first), then undated ones by sortKey. */
export function orderZones(
  zones: readonly StoryDateZone[],
  byZone: ReadonlyMap<string, readonly TimelineItem[]>,
  newestFirst: boolean,
): StoryDateZone[] {
  const earliest = (z: StoryDateZone) => {
    const ts = (byZone.get(z.id) ?? [])
      .map((x) => dayOf(x.dateVal))
      .filter((t): t is number => t != null);
    return ts.length ? Math.min(...ts) : null;
  };
  const dated = zones
    .map((z) => ({ z, t: earliest(z) }))
    .filter((x) => x.t != null)
    .sort((a, b) => a.t! - b.t!)
    .map((x) => x.z);
  if (newestFirst) dated.reverse();
  const undated = zones.filter((z) => earliest(z) == null).sort((a, b) => a.sortKey - b.sortKey);
  return [...dated, ...undated];
}

export function addZone(
  zones: readonly StoryDateZone[],
  name: string,
  now = Date.now(),
): StoryDateZone[] {
  const n = name.trim();
  if (!n) return [...zones];
  const used = new Set(zones.map((z) => z.color));
  const color =
    ZONE_PALETTE.find((c) => !used.has(c)) ?? ZONE_PALETTE[zones.length % ZONE_PALETTE.length];
  const sortKey = zones.length ? Math.max(...zones.map((z) => z.sortKey)) + 10 : 10;
  return [...zones, { id: `zone-${now}`, name: n, color, sortKey }];
}

export function nextZoneColor(color: string): string {
  const i = (ZONE_PALETTE as readonly string[]).indexOf(color);
  return ZONE_PALETTE[(i + 1) % ZONE_PALETTE.length];
}

export const renameZone = (zones: readonly StoryDateZone[], id: string, name: string) =>
  zones.map((z) => (z.id === id && name.trim() ? { ...z, name: name.trim() } : z));

export function removeZone(
  zones: readonly StoryDateZone[],
  slotDates: readonly (string | null)[],
  id: string,
): { zones: StoryDateZone[]; slotDates: (string | null)[] } {
  return {
    zones: zones.filter((z) => z.id !== id),
    slotDates: slotDates.map((d) => (d === id ? null : d)),
  };
}

export function assignZone(
  slotDates: readonly (string | null)[],
  slot: number,
  zoneId: string | null,
): (string | null)[] {
  const out = slotDates.slice();
  while (out.length <= slot) out.push(null);
  out[slot] = zoneId;
  return out;
}

const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];
const MONTHS = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
];

/** "Tuesday 15 December 2026": the year with at least four digits; other text unchanged. */
export function formatLongDate(text: string): string {
  const d = parseIsoDay(text);
  if (!d) return text;
  const y = d.getFullYear();
  const year = y < 0 ? `-${String(-y).padStart(4, "0")}` : String(y).padStart(4, "0");
  return `${WEEKDAYS[d.getDay()]} ${d.getDate()} ${MONTHS[d.getMonth()]} ${year}`;
}

/** A Time Craft card's from and to dates: fields 2 and 3 of its note. */
export function timeCraftRange(note: string | null | undefined): string | null {
  const parts = (note ?? "").split("\u001f");
  const from = parts[1]?.trim() ?? "";
  const to = parts[2]?.trim() ?? "";
  if (from && to) return `${from} → ${to}`;
  return from || to || null;
}
