"use client";
// Tagging in the manuscript's Edit mode: a right-click on a marker offers to remove it, one over
// a selection (remembered when the button went down) opens the tagging popup for that beat, and
// the marker chosen there wraps the remembered selection. Each change stores its beat at once.
import { useRef, useState } from "react";
import type { MarkerType } from "@/writer/format/markers";
import {
  rangeInOneBlock,
  unwrapMarker,
  wrapInMarker,
  type MarkerItem,
} from "@/writer/tools/editorRanges";
import { TagSelectionPopup, type TagSelectionPopupProps } from "@/writer/tools/TagSelectionPopup";
import type { ManuscriptBeat } from "./beatList";

/** What the page gives the popup for one beat: its elements, notes and creators. */
export type BeatTagTools = Omit<
  TagSelectionPopupProps,
  | "pos"
  | "mode"
  | "selectedText"
  | "markerIid"
  | "rangeProblem"
  | "at"
  | "applyMarker"
  | "removeMarker"
  | "onClose"
>;

export const SELECTION_HI = "qx-selection";
export const SELECTION_CSS = `::highlight(${SELECTION_HI}){background:rgba(148,163,184,0.55)}`;

const ONE_BLOCK =
  "Tags stay within one paragraph: select text inside a single paragraph to tag it.";

function paint(r: Range | null) {
  const hl = (globalThis as { CSS?: { highlights?: Map<string, unknown> } }).CSS?.highlights;
  const H = (globalThis as { Highlight?: new (...r: Range[]) => unknown }).Highlight;
  if (!hl || !H) return;
  if (r) hl.set(SELECTION_HI, new H(r));
  else hl.delete(SELECTION_HI);
}

type Open = {
  x: number;
  y: number;
  index: number;
  beat: ManuscriptBeat;
  mode: "tag" | "untag";
  text: string;
  iid: string | null;
  range: Range | null;
};

export function useBeatTagging(o: {
  root: (i: number) => HTMLElement | null;
  beat: (i: number) => ManuscriptBeat | undefined;
  tools: ((beat: ManuscriptBeat) => BeatTagTools) | undefined;
  /** The beat's text was changed here: store it now. */
  onChanged: (i: number) => void;
  /** A capture made a note: the side panel shows it. */
  onCaptured: () => void;
}) {
  const [open, setOpen] = useState<Open | null>(null);
  const saved = useRef<{ index: number; range: Range } | null>(null);

  const close = () => {
    paint(null);
    setOpen(null);
  };

  /** The right button, or the left with Ctrl, remembers the selection before the click moves it. */
  const onMouseDown = (i: number, e: React.MouseEvent) => {
    if (e.button !== 2 && !(e.button === 0 && e.ctrlKey)) return;
    const sel = window.getSelection();
    const root = o.root(i);
    saved.current =
      sel && !sel.isCollapsed && sel.rangeCount && root?.contains(sel.anchorNode)
        ? { index: i, range: sel.getRangeAt(0).cloneRange() }
        : null;
  };

  /** True when tagging took the right-click (a marker, or a remembered selection). */
  const onContextMenu = (i: number, e: React.MouseEvent): boolean => {
    const root = o.root(i);
    const beat = o.beat(i);
    if (!o.tools || !root || !beat) return false;
    const marker = (e.target as Element).closest?.("span.beat-marker");
    if (marker && root.contains(marker)) {
      setOpen({
        x: e.clientX,
        y: e.clientY,
        index: i,
        beat,
        mode: "untag",
        text: marker.textContent ?? "",
        iid: marker.getAttribute("data-bm-iid"),
        range: null,
      });
      return true;
    }
    const s = saved.current;
    saved.current = null;
    if (!s || s.index !== i || s.range.collapsed) return false;
    const text = s.range.toString().trim();
    if (!text) return false;
    paint(s.range);
    setOpen({
      x: e.clientX,
      y: e.clientY,
      index: i,
      beat,
      mode: "tag",
      text,
      iid: null,
      range: s.range,
    });
    return true;
  };

  let popup = null;
  if (open && o.tools) {
    const root = o.root(open.index);
    const tools = o.tools(open.beat);
    const applyMarker = (type: MarkerType, item: MarkerItem) => {
      if (!root || !open.range) return;
      if (wrapInMarker(root, open.range, type, item)) o.onChanged(open.index);
    };
    const removeMarker = (iid: string) => {
      if (root && unwrapMarker(root, iid)) o.onChanged(open.index);
    };
    popup = (
      <TagSelectionPopup
        {...tools}
        pos={{ x: open.x, y: open.y }}
        mode={open.mode}
        selectedText={open.text}
        markerIid={open.iid}
        rangeProblem={open.range && root && !rangeInOneBlock(root, open.range) ? ONE_BLOCK : null}
        at={{ slotIdx: open.beat.slot, stackIdx: open.beat.stack }}
        applyMarker={applyMarker}
        removeMarker={removeMarker}
        onClose={close}
        onAfterCapture={(note, area) => {
          o.onCaptured();
          tools.onAfterCapture?.(note, area);
        }}
      />
    );
  }
  return { onMouseDown, onContextMenu, popup, close };
}
