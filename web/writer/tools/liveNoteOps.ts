// What the writer hands its notes panel: gap and tagged-text operations on the live editor.
// Each change runs the writer's input pipeline, so it is saved like an edit.
import {
  gapContextFromHtml,
  gapFilledTextFromHtml,
  removeGapFromHtml,
  resolveGapInHtml,
  setGapLabelInHtml,
  unfillGapInHtml,
  GAP_ATTR,
  GAP_CLASS,
} from "@/writer/format/gaps";
import { removeNoteAnchorFromHtml } from "@/writer/format/markers";
import type { WriterNote } from "./toolProps";

export interface LiveNoteOps {
  getGapContext: (gapId: string) => { before: string; after: string } | null;
  onResolveGap: (gapId: string, text: string, label?: string | null) => number;
  getGapFilledText: (gapId: string) => string | null;
  onUnfillGap: (gapId: string) => void;
  onRelabelGap: (gapId: string, label: string) => void;
  onRemoveGap: (gapId: string) => void;
  onRemoveNoteAnchor: (noteId: string) => void;
  onJumpToAnchor: (noteId: string) => void;
}

export function liveNoteOps(o: {
  editor: () => HTMLElement | null;
  onEdited: () => void;
  notes: () => WriterNote[];
  onNotesChange?: (notes: WriterNote[]) => void;
  onAnchorRemoved?: () => void;
}): LiveNoteOps {
  const html = () => o.editor()?.innerHTML ?? "";
  const edit = (r: { html: string; changed: boolean }) => {
    const root = o.editor();
    if (!root || !r.changed) return false;
    root.innerHTML = r.html;
    o.onEdited();
    return true;
  };
  return {
    getGapContext: (id) => gapContextFromHtml(html(), id, 8),
    getGapFilledText: (id) => gapFilledTextFromHtml(html(), id),
    onResolveGap: (id, text, label) => {
      const r = resolveGapInHtml(html(), id, text, label);
      if (!edit({ html: r.html, changed: r.count > 0 })) return 0;
      if (label && o.onNotesChange)
        o.onNotesChange(
          o
            .notes()
            .map((n) =>
              n.gapId === id || (n.kind === "gap" && n.gapLabel === label)
                ? { ...n, done: true }
                : n,
            ),
        );
      return r.count;
    },
    onUnfillGap: (id) => {
      const r = unfillGapInHtml(html(), id);
      edit({ html: r.html, changed: r.count > 0 });
    },
    onRelabelGap: (id, label) => {
      const r = setGapLabelInHtml(html(), id, label);
      edit({ html: r.html, changed: r.count > 0 });
    },
    onRemoveGap: (id) => {
      const r = removeGapFromHtml(html(), id);
      edit({ html: r.html, changed: r.removed });
    },
    onRemoveNoteAnchor: (noteId) => {
      const r = removeNoteAnchorFromHtml(html(), noteId);
      if (edit({ html: r.html, changed: r.removed })) o.onAnchorRemoved?.();
    },
    onJumpToAnchor: (noteId) => {
      const m = [...(o.editor()?.querySelectorAll<HTMLElement>("span.beat-marker") ?? [])].find(
        (el) => el.getAttribute("data-bm-id") === noteId,
      );
      if (!m) return;
      m.scrollIntoView?.({ block: "center", behavior: "smooth" });
      m.style.outline = "2.5px solid rgba(59,130,246,0.55)";
      setTimeout(() => (m.style.outline = ""), 1100);
    },
  };
}

/**
 * The note a click in the text belongs to: a gap's own note, or the note or stem a marker was
 * tagged with; with the panel tab it is listed on.
 */
export function noteAtClick(
  target: EventTarget | null,
  root: HTMLElement | null,
  notes: readonly WriterNote[],
): { id: string; tab: "notes" | "stems" } | null {
  const el = target instanceof Element ? target : null;
  if (!el || !root) return null;
  const gap = el.closest(`.${GAP_CLASS}`);
  const marker = el.closest("span.beat-marker.bm-note, span.beat-marker.bm-stem");
  let note: WriterNote | undefined;
  // The innermost of the two wins: a gap inside a tagged passage opens the gap's note.
  if (gap && root.contains(gap) && (!marker || marker.contains(gap))) {
    const id = gap.getAttribute(GAP_ATTR);
    note = id ? notes.find((n) => n.gapId === id) : undefined;
  } else if (marker && root.contains(marker)) {
    const id = marker.getAttribute("data-bm-id");
    note = id ? notes.find((n) => n.id === id) : undefined;
  }
  return note ? { id: note.id, tab: note.stem ? "stems" : "notes" } : null;
}
