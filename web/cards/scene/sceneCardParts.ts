// Pieces of the scene card drawn by other parts of the program (stage pill, act picker, thread
// lists, goals dialog, photo and note bodies). Each is optional; an absent one draws nothing.
import type { ComponentType } from "react";

export interface StageMarkerProps {
  status: string | null;
  onSetStatus?: (status: string | null) => void;
  variant: "card" | "block";
  cardMode?: "writing" | "research";
  onSetMode?: (mode: "writing" | "research") => void;
  onDark?: boolean;
  tour?: string;
}

export interface SceneCardParts {
  StageMarker?: ComponentType<StageMarkerProps>;
  BeatWriterButtonIcon?: ComponentType<{ style?: string | null; size?: number; alt?: string }>;
  ActTagPicker?: ComponentType<Record<string, unknown>>;
  ThreadLists?: ComponentType<Record<string, unknown>>;
  ThreadPopup?: ComponentType<
    Record<string, unknown> & { kind: "plants" | "questions"; onClose: () => void }
  >;
  GoalsDialog?: ComponentType<Record<string, unknown> & { onClose: () => void }>;
  PhotoBody?: ComponentType<Record<string, unknown>>;
  TimeCraftBody?: ComponentType<Record<string, unknown>>;
  NoteListBody?: ComponentType<Record<string, unknown>>;
}
