import type { WritingStyle } from "@/writer/format/writingStyles";

export type CardMode = "writing" | "research";
export interface ScenePurposeFields {
  goal: string | null;
  conflict: string | null;
  outcome: string | null;
}
export interface MotivationEntry {
  id: string;
  type: string;
  text: string;
}

/** What a caller passes to `openBeatWriter`. Only `note` and `onNoteChange` are required. */
export interface BeatWriterRequest {
  note: string | null;
  /** Receives the stored form of the beat text. */
  onNoteChange: (text: string) => void;
  title?: string | null;
  onTitleChange?: (text: string) => void;
  synopsis?: string | null;
  onSynopsisChange?: (text: string) => void;
  techName?: string | null;
  techId?: number | null;
  slotIdx?: number | null;
  stackIdx?: number | null;
  cardUid?: string | null;
  cardMode?: CardMode | null;
  onCardModeChange?: (mode: CardMode) => void;
  actLabel?: string | null;
  onActTagChange?: (name: string | null) => void;
  chapterTag?: string | null;
  onChapterTagChange?: (name: string | null) => void;
  location?: string | null;
  onLocationChange?: (name: string | null) => void;
  chars?: string[] | null;
  onCharsChange?: (names: string[]) => void;
  purpose?: ScenePurposeFields | null;
  onPurposeChange?: (purpose: ScenePurposeFields) => void;
  slotMotivations?: Record<string, MotivationEntry[]> | null;
  onMotivationsChange?: (m: Record<string, MotivationEntry[]>) => void;
  wordCountTarget?: number | null;
  onWordCountTargetChange?: (n: number | null) => void;
  allChars?: string[];
  allLocationNames?: string[];
  allChapterNames?: string[];
  usedChapterTagNames?: string[];
  actZones?: string[];
  chapterColorMap?: Record<string, string>;
  beatStyle?: WritingStyle | null;
  openNotes?: boolean;
  newNote?: boolean;
  /** Set on a split-pane request for a stored draft: shown, never saved. */
  readOnly?: boolean;
}

/** The open beat's key "<slotIdx>:<stackIdx>", missing parts as "x"; −1 is the scene. */
export function beatKey(
  r: Pick<BeatWriterRequest, "slotIdx" | "stackIdx"> | null | undefined,
): string {
  const slot = typeof r?.slotIdx === "number" ? String(r.slotIdx) : "x";
  const stack = typeof r?.stackIdx === "number" && r.stackIdx >= 0 ? String(r.stackIdx) : "x";
  return `${slot}:${stack}`;
}

/** A finished writing session, handed to the page for the writing record. */
export interface WritingSession {
  start: number;
  end: number;
  activeSec: number;
  keystrokes: number;
  inserts: number;
  deletes: number;
  pasteCount: number;
  pasteChars: number;
  cadence: number[];
}
