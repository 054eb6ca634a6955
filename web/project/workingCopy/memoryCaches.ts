// Caches that live for the whole run of the program and outlast the planner page: a restore
// takes a board's photos and beat texts from here before any stored copy. They are updated
// together with the mirror files.
import type { Board } from "../boardRecord";

export type BoardTexts = Pick<Board, "notes" | "stackNotes">;

export const slotPhotoCache = new Map<string, NonNullable<Board["slotPhotos"]>>();
export const stackPhotoCache = new Map<string, NonNullable<Board["stackPhotos"]>>();
export const slotNotesCache = new Map<string, NonNullable<Board["notes"]>>();
export const stackNotesCache = new Map<string, NonNullable<Board["stackNotes"]>>();
/** Character photos by project id. */
export const charPhotoCache = new Map<string, Record<string, string>>();

/** Empties every cache (tests; a full start of the program begins with them empty). */
export function resetMemoryCaches(): void {
  for (const m of [
    slotPhotoCache,
    stackPhotoCache,
    slotNotesCache,
    stackNotesCache,
    charPhotoCache,
  ])
    m.clear();
}
