// Records the manuscript compile passes between gathering, the dialog and the writers.
import type { GapExportMode } from "@/writer/format";
import type { WritingStyle } from "@/writer/format";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";

/** What the planner page hands in for the active board; per-slot arrays have one entry per slot. */
export interface CompileSource {
  allChapterNamesOrdered: string[];
  chapterSlotOrder: Record<string, number[]>;
  slotChapterTags: (string | null)[];
  stackChapterTags: ((string | null)[] | null)[];
  stackChapterExclude: ((boolean | null)[] | null)[];
  slotTitles: (string | null)[];
  stackTitles: ((string | null)[] | null)[];
  slotNotes: (string | null)[];
  stackNotes: ((string | null)[] | null)[];
  /** A card is placed and it is not the legacy Chapter Header card. */
  slotHasCard: boolean[];
  stackHasCard: (boolean[] | null)[];
  slotModes: (string | null)[];
  stackModes: ((string | null)[] | null)[];
  chapterTitles: (string | null)[];
  boardStyle: WritingStyle;
  trackStyles: Record<string, WritingStyle>;
  /** Read only by the annotated copy. */
  stickyNotes?: StickyNote[];
  storyQuestions?: StoryQuestion[];
  plantPayoffs?: PlantPayoff[];
  knowledgeItems?: KnowledgeItem[];
}

export interface CompileBeat {
  slotIdx: number;
  /** Position in the slot's stack; null for the scene card's own beat. */
  stackIdx: number | null;
  title: string;
  html: string;
  isResearch: boolean;
  words: number;
}

export interface CompileChapter {
  /** The chapter name; null for the single group of board order. */
  name: string | null;
  beats: CompileBeat[];
}

export interface TextRun {
  text: string;
  b: boolean;
  i: boolean;
  u: boolean;
}

export type ScriptEl = "s-slug" | "s-action" | "s-char" | "s-dial" | "s-paren" | "s-trans";

export interface CompileParagraph {
  el: ScriptEl | null;
  runs: TextRun[];
}

export type HeadingStyle = "number" | "name" | "both";

export interface MatterPage {
  id: string;
  kind: "front" | "back";
  title: string;
  html: string;
  align: "center" | "left";
  vertical: "middle" | "top";
  size: "small" | "normal" | "large";
}

export interface CompileMeta {
  author: string;
  contact: string;
  /** Absent in records written before matter pages existed. */
  pages?: MatterPage[];
  dedication?: string;
  epigraph?: string;
  copyrightPage?: string;
  acknowledgements?: string;
  aboutAuthor?: string;
  alsoBy?: string;
  headingStyle: HeadingStyle;
  separator: "hash" | "blank";
  font: "times" | "courier";
  includeToc: boolean;
}

export interface Watermark {
  name: string;
  email: string;
  draft: boolean;
}

/** The one argument of every writer. */
export interface CompileOptions {
  title: string;
  meta: CompileMeta;
  /** Absent reads as prose. */
  writingStyle?: WritingStyle | string | null;
  chapters: CompileChapter[];
  watermark: Watermark | null;
  /** How unfilled gaps are written; absent reads "marker". */
  gapMode?: GapExportMode;
  /** Word only: write the review anchors; absent counts as on. */
  anchors?: boolean;
  /** Word only: the export id written as a document property. */
  exportId?: string | null;
}
