// The Story Bible's building blocks, shared by the print document and the Markdown files.
import { noteToParas, paraText } from "@/export/compile/paragraphs";
import { DRAFT_LABELS, isDraftStage, normStatus, statusIsDone } from "@/writer/format";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { BibleOptions, StoryBibleData } from "./types";

export const MOTIVATION_TYPE_LABELS: Readonly<Record<string, string>> = {
  what: "What They Want",
  need: "What They Need",
  fear: "Fear",
  lie: "The Lie",
  ghosts: "Ghosts",
  strategy: "Strategy",
  stakes: "Stakes",
  threshold: "Threshold",
  "facing-lie": "Facing the Lie",
  trajectory: "Trajectory",
};
export const LOCATION_FIELD_LABELS: Readonly<Record<string, string>> = {
  purpose: "Purpose",
  imposes: "Imposes",
  allows: "Allows",
  rules: "Rules",
  power: "Power",
  history: "History",
  atmosphere: "Atmosphere",
  outsiders: "Outsiders",
};
export const QUESTION_TYPE_LABELS: Readonly<Record<string, string>> = {
  central: "Central",
  subplot: "Sub Plot",
  character: "Character",
  theme: "Theme",
};
export const NOTE_CATEGORY_LABELS: Readonly<Record<string, string>> = {
  ...QUESTION_TYPE_LABELS,
  structure: "Structure",
};
export const PLANT_STATUS_LABELS: Readonly<Record<string, string>> = {
  open: "Open",
  "paid-off": "Paid Off",
  dropped: "Dropped",
};
export const LINK_TYPE_LABELS: Readonly<Record<string, string>> = {
  clash: "Clash",
  complement: "Complement",
  mirror: "Mirror",
  trigger: "Trigger",
};
export const BIO_FIELDS = [
  "age",
  "gender",
  "occupation",
  "nationality",
  "appearance",
  "voice",
] as const;
export const capitalise = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);
export const labelOf = (table: Readonly<Record<string, string>>, key: string) => table[key] ?? key;

/** "wip", a draft's label in lower case or "done"; " ✓" when a labelled stage is marked done. */
export function bibleStatusLabel(status: string | null | undefined): string {
  const n = normStatus(status);
  const done = statusIsDone(status);
  const label =
    n === "wip"
      ? "wip"
      : isDraftStage(n)
        ? DRAFT_LABELS[n].toLowerCase()
        : n === "done"
          ? "done"
          : "";
  if (label && done && n !== "done") return `${label} ✓`;
  if (!label && done) return "done";
  return label;
}

export const statusDone = (status: string | null | undefined) =>
  normStatus(status) === "done" || statusIsDone(status);

export function bibleStatusClass(status: string | null | undefined): string {
  const n = normStatus(status);
  if (statusDone(status)) return "done";
  if (n === "wip") return "progress";
  return n ? "draft" : "";
}

/** The note as plain text: line breaks kept, paragraphs an empty line apart. */
export function bibleNoteText(note: string | null | undefined): string {
  return noteToParas(note)
    .map(paraText)
    .join("\n\n")
    .replace(/\u00a0/g, " ")
    .trim();
}

/** Letters, digits, "-", "_" and blanks kept, whitespace as "-", lower case, 60 characters. */
export function bibleSlug(name: string): string {
  const slug = name
    .replace(/[^\p{L}\p{N}\-_\s]/gu, "")
    .replace(/\s+/g, "-")
    .toLowerCase();
  return [...slug].slice(0, 60).join("") || "untitled";
}

/** One file name per name: a second name with the same slug gets "-2", then "-3" … */
export function uniqueSlugs(names: string[]): Map<string, string> {
  const used = new Set<string>();
  const out = new Map<string, string>();
  for (const name of names) {
    const base = bibleSlug(name);
    let slug = base;
    for (let n = 2; used.has(slug); n++) slug = `${base}-${n}`;
    used.add(slug);
    out.set(name, slug);
  }
  return out;
}

export interface BibleStackedCard {
  title: string;
  note: string;
  status: string | null;
  pov: string | null;
}

/** The slot's stacked cards that carry a title, note text or status label. */
export function bibleStackedCards(d: StoryBibleData, slot: number): BibleStackedCard[] {
  const titles = d.stackTitles[slot] ?? [];
  const notes = d.stackNotes[slot] ?? [];
  const statuses = d.stackStatuses[slot] ?? [];
  const n = Math.max(titles.length, notes.length, statuses.length);
  const out: BibleStackedCard[] = [];
  for (let k = 0; k < n; k++) {
    const title = (titles[k] ?? "").trim();
    const note = bibleNoteText(notes[k]);
    const status = statuses[k] ?? null;
    if (!title && !note && !bibleStatusLabel(status)) continue;
    out.push({
      title: title || `Card ${k + 1}`,
      note,
      status,
      pov: d.stackPovChars[slot]?.[k] || null,
    });
  }
  return out;
}

export function bibleActName(d: StoryBibleData, slot: number): string {
  const m = d.actMarkers;
  const k = m.filter((x) => x <= slot).length;
  return d.actLabels?.[k] || (m.length ? `Part ${k + 1}` : "Act");
}

export const slotTitle = (d: StoryBibleData, i: number) =>
  (d.slotTitles[i] ?? "").trim() || `Scene ${i + 1}`;

export const bibleSceneRef = (d: StoryBibleData, i: number | null | undefined) =>
  i == null ? "—" : slotTitle(d, i);

const hasAny = (list: readonly string[] | null | undefined, names: Set<string>) =>
  !!list?.some((c) => names.has(c));

/** The slots the scene outline writes: all, or those holding a filtered character. */
export function filteredSlots(d: StoryBibleData, o: BibleOptions): number[] {
  const all = Array.from({ length: d.slotCount }, (_, i) => i);
  if (!o.charFilter?.length) return all;
  const names = new Set(o.charFilter);
  return all.filter(
    (i) => hasAny(d.slotChars[i], names) || !!d.stackChars[i]?.some((c) => hasAny(c, names)),
  );
}

/** Story elements whose characters include a filtered one, or all without a filter. */
export function filterElements<T extends { charNames?: string[] }>(
  list: T[],
  o: BibleOptions,
): T[] {
  if (!o.charFilter?.length) return list;
  const names = new Set(o.charFilter);
  return list.filter((x) => hasAny(x.charNames, names));
}

export const chosenChars = (d: StoryBibleData, o: BibleOptions) =>
  o.charFilter?.length ? d.allChars.filter((c) => o.charFilter!.includes(c)) : d.allChars;
export const chosenLocations = (d: StoryBibleData, o: BibleOptions) =>
  o.locationFilter?.length
    ? d.allLocations.filter((l) => o.locationFilter!.includes(l))
    : d.allLocations;

/** Groups in the given order first, then any other key in order of first appearance. */
export function groupBy<T>(
  list: T[],
  key: (x: T) => string,
  order: readonly string[] = [],
): [string, T[]][] {
  const map = new Map<string, T[]>();
  for (const k of order) map.set(k, []);
  for (const x of list) {
    const k = key(x);
    if (!map.has(k)) map.set(k, []);
    map.get(k)!.push(x);
  }
  return [...map].filter(([, v]) => v.length > 0);
}

/** Acts as [label, first scene, last scene], numbered from 1. */
export function actRanges(d: StoryBibleData): [string, number, number][] {
  const labels = d.actLabels ?? [];
  return labels.map((label, k) => {
    const first = k === 0 ? 1 : (d.actMarkers[k - 1] ?? 0) + 1;
    const last = d.actMarkers[k] ?? d.slotCount;
    return [label, first, last];
  });
}

export const sumWords = (d: StoryBibleData, slots: number[]) =>
  slots.reduce((n, i) => n + (Number(d.slotWordCounts[i]) || 0), 0);

export const chapterSlots = (d: StoryBibleData, chapter: string) =>
  Array.from({ length: d.slotCount }, (_, i) => i).filter((i) => d.slotChapterTags[i] === chapter);

export const openNotes = (notes: StickyNote[]) => notes.filter((n) => !n.done && !n.stem);
export const openStems = (notes: StickyNote[]) =>
  notes.filter((n) => !n.done && n.stem).sort((a, b) => Number(!!b.bloom) - Number(!!a.bloom));
