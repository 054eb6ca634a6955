// Laying a structure template's beats onto the active board as a track of chapters.
import { noteHasText, CHAPTER_PALETTE } from "./external";
import type { BoardState, PlannerState } from "./boardTypes";
import { orphanTrackStart, padArray } from "./boardState";
import { boardOp } from "./anchors";
import { pushUndo } from "./undo";
import { reorderSlots, insertFn } from "./slotMap";
import { blankCard, withField, withSlotCard } from "./boardEdit";
import { templateBeatOverride, type StructureTemplate } from "./boards";
import { applySwt } from "./boardState";
import { uniqueName } from "./tracks";
import { trackGroupsOf } from "./slotOps";
import { beatName } from "./structureStages";

export function isBoardEmpty(b: BoardState): boolean {
  return (
    b.slots.every((c) => !c || c.id === -1) &&
    b.slotTitles.every((t) => !t) &&
    b.slotNotes.every((n) => !noteHasText(n)) &&
    b.slotChapterTags.every((t) => !t) &&
    b.stacks.every((s) => !s || s.length === 0)
  );
}

/** Labels for `count` acts: the given ones when they fit, else a default naming. */
export function defaultActLabels(count: number, labels?: string[] | null): string[] {
  if (labels && labels.length === count) return labels;
  if (count <= 1) return ["Story"];
  if (count === 2) return ["Beginning", "End"];
  if (count === 3) return ["Beginning", "Middle", "End"];
  const roman = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];
  return Array.from({ length: count }, (_, k) => `Act ${roman[k] ?? k + 1}`);
}

/**
 * Builds a track from a template. On an empty board it also sets the act layer; the project's
 * chapter-to-act map gains this board's chapters and keeps every other board's entries.
 */
export const buildTrackFromTemplate = boardOp((s: PlannerState, t: StructureTemplate) => {
  const count = t.slots;
  if (count <= 0) return s;
  let next = pushUndo(s);
  const empty = isBoardEmpty(next.board);
  let start: number;
  if (empty) {
    start = 0;
    const o = orphanTrackStart(next.board);
    const room = o ?? next.board.slots.length;
    if (room < count) {
      const at = room;
      for (let k = 0; k < count - room; k++) {
        const n = next.board.slots.length;
        const map = Array.from({ length: n + 1 }, (_, i) => (i < at ? i : i === at ? null : i - 1));
        const f = insertFn(at);
        next = reorderSlots(next, map, { f, markers: f, trackKeys: f });
      }
    }
  } else {
    start = next.board.slots.length;
    const map = Array.from({ length: start + count }, (_, i) => (i < start ? i : null));
    next = reorderSlots(next, map);
  }
  let b = next.board;
  const used = new Set<string>([
    ...b.slotChapterTags.filter((x): x is string => !!x),
    ...b.stackChapterTags.flatMap((l) => (l ?? []).filter((x): x is string => !!x)),
  ]);
  const before = used.size;
  const chapters: string[] = [];
  const markers = t.actMarkers ?? [];
  const acts = defaultActLabels(markers.length + 1, t.actLabels);
  const actOf = (k: number) => acts[markers.filter((m) => m <= k).length] ?? acts[acts.length - 1];
  for (let k = 0; k < count; k++) {
    const i = start + k;
    const o = templateBeatOverride(t, k);
    b = withSlotCard(b, i, applySwt(blankCard(), o));
    b = withField(b, "slotTitles", i, t.beats[k] ?? null);
    b = withField(b, "slotSynopses", i, t.beatDescriptions?.[k] ?? null);
    b = withField(b, "slotSwt", i, o);
    b = withField(b, "slotModes", i, "writing");
    const base = (t.beats[k] ? beatName(t.beats[k]) : "") || `Beat ${k + 1}`;
    let name = base;
    for (let n = 2; used.has(name); n++) name = `${base} ${n}`;
    used.add(name);
    chapters.push(name);
    b = withField(b, "slotChapterTags", i, name);
  }
  const colors = { ...b.chapterColorMap };
  chapters.forEach((c, k) => {
    if (!colors[c]) colors[c] = CHAPTER_PALETTE[(before + k) % CHAPTER_PALETTE.length];
  });
  b = { ...b, chapterOrder: [...b.chapterOrder, ...chapters], chapterColorMap: colors };
  let chapterActMap = next.chapterActMap;
  if (empty) {
    if (b.chapterTitles[0] == null) b = withField(b, "chapterTitles", 0, "Track 1");
    const actTags = padArray(b.slotActTags, b.slots.length, null);
    const entries: Record<string, string> = {};
    chapters.forEach((c, k) => {
      entries[c] = actOf(k);
      actTags[start + k] = actOf(k);
    });
    chapterActMap = { ...chapterActMap, ...entries };
    b = {
      ...b,
      slotActTags: actTags,
      actMarkers: markers,
      actLabels: acts,
      actZones: acts,
      actZoneBoundaries: markers,
      structureMarkers: Array.from({ length: count - 1 }, (_, k) => k + 1),
      structureLabels: t.beats.slice(0, count).map(beatName),
      structureArc: t.name,
    };
    return { ...next, board: b, chapterActMap };
  }
  b = withField(b, "chapterTitles", start, uniqueName(t.name, b.chapterTitles));
  next = { ...next, board: b };
  const idx = trackGroupsOf(next).findIndex((g) => g.chapterIdx === start);
  return { ...next, view: { ...next.view, activeTrack: idx < 0 ? null : idx } };
});
