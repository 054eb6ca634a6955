// The gap operations a note view is handed; the page runs them on the note's beat text.
import type { StickyNote } from "@/planner/model/boardTypes";
import type { GapContext } from "./GapFillEditor";

export interface NoteGapCallbacks {
  getGapContext?: (n: StickyNote) => GapContext | null;
  getGapFilledText?: (n: StickyNote) => string | null;
  /** Fills the gap (and, with `all`, every open gap of its name); the number filled. */
  onResolveGap?: (n: StickyNote, text: string, all: boolean) => number;
  onRemoveGap?: (n: StickyNote) => void;
  onRemoveAnchor?: (n: StickyNote) => void;
  onUnfillGap?: (n: StickyNote) => void;
  onRelabelGap?: (n: StickyNote, label: string) => void;
}

/** Open gap notes sharing this note's name, itself left out. */
export const gapSiblings = (notes: readonly StickyNote[], n: StickyNote) =>
  n.gapLabel
    ? notes.filter((x) => x.id !== n.id && x.kind === "gap" && !x.done && x.gapLabel === n.gapLabel)
        .length
    : 0;

/** Before a note is deleted: a gap note's placeholder leaves the text, an excerpt's anchor too. */
export function beforeNoteDelete(n: StickyNote, g: NoteGapCallbacks) {
  if (n.kind === "gap") g.onRemoveGap?.(n);
  else if (n.kind === "excerpt") g.onRemoveAnchor?.(n);
}
