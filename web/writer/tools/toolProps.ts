// What the page hands the beat writer's tools: the board's notes, dates, story elements and the
// callbacks that create them. Every field is optional; a missing callback hides its entry.
import type { makeBeatNote } from "@/writer/format/stickyNoteHelpers";
import type { MarkerItem } from "./editorRanges";

export type WriterNote = ReturnType<typeof makeBeatNote> & {
  action?: string | null;
  stem?: string | null;
  kind?: "gap" | "excerpt";
  gapId?: string;
  gapLabel?: string;
  sourceExcerpt?: string;
};

export interface CharEntry {
  id: string;
  category: string;
  text: string;
  sceneRefs: number[];
}
export type BeatAt = { slotIdx: number | null; stackIdx: number | null };
export type CreateAtBeat = (
  text: string,
  type: string,
  at: BeatAt,
) => MarkerItem | null | undefined;

/** One entry of the open slot's stack export: index 0 is the scene itself. */
export interface StackExportEntry {
  note: string | null;
  title?: string | null;
  technique?: string | null;
  chars?: string[] | null;
  location?: string | null;
  act?: string | null;
  chapter?: string | null;
}

export interface WriterToolProps {
  stickyNotes?: WriterNote[];
  onStickyNotesChange?: (notes: WriterNote[]) => void;
  activeBoardId?: string | null;
  slotDateValues?: (string | null)[];
  stackDateValues?: ((string | null)[] | null)[];
  onSlotDateValueChange?: (slot: number, value: string | null) => void;
  onStackDateValueChange?: (slot: number, stack: number, value: string | null) => void;
  markerSqs?: MarkerItem[];
  markerPlants?: MarkerItem[];
  onCreateSq?: CreateAtBeat;
  onCreatePlant?: CreateAtBeat;
  onCreateKnowledgeItem?: CreateAtBeat;
  charFacts?: Record<string, CharEntry[]>;
  charBackstory?: Record<string, CharEntry[]>;
  onCharFactsChange?: (name: string, list: CharEntry[]) => void;
  onCharBackstoryChange?: (name: string, list: CharEntry[]) => void;
  /** The page's character and location lists (else the request's). */
  allChars?: string[];
  allLocationNames?: string[];
  charColors?: Record<string, string>;
  stackEntries?: StackExportEntry[];
  /**
   * Right-click on a word the spelling marks flag: returns true when it opened its own popup,
   * so the tagging popup and the system menu stay closed.
   */
  onSpellingContextMenu?: (e: MouseEvent, hadSelection: boolean) => boolean;
}
