"use client";
// Gap capture while typing: the trigger becomes a "[…]" gap with a note of its own, and a small
// prompt asks what is missing; the label lands on the gap and on its note.
import { useState } from "react";
import {
  GAP_ATTR,
  GAP_CLASS,
  GAP_LABEL_ATTR,
  gapHtml,
  gapToken,
  mintGapId,
} from "@/writer/format/gaps";
import { makeBeatNote } from "@/writer/format/stickyNoteHelpers";
import type { WritingSettings } from "@/project/settingsSchema";
import { blockTextBeforeCaret, caretRange } from "@/writer/editor/editorDom";
import { isCommand } from "@/writer/editor/writingKeys";
import { gapFires } from "./gapTrigger";
import { GapPrompt } from "./GapPrompt";
import type { BeatAt, WriterNote } from "./toolProps";

export function useGapCapture(o: {
  editor: () => HTMLElement | null;
  afterInput: () => void;
  settings: WritingSettings;
  at: BeatAt;
  cardUid: string | null;
  activeBoardId: string | null;
  notes: () => WriterNote[];
  onNotesChange?: (notes: WriterNote[]) => void;
}) {
  const [prompt, setPrompt] = useState<{
    x: number;
    y: number;
    gapId: string;
    noteId: string | null;
  } | null>(null);
  const gapEl = (root: HTMLElement, id: string) =>
    root.querySelector(`span.${GAP_CLASS}[${GAP_ATTR}="${id}"]`);

  const insertGap = (root: HTMLElement, token: string) => {
    const sel = window.getSelection();
    for (let i = 0; i < token.length - 1; i++) sel?.modify("extend", "backward", "character");
    if (token.length > 1) document.execCommand("delete");
    const gapId = mintGapId();
    document.execCommand("insertHTML", false, gapHtml(gapId));
    o.afterInput();
    let noteId: string | null = null;
    if (o.onNotesChange) {
      const note: WriterNote = {
        ...makeBeatNote(o.at, o.cardUid, o.activeBoardId),
        action: "name",
        kind: "gap",
        gapId,
      };
      noteId = note.id;
      o.onNotesChange([...o.notes(), note]);
    }
    const box = gapEl(root, gapId)?.getBoundingClientRect();
    setPrompt({ x: box?.left ?? 80, y: (box?.bottom ?? 80) + 6, gapId, noteId });
  };

  const answer = (label: string | null) => {
    const p = prompt;
    setPrompt(null);
    const root = o.editor();
    const l = (label ?? "").trim();
    if (p && root && l) {
      gapEl(root, p.gapId)?.setAttribute(GAP_LABEL_ATTR, l);
      o.afterInput();
      if (p.noteId && o.onNotesChange)
        o.onNotesChange(o.notes().map((n) => (n.id === p.noteId ? { ...n, gapLabel: l } : n)));
    }
    root?.focus();
  };

  /** A key press in the editor; true when it completed the trigger and became a gap. */
  const onKeyDown = (e: React.KeyboardEvent): boolean => {
    const token = gapToken(o.settings.gapTrigger, o.settings.gapCustom);
    if (!token || e.key.length !== 1 || isCommand(e) || e.altKey) return false;
    const root = o.editor();
    const r = root && caretRange(root);
    if (!root || !r || !r.collapsed) return false;
    const at =
      r.startContainer.nodeType === 1
        ? (r.startContainer as Element)
        : r.startContainer.parentElement;
    if (at?.closest(`.${GAP_CLASS}`)) return false;
    if (!gapFires(blockTextBeforeCaret(root) ?? "", e.key, token)) return false;
    e.preventDefault();
    insertGap(root, token);
    return true;
  };

  return {
    onKeyDown,
    prompt: prompt ? <GapPrompt x={prompt.x} y={prompt.y} onAnswer={answer} /> : null,
    /** Escape: the open prompt answers with no label. */
    cancel: () => (prompt ? (answer(null), true) : false),
    reset: () => setPrompt(null),
  };
}
