// Building the `.tlwp` document from the open project.
import { projectArcForFile } from "@/story/model/arcElements";
import type { CardLocator } from "@/story/model/cardLocator";
import type { ArcElement, ArcKind } from "@/story/model/records";
import { extractBeatId } from "@/writer/format/beatId";
import { boardLocator } from "./boardLocator";
import { newBoard, type Board } from "./boardRecord";
import {
  type ProjectFile,
  type SharedCopy,
  type StoredBeatVersion,
  type ProjectLevelRecords,
  type ProjectStoryRecords,
  type StoredCustomTemplate,
} from "./projectFileTypes";
import type { OwnedRecord } from "./boardRecord";
import { isLegacySnapshotKey, isSafeId, LEGACY_SNAPSHOT_PREFIX } from "./safeIds";

export * from "./projectFileTypes";

export interface ActsOverride {
  actMarkers: number[];
  actLabels: string[] | null;
}

export interface ProjectBuildInput extends ProjectLevelRecords {
  /** The board list in order; the active board's entry is replaced by `activeBoard` when given. */
  boards: readonly Board[];
  /** The page's latest record of the active board (not yet committed to the list). */
  activeBoard?: Board | null;
  activeId: string;
  story: ProjectStoryRecords;
  /** From `collectLegacyBeatSnapshots`. */
  legacySnapshots?: Record<string, unknown>;
  /** Stored versions read while the project is open, by beat id. */
  beatVersions?: Record<string, StoredBeatVersion[]>;
  /** Versions made since the program started; these win over `beatVersions`. */
  beatVersionCache?: ReadonlyMap<string, StoredBeatVersion[]> | Record<string, StoredBeatVersion[]>;
  customTemplates: StoredCustomTemplate[];
  sharedCopy?: SharedCopy | null;
  /** The board model's chapter-derived acts; null when the chapters span fewer than two acts. */
  chapterDerivedActs?: (board: Board) => ActsOverride | null;
  now?: Date;
}

/** Every legacy snapshot list of the working copy, by its full key; unparsable values skipped. */
export function collectLegacyBeatSnapshots(
  store: Storage | null | undefined,
): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  if (!store) return out;
  try {
    for (let i = 0; i < store.length; i++) {
      const key = store.key(i);
      if (!key || !key.startsWith(LEGACY_SNAPSHOT_PREFIX)) continue;
      try {
        out[key] = JSON.parse(store.getItem(key) ?? "[]");
      } catch {
        // A damaged list is left out rather than failing the save.
      }
    }
  } catch {
    // An unreadable store contributes nothing.
  }
  return out;
}

/** The distinct beat ids named by the notes of the given boards. */
export function referencedBeatIds(boards: readonly Board[]): Set<string> {
  const ids = new Set<string>();
  const add = (note: unknown) => {
    if (typeof note !== "string") return;
    const id = extractBeatId(note);
    if (id && isSafeId(id)) ids.add(id);
  };
  for (const b of boards) {
    (b.notes ?? []).forEach(add);
    for (const s of b.stackNotes ?? []) if (Array.isArray(s)) s.forEach(add);
  }
  return ids;
}

function collectBeatVersions(
  boards: readonly Board[],
  kept: Record<string, StoredBeatVersion[]> | undefined,
  cache: ProjectBuildInput["beatVersionCache"],
): Record<string, StoredBeatVersion[]> {
  const cached = cache instanceof Map ? cache : new Map(Object.entries(cache ?? {}));
  const out: Record<string, StoredBeatVersion[]> = {};
  for (const id of referencedBeatIds(boards)) {
    const list = cached.get(id) ?? kept?.[id];
    if (Array.isArray(list) && list.length > 0) out[id] = list;
  }
  return out;
}

const sameActs = (b: Board, acts: ActsOverride) =>
  JSON.stringify(b.actMarkers ?? null) === JSON.stringify(acts.actMarkers) &&
  JSON.stringify(b.actLabels ?? null) === JSON.stringify(acts.actLabels);

function deriveList<T extends ArcElement>(kind: ArcKind, list: T[], loc: CardLocator): T[] {
  if (!Array.isArray(list)) return [];
  return list.map((el) => (el && typeof el === "object" ? projectArcForFile(kind, el, loc) : el));
}

/** The project document, keys in write order. Has no effect on the input. */
export function buildProjectFile(input: ProjectBuildInput): ProjectFile {
  const activeRecord = input.activeBoard ?? null;
  let boards: Board[] = input.boards.map((b) =>
    activeRecord && b.id === activeRecord.id ? activeRecord : b,
  );
  const standIn = boards.length === 0;
  if (standIn) boards = [activeRecord ?? newBoard("Board")];

  const activeId = standIn || !input.activeId ? boards[0].id : input.activeId;
  const activeIdx = Math.max(
    0,
    boards.findIndex((b) => b.id === activeId),
  );
  const active = boards[activeIdx];

  const acts = input.chapterDerivedActs?.(active) ?? null;
  if (acts && !sameActs(active, acts)) {
    boards = boards.slice();
    boards[activeIdx] = { ...active, actMarkers: acts.actMarkers, actLabels: acts.actLabels };
  }

  const loc = boardLocator(active, boards);
  const s = input.story;
  const file: ProjectFile = {
    version: 1,
    savedAt: (input.now ?? new Date()).toISOString(),
    planners: boards,
    activeId,
    charProfiles: s.charProfiles,
    charNotes: s.charNotes,
    locationProfiles: s.locationProfiles,
    charColors: s.charColors,
    storyQuestions: deriveList("sq", s.storyQuestions, loc),
    plantPayoffs: deriveList("pp", s.plantPayoffs, loc),
    cmmState: s.cmmState,
    charRelTree: s.charRelTree,
    charPhotos: s.charPhotos,
    slotPhotos: active.slotPhotos ?? null,
    stackPhotos: active.stackPhotos ?? null,
    beatSnapshots: Object.fromEntries(
      Object.entries(input.legacySnapshots ?? {}).filter(([k]) => isLegacySnapshotKey(k)),
    ),
    beatVersions: collectBeatVersions(boards, input.beatVersions, input.beatVersionCache),
    customTemplates: input.customTemplates,
    chapterActMap: input.chapterActMap,
    slotActTags: active.slotActTags ?? null,
    stackActTags: active.stackActTags ?? null,
    storyDateZones: input.storyDateZones,
    knowledgeItems: deriveList("kn", s.knowledgeItems, loc),
    charBios: s.charBios,
    charFacts: s.charFacts,
    charBackstory: s.charBackstory,
    extraChars: s.extraChars,
    extraLocations: s.extraLocations,
    trackOrder: input.trackOrder,
    writingRecord: input.writingRecord,
    trackWritingRecord: input.trackWritingRecord,
    savedViews: input.savedViews,
    defaultViewId: input.defaultViewId,
    exportSnapshots: input.exportSnapshots,
  };
  if (input.sharedCopy) file.sharedCopy = input.sharedCopy;
  return file;
}

/** The document as saved: two-space indent, non-ASCII unescaped, no trailing newline. */
export function projectFileText(file: ProjectFile): string {
  return JSON.stringify(file, null, 2);
}
