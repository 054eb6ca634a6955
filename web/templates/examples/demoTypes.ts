// Shapes of the built-in example stories: the story records, their presentation cards and the
// tag lists the build steps turn into beat markers.
import type { Board, OwnedRecord } from "@/project/boardRecord";
import type { StoryRecords } from "@/story/model/records";

export type DemoMedium = "Books" | "Theatre" | "Movies";

type DemoRecords = Pick<
  StoryRecords,
  | "charProfiles"
  | "charBios"
  | "charFacts"
  | "charBackstory"
  | "locationProfiles"
  | "storyQuestions"
  | "plantPayoffs"
  | "knowledgeItems"
  | "cmmState"
  | "charRelTree"
>;

export interface DemoStory extends DemoRecords {
  title: string;
  medium: DemoMedium;
  description: string;
  hidden?: boolean;
  planners: Board[];
  charPhotos?: Record<string, string>;
  storyDateZones: OwnedRecord[];
}

export interface StoryExampleCard {
  title: string;
  form: string;
  image: string;
  byline: string;
  /** Boards; the first board's tracks, scenes, acts; characters ("4 boards", "20 scenes"…). */
  counts: string[];
  lead: string;
  explore: { heading: string; body: string }[];
  footer: string;
  openLabel: string;
}

/** One phrase of a beat text to wrap in a marker. `beat` is the stacked card (beat tags only). */
export interface DemoTag {
  slot: number;
  beat?: number;
  phrase: string;
  type: string;
  noteId: string;
  label?: string;
  color?: string;
}

/** Arc notes of one element: slot → [temperature index, note]. */
export type DemoArcNotes = Record<string, Record<number, [number, string]>>;
