// Shapes of the planner's in-memory state: the active board as parallel arrays plus page state.
import type { Board, Card, WritingStyle } from "./external";
import type { SlotFieldArrays } from "./slotFieldRegistry";
import type { StoryRecords } from "@/story/model/records";
import type { RemovedLink } from "@/story/model/profileLinks";

export type CardHeight = "full" | "mini" | "compact";

export interface StoryMarker {
  id: string;
  label: string;
  color: string;
  position: number;
  stackPos?: number | null;
}

export interface BeatRef {
  slotIdx: number;
  stackIdx: number;
}

export interface StickyNote {
  id: string;
  text: string;
  color: string;
  category: string | null;
  action?: string | null;
  stem?: string | null;
  bloom?: boolean;
  important?: boolean;
  kind?: "gap" | "excerpt";
  gapId?: string;
  gapLabel?: string;
  sourceExcerpt?: string;
  chars: string[];
  locations?: string[];
  done: boolean;
  createdAt: number;
  slotIndex: number | null;
  stackPos: number | null;
  cardUid: string | null;
  boardId: string | null;
  plannerIds: string[] | null;
}

/** The active board: every registry array, the cards and stacks, and the per-board lists. */
export interface BoardState extends SlotFieldArrays {
  id: string;
  name: string;
  slots: (Card | null)[];
  stacks: (Card[] | null)[];
  actMarkers: number[];
  actLabels: string[] | null;
  actZones: string[];
  actZoneBoundaries: number[];
  chapterOrder: string[];
  chapterSlotOrder: Record<string, number[]>;
  chapterBeatOrder: Record<string, BeatRef[]>;
  chapterColorMap: Record<string, string>;
  storyMarkers: StoryMarker[];
  structureMarkers: number[];
  structureLabels: string[];
  structureArc: string | null;
  writingStyle: WritingStyle | null;
  trackStyles: Record<string, WritingStyle>;
  trackHeights: Record<string, CardHeight>;
  plannerNotes: string;
  targetWordCount: number | null;
  targetDeadline: string | null;
  wordHistory: Record<string, number>;
  compileMeta: unknown;
  /** Stored keys this model does not edit (guide curve, older saved views …), written back as read. */
  extra: Record<string, unknown>;
}

export interface ViewState {
  /** Collapsed tracks by first slot, −1 = the lead-in. */
  collapsedChapters: number[];
  fannedSlots: number[];
  activeTrack: number | null;
  selectedCardUid: string | null;
  templateStartSlot: number | null;
  stackPopupSlot: number | null;
  /** The story thread whose path pop-up is open, per kind ("sq", "pp", "kn"). */
  threadPaths?: Partial<Record<"sq" | "pp" | "kn", string>>;
}

export interface PlannerState {
  /** Fixed when the project is loaded; board edits never change it. */
  projectId: string;
  boards: Board[];
  activeId: string;
  board: BoardState;
  /** The project's sticky notes across all boards. */
  notes: StickyNote[];
  story: StoryRecords;
  chapterActMap: Record<string, string>;
  trackOrder: string[];
  view: ViewState;
  undo: UndoSnapshot[];
}

/** One undo step: shallow copies of the active board and the story thread lists. */
export interface UndoSnapshot {
  slots: (Card | null)[];
  stackSlots: (Card[] | null)[];
  fields: Partial<SlotFieldArrays>;
  stickyNotes: StickyNote[];
  chapterSlotOrder: Record<string, number[]>;
  chapterBeatOrder: Record<string, BeatRef[]>;
  chapterOrder: string[];
  chapterColorMap: Record<string, string>;
  storyQuestions: StoryRecords["storyQuestions"];
  plantPayoffs: StoryRecords["plantPayoffs"];
  knowledgeItems: StoryRecords["knowledgeItems"];
  collapsedChapters: number[];
  trackHeights: Record<string, CardHeight>;
  structureMarkers: number[];
  structureLabels: string[];
  structureArc: string | null;
  storyMarkers: StoryMarker[];
  actMarkers: number[];
  actLabels: string[] | null;
  actZones: string[];
  actZoneBoundaries: number[];
  chapterActMap: Record<string, string>;
  /** Profile links the step removed; undo puts them back. */
  removedLinks?: RemovedLink[];
  /** Whole project text, only for steps that replace the project. */
  project?: string;
}
