// The data types a drag inside the Chapters view carries, and the payload each stands for.
import type { DragEvent } from "react";
import type { ChapterPayload } from "./chapterDrops";

export const CHAPTER_REORDER = "chapter-reorder";
export const ORPHAN_SLOT = "orphan-slot";
export const INTRA_CARD = "intra-chapter-card";
export const INTRA_BEAT = "intra-chapter-beat";

/** Starts an internal drag: the data type for other programs, the payload for our drops. */
export function startDrag(e: DragEvent, p: ChapterPayload, hold: (p: ChapterPayload) => void) {
  e.stopPropagation();
  const [type, value] =
    p.kind === "chapter"
      ? [CHAPTER_REORDER, p.name]
      : p.kind === "shelf"
        ? [ORPHAN_SLOT, String(p.slot)]
        : p.kind === "chapterCard"
          ? [INTRA_CARD, String(p.slot)]
          : p.kind === "beat"
            ? [INTRA_BEAT, `${p.slot}-${p.stack}`]
            : ["text/plain", ""];
  e.dataTransfer.setData(type, value);
  e.dataTransfer.effectAllowed = "move";
  hold(p);
}
