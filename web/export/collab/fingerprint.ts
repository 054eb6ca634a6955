// A project's fingerprint: ids, hashes and a few plain values, enough to tell later what a
// returned copy added or changed without keeping the whole project. Its key order is the stored
// format of a collaboration copy's `baseSnapshot`.
import {
  canonicalContentJson,
  fingerprintHash,
  normalizeNoteForHash,
  nullIfAllNull,
  plainJson,
} from "./hashing";

type Obj = Record<string, unknown>;
export type ProjectObject = Obj;

export interface BoardFingerprint {
  id: string;
  name: string;
  slotCount: number;
  slotHashes: string[];
  slotHashByUid: Record<string, string>;
  actMarkersJson: string;
  actLabelsJson: string;
  structureMarkersJson: string;
  structureLabelsJson: string;
  plannerNotesHash: string;
  writingStyle: string | null;
  chapterStructureHash: string;
  stickyNoteIds: string[];
  targetWordCount: number | null;
  actZonesHash: string;
  storyMarkersHash: string;
}

export interface ProjectFingerprint {
  charKeys: string[];
  charEntryIds: Record<string, string[]>;
  charNoteHashes: Record<string, string>;
  charBioHashes: Record<string, string>;
  charFactIds: Record<string, string[]>;
  charBackstoryIds: Record<string, string[]>;
  charColorValues: Record<string, string>;
  charPhotoPresent: Record<string, boolean>;
  extraCharKeys: string[];
  locationKeys: string[];
  locationEntryIds: Record<string, string[]>;
  locationNoteHashes: Record<string, string>;
  locationPhotoPresent: Record<string, boolean>;
  extraLocationKeys: string[];
  sqIds: string[];
  sqHashes: Record<string, string>;
  sqContentHashes: Record<string, string>;
  ppIds: string[];
  ppHashes: Record<string, string>;
  ppContentHashes: Record<string, string>;
  noteIds: string[];
  noteHashes: Record<string, string>;
  noteTextHashes: Record<string, string>;
  noteContentHashes: Record<string, string>;
  cmmGroupIds: string[];
  cmmLinkIds: string[];
  cmmFocusItemIds: string[];
  charRelTreeHash: string;
  knowledgeItemIds: string[];
  knowledgeItemHashes: Record<string, string>;
  knowledgeItemContentHashes: Record<string, string>;
  arcSnapshotIds: string[];
  customTemplateIds: string[];
  beatSnapshotKeys: string[];
  storyDateZonesHash: string;
  chapterActMapHash: string;
  plannerIds: string[];
  planners: Record<string, BoardFingerprint>;
}

export const isObj = (v: unknown): v is Obj =>
  typeof v === "object" && v !== null && !Array.isArray(v);
export const mapOf = (v: unknown): Obj => (isObj(v) ? v : {});
export const listOf = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
export const textOf = (v: unknown): string => (typeof v === "string" ? v : "");
/** The `id` texts of the records of a list, in order. */
export const idsOf = (v: unknown): string[] =>
  listOf(v)
    .map((e) => (isObj(e) ? e.id : undefined))
    .filter((id): id is string => typeof id === "string");
export const boardsOf = (project: Obj): Obj[] => listOf(project.planners).filter(isObj);

/** Every board's sticky notes in board order, each id once (the first wins). */
export function collectProjectNotes(project: Obj): Obj[] {
  const seen = new Set<string>();
  const out: Obj[] = [];
  for (const b of boardsOf(project)) {
    for (const n of listOf(b.stickyNotes)) {
      if (!isObj(n) || typeof n.id !== "string" || seen.has(n.id)) continue;
      seen.add(n.id);
      out.push(n);
    }
  }
  return out;
}

const at = (board: Obj, key: string, i: number): unknown => {
  const list = board[key];
  return Array.isArray(list) ? list[i] : undefined;
};
const str = (v: unknown): string => (v == null ? "" : String(v));

// The per-slot values of a slot's hash, in hash order: "#" marks a value hashed as JSON, "@" one
// reduced to a flag; the rest are hashed as text.
const PLAIN_AT = [
  "slotIds",
  "notes",
  "titles",
  "statuses",
  "sceneColors",
  "#scenePurposes",
  "#sceneChars",
  "slotLocations",
  "slotDateValues",
  "slotDates",
  "slotSynopses",
  "beatDescs",
  "slotChapterTags",
  "@slotModes",
  "slotPovChars",
  "slotWordCounts",
  "#slotSwt",
  "slotActTags",
  "@slotPhotos",
  "#slotCharMotivations",
  "chapterTitles",
] as const;
const STACK_AT = [
  "slotStacks",
  "stackTitles",
  "stackNotes",
  "stackStatuses",
  "stackChars",
  "stackColors",
  "stackLocations",
  "stackPovChars",
  "stackWordCounts",
  "stackModes",
  "stackActTags",
  "stackChapterTags",
  "stackChapterExclude",
  "stackDateValues",
] as const;

/** The hash of everything one slot holds; photos count as present or absent, uids not at all. */
export function slotHash(board: Obj, i: number): string {
  const values: string[] = PLAIN_AT.map((field) => {
    if (field.startsWith("#")) return plainJson(at(board, field.slice(1), i));
    if (field === "@slotModes")
      return at(board, "slotModes", i) === "research" ? "research" : "writing";
    if (field === "@slotPhotos") return at(board, "slotPhotos", i) ? "1" : "0";
    return str(at(board, field, i));
  });
  for (const key of STACK_AT) values.push(plainJson(nullIfAllNull(at(board, key, i))));
  const photos = at(board, "stackPhotos", i);
  const flags = Array.isArray(photos) ? photos.map((p) => (p ? "1" : "0")) : [];
  values.push(plainJson(flags.includes("1") ? flags : null));
  return fingerprintHash(values.join("\u0000"));
}

const CHAPTER_KEYS = [
  "chapterOrder",
  "chapterSlotOrder",
  "chapterBeatOrder",
  "chapterColorMap",
  "chapterTitles",
];

export function buildBoardFingerprint(b: Obj): BoardFingerprint {
  const slotCount = listOf(b.slotIds).length;
  const slotHashes: string[] = [];
  const slotHashByUid: Record<string, string> = {};
  for (let i = 0; i < slotCount; i++) {
    const h = slotHash(b, i);
    slotHashes.push(h);
    const uid = at(b, "slotUids", i);
    if (typeof uid === "string" && uid) slotHashByUid[uid] = h;
  }
  const chapters = CHAPTER_KEYS.map((k) => plainJson(b[k]));
  return {
    id: String(b.id),
    name: textOf(b.name),
    slotCount,
    slotHashes,
    slotHashByUid,
    actMarkersJson: plainJson(b.actMarkers),
    actLabelsJson: plainJson(b.actLabels ?? null),
    structureMarkersJson: plainJson(b.structureMarkers ?? null),
    structureLabelsJson: plainJson(b.structureLabels ?? null),
    plannerNotesHash: fingerprintHash(textOf(b.plannerNotes)),
    writingStyle: typeof b.writingStyle === "string" ? b.writingStyle : null,
    chapterStructureHash: fingerprintHash(chapters.join("\u0000")),
    stickyNoteIds: idsOf(b.stickyNotes),
    targetWordCount: typeof b.targetWordCount === "number" ? b.targetWordCount : null,
    actZonesHash: fingerprintHash(
      plainJson(b.actZones) + "\u0000" + plainJson(b.actZoneBoundaries),
    ),
    storyMarkersHash: fingerprintHash(plainJson(b.storyMarkers)),
  };
}

const byName = <T>(names: string[], f: (name: string) => T): Record<string, T> =>
  Object.fromEntries(names.map((n) => [n, f(n)]));
const idLists = (v: unknown) => {
  const m = mapOf(v);
  return byName(Object.keys(m), (n) => idsOf(m[n]));
};

/** The three hash maps of a list of story elements: ids, full hashes, content hashes. */
function elementHashes(list: unknown, normalize: (e: Obj) => unknown = (e) => e) {
  const items = listOf(list).filter((e): e is Obj => isObj(e) && typeof e.id === "string");
  return {
    ids: items.map((e) => e.id as string),
    full: Object.fromEntries(
      items.map((e) => [e.id as string, fingerprintHash(plainJson(normalize(e)))]),
    ),
    content: Object.fromEntries(
      items.map((e) => [e.id as string, fingerprintHash(canonicalContentJson(normalize(e)))]),
    ),
  };
}

export function buildProjectFingerprint(project: Obj): ProjectFingerprint {
  const profiles = mapOf(project.charProfiles);
  const names = Object.keys(profiles);
  const notes = mapOf(project.charNotes);
  const bios = mapOf(project.charBios);
  const photos = mapOf(project.charPhotos);
  const locations = mapOf(project.locationProfiles);
  const locNames = Object.keys(locations);
  const sq = elementHashes(project.storyQuestions);
  const pp = elementHashes(project.plantPayoffs);
  const ki = elementHashes(project.knowledgeItems);
  const projectNotes = collectProjectNotes(project);
  const nt = elementHashes(projectNotes, normalizeNoteForHash);
  const cmm = mapOf(project.cmmState);
  const boards = boardsOf(project);
  return {
    charKeys: names,
    charEntryIds: byName(names, (n) => idsOf(profiles[n])),
    charNoteHashes: byName(names, (n) => fingerprintHash(textOf(notes[n]))),
    charBioHashes: byName(names, (n) => fingerprintHash(plainJson(bios[n] ?? null))),
    charFactIds: idLists(project.charFacts),
    charBackstoryIds: idLists(project.charBackstory),
    charColorValues: { ...(mapOf(project.charColors) as Record<string, string>) },
    charPhotoPresent: byName(names, (n) => !!photos[n]),
    extraCharKeys: listOf(project.extraChars).map(String),
    locationKeys: locNames,
    locationEntryIds: byName(locNames, (n) => idsOf(mapOf(locations[n]).entries)),
    locationNoteHashes: byName(locNames, (n) => fingerprintHash(textOf(mapOf(locations[n]).notes))),
    locationPhotoPresent: byName(locNames, (n) => !!mapOf(locations[n]).photo),
    extraLocationKeys: listOf(project.extraLocations).map(String),
    sqIds: sq.ids,
    sqHashes: sq.full,
    sqContentHashes: sq.content,
    ppIds: pp.ids,
    ppHashes: pp.full,
    ppContentHashes: pp.content,
    noteIds: nt.ids,
    noteHashes: nt.full,
    noteTextHashes: Object.fromEntries(
      projectNotes.map((n) => [n.id as string, fingerprintHash(textOf(n.text))]),
    ),
    noteContentHashes: nt.content,
    cmmGroupIds: idsOf(cmm.groups),
    cmmLinkIds: idsOf(cmm.links),
    cmmFocusItemIds: idsOf(cmm.focusItems),
    charRelTreeHash: fingerprintHash(plainJson(project.charRelTree ?? null)),
    knowledgeItemIds: ki.ids,
    knowledgeItemHashes: ki.full,
    knowledgeItemContentHashes: ki.content,
    arcSnapshotIds: idsOf(project.snapshots),
    customTemplateIds: idsOf(project.customTemplates),
    beatSnapshotKeys: Object.keys(mapOf(project.beatSnapshots)),
    storyDateZonesHash: fingerprintHash(plainJson(project.storyDateZones ?? [])),
    chapterActMapHash: fingerprintHash(plainJson(project.chapterActMap ?? {})),
    plannerIds: boards.map((b) => String(b.id)),
    planners: Object.fromEntries(boards.map((b) => [String(b.id), buildBoardFingerprint(b)])),
  };
}
