// What the character engine receives: the records, the board's titles, and callbacks for changes.
import type { ReactNode } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import type {
  BackstoryEntry,
  CharBio,
  CharOrder,
  FactEntry,
  MotivationEntry,
} from "@/story/model/records";
import type { EngineState } from "@/story/entries/panelFrame";

export interface TaggedNotesSlot {
  notes: StickyNote[];
  emptyHint: string;
  onViewAll?: () => void;
  onAdd?: () => void;
}

export interface CharacterEngineProps {
  state: EngineState;
  onStateChange: (s: EngineState) => void;
  panelWidth?: number;
  allChars: string[];
  charColors: Record<string, string>;
  onColorChange?: (name: string, color: string) => void;
  charProfiles: Record<string, MotivationEntry[]>;
  onProfileChange?: (name: string, entries: MotivationEntry[]) => void;
  charBios?: Record<string, CharBio>;
  onCharBioChange?: (name: string, bio: CharBio) => void;
  charFacts?: Record<string, FactEntry[]>;
  onCharFactsChange?: (name: string, entries: FactEntry[]) => void;
  charBackstory?: Record<string, BackstoryEntry[]>;
  onCharBackstoryChange?: (name: string, entries: BackstoryEntry[]) => void;
  charPhotos?: Record<string, string>;
  onCharPhotosChange?: (map: Record<string, string>) => void;
  activeFilters: string[];
  onToggleFilter?: (name: string) => void;
  onClearFilters?: () => void;
  slotMotivations: (Record<string, MotivationEntry[]> | null)[];
  slotTitles: (string | null)[];
  stackTitles?: ((string | null)[] | null)[];
  nonNullMask?: boolean[];
  stackCounts?: number[];
  onNavigateToSlot?: (slot: number) => void;
  onAddChar?: (name: string) => void;
  onRename?: (oldName: string, newName: string) => void;
  onDeleteChar?: (name: string) => void;
  onAddOrphanScene?: (spec: OrphanSceneSpec) => number | null | undefined;
  charOrder?: CharOrder;
  onCharOrderChange?: (order: CharOrder) => void;
  onCharPillOrderChange?: (names: string[]) => void;
  focusChar?: string | null;
  onFocusCharConsumed?: () => void;
  openCanvasSignal?: number;
  onScanCharacters?: () => void;
  stickyNotes?: StickyNote[];
  onViewNotesForChar?: (name: string) => void;
  onAddTaggedNote?: (name: string) => void;
  onOpenNote?: (note: StickyNote) => void;
  /** The tagged-notes strip, drawn by the notes part of the program once it is there. */
  renderNotesStrip?: (slot: TaggedNotesSlot) => ReactNode;
}
