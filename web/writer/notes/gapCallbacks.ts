// The gap operations a note view is handed; the page runs them on the note's beat text.
import type { StickyNote } from "@/planner/model/boardTypes";
import type { GapContext } from "./GapFillEditor";
import type { LiveNoteOps } from "@/writer/tools/liveNoteOps";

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

/**
 * The writer's operations on its live text, in the form the note views call them; read when
 * called, so the panel always acts on the text on screen.
 */
export function liveGapCallbacks(
  ops: () => LiveNoteOps,
): Required<NoteGapCallbacks> & { onJumpToAnchor: (n: StickyNote) => void } {
  return {
    getGapContext: (n) => (n.gapId ? ops().getGapContext(n.gapId) : null),
    getGapFilledText: (n) => (n.gapId ? ops().getGapFilledText(n.gapId) : null),
    onResolveGap: (n, text, all) =>
      n.gapId ? ops().onResolveGap(n.gapId, text, all ? (n.gapLabel ?? null) : null) : 0,
    onRemoveGap: (n) => void (n.gapId && ops().onRemoveGap(n.gapId)),
    onRemoveAnchor: (n) => ops().onRemoveNoteAnchor(n.id),
    onUnfillGap: (n) => void (n.gapId && ops().onUnfillGap(n.gapId)),
    onRelabelGap: (n, label) => void (n.gapId && ops().onRelabelGap(n.gapId, label)),
    onJumpToAnchor: (n) => ops().onJumpToAnchor(n.id),
  };
}
