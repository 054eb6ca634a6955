"use client";
// Spelling in the beat writer: the inline marks of the open beat and the Spell Check panel.
import { useEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { useSpellMarks } from "./useSpellMarks";
import { SpellCheckPanel } from "./SpellCheckPanel";

export interface BeatSpelling {
  panelOpen: boolean;
  togglePanel: () => void;
  /** After every edit. */
  afterInput: () => void;
  onContextMenu: (e: React.MouseEvent) => boolean;
  overlay: ReactNode;
}

export function useBeatSpelling(
  editor: RefObject<HTMLElement | null>,
  frame: RefObject<HTMLElement | null>,
  open: boolean,
  beat: string | null,
  dark: boolean,
): BeatSpelling {
  const [panelOpen, setPanelOpen] = useState(false);
  const marks = useSpellMarks(
    () => (editor.current ? [editor.current] : []),
    open,
    undefined,
    dark,
  );
  const markNow = useRef(marks.markNow);
  markNow.current = marks.markNow;
  useEffect(() => {
    if (open && beat) markNow.current();
  }, [open, beat]);
  useEffect(() => {
    if (!open) setPanelOpen(false);
  }, [open]);
  const close = () => {
    setPanelOpen(false);
    marks.markNow();
  };
  const overlay = (
    <>
      {marks.popup}
      {panelOpen && open && (
        <SpellCheckPanel
          editor={() => editor.current}
          frame={() => frame.current}
          dark={dark}
          onClose={close}
        />
      )}
    </>
  );
  return {
    panelOpen,
    togglePanel: () => (panelOpen ? close() : setPanelOpen(true)),
    afterInput: marks.schedule,
    onContextMenu: marks.onContextMenu,
    overlay,
  };
}
