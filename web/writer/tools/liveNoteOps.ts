// What the writer hands its notes panel: gap and tagged-text operations on the live editor.
// Each change runs the writer's input pipeline, so it is saved like an edit.
import {
  gapContextFromHtml,
  gapFilledTextFromHtml,
  removeGapFromHtml,
  resolveGapInHtml,
  setGapLabelInHtml,
  unfillGapInHtml,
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
