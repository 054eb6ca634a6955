// The boards of a new project: a blank one, or one per starter track, each ending in the
// "Orphan Scenes" slot.
import { BASE_SLOT_LISTS, newBoard, ORPHAN_TRACK, type Board } from "../boardRecord";
import type { WritingStyle } from "@/writer/format";
import type { ProjectStarter } from "@/templates/starters/projectStarters";

const BLANK_SCENE = -1;

export interface Structure {
  markers: number[];
  labels: string[];
}

export interface StarterBoardSpec {
  name: string;
  slotCount: number;
  actMarkers: readonly number[];
  actLabels: readonly string[];
  slotTitles?: readonly (string | null)[];
  structure?: Structure | null;
  trackStarts?: readonly { at: number; name: string }[];
}

/** Stage markers spread over `c` slots for the labels; null when they do not fit. */
export function spreadStructure(labels: readonly string[], c: number): Structure | null {
  const k = labels.length;
  if (k < 2 || k > c) return null;
  const markers: number[] = [];
  for (let e = 1; e < k; e++) {
    let m = Math.round((e * c) / k);
    m = Math.max(m, (markers[markers.length - 1] ?? 0) + 1);
    m = Math.min(m, c - (k - e));
    markers.push(m);
  }
  return { markers, labels: labels.slice() };
}

/** The short stage names of a template's beats: each cut at its first ": ". */
export function beatLabels(beats: readonly string[]): string[] {
  return beats
    .filter((b) => typeof b === "string" && b.trim() !== "")
    .map((b) => {
      const i = b.indexOf(": ");
      const head = (i < 0 ? b : b.slice(0, i)).trim();
      return head || b.trim();
    });
}

type Row = Record<string, unknown>;
const append = (b: Row, key: string, v: unknown) => {
  if (Array.isArray(b[key])) (b[key] as unknown[]).push(v);
};

/** Appends the "Orphan Scenes" slot holding a Blank Scene Card. */
function withOrphanSlot(board: Board): Board {
  const b = structuredClone(board) as unknown as Row;
  (b.slotIds as unknown[]).push(BLANK_SCENE);
  for (const k of BASE_SLOT_LISTS) append(b, k, null);
  (b.chapterTitles as unknown[]).push(ORPHAN_TRACK);
  append(b, "slotChapterTags", null);
  append(b, "slotActTags", null);
  return b as unknown as Board;
}

export function makeStarterBoard(spec: StarterBoardSpec): {
  board: Board;
  chapterActMap: Record<string, string>;
} {
  const c = Math.max(0, Math.floor(spec.slotCount));
  const M = spec.actMarkers.slice();
  const A = spec.actLabels.slice();
  const board = newBoard(spec.name, c) as Board & Row;
  board.slotIds = new Array(c).fill(BLANK_SCENE);
  const chapterActMap: Record<string, string> = {};

  if (spec.trackStarts?.length) {
    const titles: (string | null)[] = new Array(c).fill(null);
    for (const { at, name } of spec.trackStarts) if (at >= 0 && at < c) titles[at] = name;
    board.chapterTitles = titles;
  }
  board.actMarkers = M;
  board.actLabels = A.length ? A : null;
  const S = spec.structure;
  if (S && S.labels.length > 0 && S.labels.length === S.markers.length + 1) {
    board.structureMarkers = S.markers.slice();
    board.structureLabels = S.labels.slice();
  }
  const T = spec.slotTitles;
  if (T) board.titles = Array.from({ length: c }, (_, i) => T[i] ?? null);

  if (M.length && A.length) {
    const bounds = [0, ...M, c];
    const actOf = new Array<string | null>(c).fill(null);
    for (let k = 0; k + 1 < bounds.length; k++) {
      for (let i = Math.max(0, bounds[k]); i < Math.min(c, bounds[k + 1]); i++)
        actOf[i] = A[k] ?? null;
    }
    board.slotActTags = actOf;
    board.actZones = A;
    if (T && T.some((t) => t != null)) {
      const chapters = Array.from({ length: c }, (_, i) => T[i] ?? `Scene ${i + 1}`);
      board.slotChapterTags = chapters;
      board.chapterOrder = [...new Set(chapters)];
      chapters.forEach((ch, i) => {
        const act = actOf[i];
        if (act) chapterActMap[ch] = act;
      });
    }
  }
  return { board: withOrphanSlot(board), chapterActMap };
}

export interface NewProjectBoards {
  boards: Board[];
  chapterActMap: Record<string, string>;
}

/**
 * The boards of a starter. `templateStructure` gives the stages of the starter's structure
 * template for a slot count, or null when there is none or it does not fit.
 */
export function buildStarterBoards(
  starter: ProjectStarter,
  writingStyle: WritingStyle | null | undefined,
  templateStructure: (name: string, slotCount: number) => Structure | null = () => null,
): NewProjectBoards {
  const style = writingStyle ?? starter.writingStyle;
  const made = starter.tracks?.length
    ? starter.tracks.map((t) =>
        makeStarterBoard({
          name: t.name,
          slotCount: t.slotCount,
          actMarkers: t.actMarkers,
          actLabels: t.actLabels,
          slotTitles: t.slotTitles,
        }),
      )
    : [
        makeStarterBoard({
          name: "Board",
          slotCount: starter.slotCount,
          actMarkers: starter.actMarkers,
          actLabels: starter.actLabels,
          slotTitles: starter.slotTitles,
          trackStarts: starter.trackStarts,
          structure:
            (starter.arcTemplate
              ? templateStructure(starter.arcTemplate, starter.slotCount)
              : null) ??
            (starter.structureLabels
              ? { markers: starter.structureMarkers ?? [], labels: starter.structureLabels }
              : null),
        }),
      ];
  return {
    boards: made.map((m) => ({ ...m.board, writingStyle: style })),
    chapterActMap: Object.assign({}, ...made.map((m) => m.chapterActMap)),
  };
}

/** Three empty slots under "Track 1" and the "Orphan Scenes" slot. */
export function buildBlankBoard(): Board {
  return withOrphanSlot(newBoard("Board", 3));
}
