// Share groups: the parts of a project a writer may leave out of a copy that leaves their hands.
import type { SharedCopy } from "./projectFileTypes";
import { isPlainObject } from "./plainObject";

export const STRIP_GROUPS = [
  {
    id: "versions",
    label: "Version history",
    hint: "Every saved draft and take of every scene, as full text. Whoever opens the file can read your earlier drafts.",
  },
  {
    id: "writingRecord",
    label: "Writing record",
    hint: "The authorship ledger: when you wrote, session by session. Not what you wrote.",
  },
  {
    id: "exportHistory",
    label: "Export history",
    hint: "What each recent export sent, as hashes and word counts, for comparing a returned manuscript.",
  },
  {
    id: "notes",
    label: "Notes, tasks and stems",
    hint: "Every note on the board, scene goals and conflicts, and the arc annotations. Your working material.",
  },
  {
    id: "characters",
    label: "Character and location material",
    hint: "Profiles, bios, facts, backstory, notes, the motivation matrix and the relationship map. Names and colours stay.",
  },
  {
    id: "photos",
    label: "Photos",
    hint: "Character, location and scene photos. Also most of the file size.",
  },
] as const;

export type StripGroupId = (typeof STRIP_GROUPS)[number]["id"];
export const STRIP_GROUP_IDS: readonly StripGroupId[] = STRIP_GROUPS.map((g) => g.id);

type Obj = Record<string, unknown>;

const THREAD_LISTS = ["storyQuestions", "plantPayoffs", "knowledgeItems"] as const;
const CHARACTER_KEYS = [
  "charProfiles",
  "charNotes",
  "charBios",
  "charFacts",
  "charBackstory",
  "locationProfiles",
  "cmmState",
  "charRelTree",
] as const;

type Step = (project: Obj, boards: Obj[] | null) => void;

const deleteKeys =
  (...keys: string[]): Step =>
  (project) => {
    for (const k of keys) delete project[k];
  };

// In table order; `removed` only selects which steps run.
const STEPS: Record<StripGroupId, Step> = {
  versions: deleteKeys("beatSnapshots", "beatVersions"),
  writingRecord: deleteKeys("writingRecord", "trackWritingRecord"),
  exportHistory: deleteKeys("exportSnapshots"),
  notes: (project, boards) => {
    for (const b of boards ?? []) {
      b.stickyNotes = [];
      b.plannerNotes = null;
      b.scenePurposes = null;
    }
    for (const key of THREAD_LISTS) {
      const list = project[key];
      if (!Array.isArray(list)) continue;
      project[key] = list.map((el) => {
        if (!isPlainObject(el)) return el;
        const copy = { ...el };
        delete copy.arcNotes;
        return copy;
      });
    }
  },
  characters: deleteKeys(...CHARACTER_KEYS),
  photos: (project, boards) => {
    deleteKeys("charPhotos", "slotPhotos", "stackPhotos")(project, boards);
    for (const b of boards ?? []) {
      delete b.slotPhotos;
      delete b.stackPhotos;
    }
    const profiles = project.locationProfiles;
    if (isPlainObject(profiles)) {
      project.locationProfiles = Object.fromEntries(
        Object.entries(profiles).map(([name, p]) => [
          name,
          isPlainObject(p) ? { ...p, photo: null } : p,
        ]),
      );
    }
  },
};

/**
 * A copy of the project without the chosen share groups, marked as a shared copy. The project
 * passed in and its boards are left untouched.
 */
export function stripSaveData<T extends object>(project: T, removed: readonly string[]): T {
  const copy: Obj = { ...(project as Obj) };
  const boards = Array.isArray(copy.planners)
    ? (copy.planners as unknown[]).map((b) => (isPlainObject(b) ? { ...b } : b))
    : null;
  const boardObjs = boards ? boards.filter(isPlainObject) : null;
  for (const id of STRIP_GROUP_IDS) {
    if (removed.includes(id)) STEPS[id](copy, boardObjs);
  }
  if (boards) copy.planners = boards;
  if (removed.length > 0) {
    const marker: SharedCopy = { at: new Date().toISOString(), removed: [...removed] };
    copy.sharedCopy = marker;
  }
  return copy as T;
}

/** The shared-copy notice's body, or null when nothing was left out. */
export function sharedCopyNotice(marker: SharedCopy | null | undefined): string | null {
  if (!marker || !Array.isArray(marker.removed) || marker.removed.length === 0) return null;
  const labels = marker.removed.map((id) => {
    const g = STRIP_GROUPS.find((x) => x.id === id);
    return g ? g.label.toLowerCase() : String(id);
  });
  return `This file was saved without ${labels.join(", ")}. The person who made it kept the full project.`;
}
