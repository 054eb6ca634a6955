// The `.tlwp` document: every board and every story-level record of a project.
import type { StoryRecords } from "@/story/model/records";
import type { Board, OwnedRecord, SlotPhoto } from "./boardRecord";

/** The story-level records a project file carries (order and pill order are not saved). */
export type ProjectStoryRecords = Omit<StoryRecords, "charOrder" | "charPillOrder">;

/** Marker of a copy saved with share groups left out. */
export interface SharedCopy {
  at: string;
  removed: string[];
}

/** A stored beat version; the beat writer owns the other fields. */
export interface StoredBeatVersion {
  ts: number;
  label?: string;
  html: string;
  [key: string]: unknown;
}

/** A custom template of the writer's library; the board model owns the other fields. */
export interface StoredCustomTemplate {
  id: string;
  name: string;
  includesCards?: boolean;
  plannerData?: string;
  [key: string]: unknown;
}

export type NameMap<T> = Record<string, T>;

/** The project-level records beside the boards and the story records. */
export interface ProjectLevelRecords {
  chapterActMap: NameMap<string>;
  storyDateZones: OwnedRecord[];
  trackOrder: string[];
  writingRecord: OwnedRecord | null;
  trackWritingRecord: boolean;
  savedViews: OwnedRecord[];
  defaultViewId: string | null;
  exportSnapshots: OwnedRecord[];
}

/**
 * The project-level values the page holds beside the boards and the story records, each a key
 * of the file. Install, restore and save all walk `PROJECT_VALUE_KEYS` (projectValues.ts), so a
 * value added here is carried through every one of them.
 */
export interface ProjectValues extends Omit<ProjectLevelRecords, "trackOrder"> {
  sharedCopy: SharedCopy | null;
}

/** The document; its keys in write order are `PROJECT_FILE_KEYS`. */
export interface ProjectFile extends ProjectLevelRecords {
  version: number;
  savedAt: string;
  planners: Board[];
  activeId: string;
  charProfiles: ProjectStoryRecords["charProfiles"];
  charNotes: NameMap<string>;
  locationProfiles: ProjectStoryRecords["locationProfiles"];
  charColors: NameMap<string>;
  storyQuestions: ProjectStoryRecords["storyQuestions"];
  plantPayoffs: ProjectStoryRecords["plantPayoffs"];
  cmmState: ProjectStoryRecords["cmmState"];
  charRelTree: ProjectStoryRecords["charRelTree"];
  charPhotos: NameMap<string>;
  slotPhotos: (SlotPhoto | null)[] | null;
  stackPhotos: ((SlotPhoto | null)[] | null)[] | null;
  beatSnapshots: Record<string, unknown>;
  beatVersions: Record<string, StoredBeatVersion[]>;
  customTemplates: StoredCustomTemplate[];
  slotActTags: (string | null)[] | null;
  stackActTags: ((string | null)[] | null)[] | null;
  knowledgeItems: ProjectStoryRecords["knowledgeItems"];
  charBios: ProjectStoryRecords["charBios"];
  charFacts: ProjectStoryRecords["charFacts"];
  charBackstory: ProjectStoryRecords["charBackstory"];
  extraChars: string[];
  extraLocations: string[];
  sharedCopy?: SharedCopy;
  // Added by the collaboration save after `sharedCopy`; not written by the builder.
  collaborator?: OwnedRecord;
  baseSnapshot?: OwnedRecord;
}

/** The 35 keys the builder writes, in write order. */
export const PROJECT_FILE_KEYS = [
  "version",
  "savedAt",
  "planners",
  "activeId",
  "charProfiles",
  "charNotes",
  "locationProfiles",
  "charColors",
  "storyQuestions",
  "plantPayoffs",
  "cmmState",
  "charRelTree",
  "charPhotos",
  "slotPhotos",
  "stackPhotos",
  "beatSnapshots",
  "beatVersions",
  "customTemplates",
  "chapterActMap",
  "slotActTags",
  "stackActTags",
  "storyDateZones",
  "knowledgeItems",
  "charBios",
  "charFacts",
  "charBackstory",
  "extraChars",
  "extraLocations",
  "trackOrder",
  "writingRecord",
  "trackWritingRecord",
  "savedViews",
  "defaultViewId",
  "exportSnapshots",
  "sharedCopy",
] as const satisfies readonly (keyof ProjectFile)[];

export const PROJECT_FILE_FILTER = { name: "Talewright Project", extensions: ["tlwp"] };
