// Builders that turn the example stories' compact scene lists into full board records: every
// parallel per-slot and per-stack list laid out from one list of scenes.
import type { Board, OwnedRecord, SlotPhoto, WritingStyle } from "@/project/boardRecord";
import { PHOTO_CARD_ID, BLANK_SCENE_ID } from "@/cards/model/cardId";
import { CHAPTER_PALETTE } from "@/writer/format";
import { templateStructure } from "@/templates/library/stages";

export const DEMO_IMAGE_BASE = "/demo%20story%20images";

/** A photo of the story's folder: "characters/<slug>" or "locations/<slug>". */
export const demoPhoto = (folder: string, path: string) =>
  `${DEMO_IMAGE_BASE}/${folder}/${path}.webp`;

export interface DemoBeat {
  t: string;
  text: string;
  card?: number;
  status?: string;
  chars?: string[];
  photo?: string;
  /** Left out of the chapter layer. */
  outside?: boolean;
}

export interface DemoScene {
  t: string;
  text: string;
  card?: number;
  status?: string;
  chars?: string[];
  pov?: string;
  loc?: string;
  /** [date-zone id, day]. */
  date?: [string, string];
  desc?: string;
  color?: string;
  chapter?: string;
  /** A track begins at this slot. */
  track?: string;
  purpose?: { goal: string; conflict: string; outcome: string };
  photo?: { url: string; subtitle: string };
  beats?: DemoBeat[];
}

export interface DemoBoardSpec {
  id: string;
  name: string;
  style: WritingStyle;
  scenes: DemoScene[];
  acts?: { markers: number[]; labels: string[] };
  zones?: { names: string[]; boundaries: number[] };
  structure?: string;
  markers?: { label: string; color: string; position: number }[];
  guideCurve?: number[];
  savedViews?: OwnedRecord[];
  defaultViewId?: string;
  plannerNotes?: string;
}

const perStack = <T>(scenes: DemoScene[], f: (b: DemoBeat, s: DemoScene) => T) =>
  scenes.map((s) => (s.beats?.length ? s.beats.map((b) => f(b, s)) : null));

const photoOf = (url: string, subtitle: string): SlotPhoto => ({
  dataUrl: url,
  cropX: 0,
  cropY: 0,
  scale: 1,
  subtitle,
});

export function demoBoard(spec: DemoBoardSpec): Board {
  const sc = spec.scenes;
  const chapters = [...new Set(sc.map((s) => s.chapter).filter((c): c is string => !!c))];
  const structure = spec.structure ? templateStructure(spec.structure, sc.length) : null;
  if (spec.structure && !structure) throw new Error(`demoBoard: no structure ${spec.structure}`);
  const board: Board = {
    id: spec.id,
    name: spec.name,
    slotIds: sc.map((s) => s.card ?? BLANK_SCENE_ID),
    notes: sc.map((s) => s.text),
    titles: sc.map((s) => s.t),
    statuses: sc.map((s) => s.status ?? "done"),
    actMarkers: spec.acts?.markers ?? null,
    actLabels: spec.acts?.labels ?? null,
    plannerNotes: spec.plannerNotes ?? null,
    stickyNotes: [],
    slotStacks: perStack(sc, (b) => b.card ?? BLANK_SCENE_ID),
    stackTitles: perStack(sc, (b) => b.t),
    stackNotes: perStack(sc, (b) => b.text),
    stackStatuses: perStack(sc, (b) => b.status ?? "draft1"),
    stackChars: perStack(sc, (b) => b.chars ?? null),
    stackPhotos: perStack(sc, (b) => (b.photo ? photoOf(b.photo, b.t) : null)),
    beatDescs: sc.map((s) => s.desc ?? null),
    sceneColors: sc.map((s) => s.color ?? null),
    scenePurposes: sc.map((s) => s.purpose ?? null),
    sceneChars: sc.map((s) => s.chars ?? null),
    chapterTitles: sc.map((s) => s.track ?? null),
    slotLocations: sc.map((s) => s.loc ?? null),
    slotPovChars: sc.map((s) => s.pov ?? null),
    slotChapterTags: sc.map((s) => s.chapter ?? null),
    stackChapterTags: perStack(sc, (b, s) => (b.outside ? null : (s.chapter ?? null))),
    stackChapterExclude: perStack(sc, (b) => (b.outside ? true : null)),
    chapterOrder: chapters,
    chapterColorMap: Object.fromEntries(
      chapters.map((c, i) => [c, CHAPTER_PALETTE[i % CHAPTER_PALETTE.length]]),
    ),
    slotPhotos: sc.map((s) => (s.photo ? photoOf(s.photo.url, s.photo.subtitle) : null)),
    actZones: spec.zones?.names ?? null,
    actZoneBoundaries: spec.zones?.boundaries ?? null,
    slotModes: sc.map(() => "writing"),
    storyMarkers: (spec.markers ?? []).map((m, i) => ({ id: `${spec.id}-mk-${i + 1}`, ...m })),
    slotDates: sc.map((s) => s.date?.[0] ?? null),
    slotDateValues: sc.map((s) => s.date?.[1] ?? null),
    writingStyle: spec.style,
    structureMarkers: structure?.markers ?? null,
    structureLabels: structure?.labels ?? null,
    structureArc: spec.structure ?? null,
  };
  if (spec.guideCurve) board.guideCurve = spec.guideCurve;
  if (spec.savedViews) board.savedViews = spec.savedViews;
  if (spec.defaultViewId) board.defaultViewId = spec.defaultViewId;
  return board;
}

/** One page of a character or location notebook. */
export interface NotebookEntry {
  name: string;
  text: string;
  photo?: string;
  subtitle?: string;
  track?: string;
  chapter?: string;
  beats?: [string, string][];
}

/** The stacked pages after a character's overview; only the overview joins the chapter layer. */
export const CHARACTER_STACK = ["Ghost and Wound", "The Lie", "Turning Point", "Resolution"];

/** A plain board of Photo Cards (or Blank Scene Cards without a photo) with fixed stacks. */
export function notebookBoard(id: string, name: string, entries: NotebookEntry[]): Board {
  return demoBoard({
    id,
    name,
    style: "plain",
    scenes: entries.map((e) => ({
      t: e.name,
      text: e.text,
      card: e.photo ? PHOTO_CARD_ID : BLANK_SCENE_ID,
      status: "done",
      track: e.track,
      chapter: e.chapter ?? e.name,
      chars: undefined,
      photo: e.photo ? { url: e.photo, subtitle: e.subtitle ?? e.name } : undefined,
      beats: e.beats?.map(([t, text], i) => ({ t, text, status: "done", outside: i > 0 })),
    })),
  });
}

/** Date zones of a story: ids "zone-<n>" and a sort key in list order. */
export function dateZones(prefix: number, names: [string, string][]): OwnedRecord[] {
  return names.map(([name, color], i) => ({
    id: `zone-${prefix + i}`,
    name,
    color,
    sortKey: i,
  }));
}
