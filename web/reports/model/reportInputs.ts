// What the reports hub reads: the active board's per-slot lists and the project's story records.
// Every figure of every view is derived from these on the spot; nothing here is stored.
import type { Card } from "@/cards/model";
import type { ScenePurpose } from "@/planner/model/slotFieldRegistry";
import type {
  LocationProfile,
  MotivationEntry,
  PlantPayoff,
  StoryQuestion,
} from "@/story/model/records";

export type SenseKey = "sight" | "sound" | "smell" | "taste" | "touch";
export type SenseData = Record<SenseKey, (number | null)[]>;

/** One link of the character motivation matrix with the distinct names of its entries. */
export interface ReportLink {
  id: string;
  linkType: string;
  name: string;
  isWritten: boolean;
  chars: string[];
}

export interface ReportInputs {
  slots: (Card | null)[];
  slotTitles: (string | null)[];
  slotStatuses: (string | null)[];
  slotChars: (string[] | null)[];
  slotPovChars: (string | null)[];
  slotPurposes: (ScenePurpose | null)[];
  slotLocations: (string | null)[];
  slotDateValues: (string | null)[];
  slotActualWordCounts: (number | null)[];
  stackActualWordCounts: ((number | null)[] | null)[] | null;
  guideCurve: (number | null)[] | null;
  actMarkers: number[];
  actLabels: (string | null)[] | null;
  chapterOrder: string[];
  chapterSlotOrder: Record<string, number[]>;
  wordHistory: Record<string, number>;
  targetWordCount: number | null;
  targetDeadline: string | null;
  storyQuestions: StoryQuestion[];
  plantPayoffs: PlantPayoff[];
  allChars: string[];
  charColors: Record<string, string>;
  charProfiles: Record<string, MotivationEntry[]>;
  locationProfiles: Record<string, LocationProfile>;
  cmmLinks: ReportLink[];
  /** Normalised sensory reading per slot (0..1 per sense, null under the reading threshold). */
  senseData: SenseData | null;
  /** The sense-word counts behind `senseData`, shown wherever a view speaks of words. */
  senseWords: SenseData | null;
  projectName: string;
  /** The open board's id: an earlier file is compared on its board of that id. */
  boardId: string;
}

export const EMPTY_REPORT_INPUTS: ReportInputs = {
  slots: [],
  slotTitles: [],
  slotStatuses: [],
  slotChars: [],
  slotPovChars: [],
  slotPurposes: [],
  slotLocations: [],
  slotDateValues: [],
  slotActualWordCounts: [],
  stackActualWordCounts: [],
  guideCurve: null,
  actMarkers: [],
  actLabels: null,
  chapterOrder: [],
  chapterSlotOrder: {},
  wordHistory: {},
  targetWordCount: null,
  targetDeadline: null,
  storyQuestions: [],
  plantPayoffs: [],
  allChars: [],
  charColors: {},
  charProfiles: {},
  locationProfiles: {},
  cmmLinks: [],
  senseData: null,
  senseWords: null,
  projectName: "Untitled project",
  boardId: "",
};

/** Inputs for tests and demos: the empty set with the given fields. */
export const reportInputs = (over: Partial<ReportInputs> = {}): ReportInputs => ({
  ...EMPTY_REPORT_INPUTS,
  ...over,
});
