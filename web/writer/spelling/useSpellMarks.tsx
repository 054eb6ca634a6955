"use client";
// Inline spelling for one or more editors: marks 700 ms after the last edit (drawn for the words
// near the window, again as it scrolls), and the "Spelling" popup on a right-click over a marked
// word. Used by the beat writer and the manuscript view.
import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { addPersonalWord, getChecker, suggestionsFor } from "./dictionaryStore";
import {
  canMarkSpelling,
  clearSpellMarks,
  misspellingAt,
  misspellings,
  replaceOccurrence,
  setSpellMarks,
  SPELL_MARK_CSS,
  wordsNearView,
} from "./marks";
import type { WordOccurrence } from "./scanner";
import { SpellingPopup } from "./SpellingPopup";

export const MARK_DELAY_MS = 700;

interface Popup {
  x: number;
  y: number;
  at: WordOccurrence;
  suggestions: string[] | null;
}

export interface SpellMarks {
  /** Marks again 700 ms after the last call. */
  schedule: () => void;
  /** Marks at once. */
  markNow: () => void;
  /** A right-click: true when it fell on a marked word and opened the popup. */
  onContextMenu: (e: React.MouseEvent) => boolean;
  popup: ReactNode;
}

/**
 * `roots` are the editors to check; `enabled` false (or no highlight interface) clears the marks
 * and keeps right-click for others. `onReplaced` runs after a word was changed in place.
 */
export function useSpellMarks(
  roots: () => Node[],
  enabled: boolean,
  onReplaced?: (node: Node) => void,
  dark?: boolean,
): SpellMarks {
  const rootsRef = useRef(roots);
  rootsRef.current = roots;
  const replacedRef = useRef(onReplaced);
  replacedRef.current = onReplaced;
  const words = useRef<WordOccurrence[]>([]);
  // The words whose marks are drawn: those near the window (see wordsNearView).
  const drawn = useRef<WordOccurrence[]>([]);
  const resized = useRef<ResizeObserver | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const run = useRef(0);
  const live = enabled && canMarkSpelling();
  const liveRef = useRef(live);
  liveRef.current = live;
  const [popup, setPopup] = useState<Popup | null>(null);

  /** Draws the marks near the window again when that set changed (or always with `force`). */
  const draw = useCallback((force = false) => {
    const near = wordsNearView(words.current);
    const prev = drawn.current;
    if (!force && near.length === prev.length && near.every((o, i) => o === prev[i])) return;
    drawn.current = near;
    setSpellMarks(near);
  }, []);

  const markNow = useCallback(() => {
    clearTimeout(timer.current);
    if (!liveRef.current) return;
    const mine = ++run.current;
    getChecker()
      .then((c) => {
        if (mine !== run.current || !liveRef.current) return;
        const roots = rootsRef.current();
        words.current = misspellings(roots, c);
        draw(true);
        // A root that grows or shrinks moves text towards the window or away from it.
        const ro = resized.current;
        ro?.disconnect();
        for (const r of roots) if (r instanceof Element) ro?.observe(r);
      })
      .catch(() => {
        // A dictionary that cannot be loaded draws no marks.
      });
  }, []);
  const schedule = useCallback(() => {
    clearTimeout(timer.current);
    // An edit also sets aside a marking still waiting for its checker (the first is built over a
    // few hundred milliseconds): marks come after a pause in typing, never during it.
    run.current++;
    if (liveRef.current) timer.current = setTimeout(markNow, MARK_DELAY_MS);
  }, [markNow]);

  useEffect(() => {
    if (!live) return;
    // Scrolling (of any element) and resizing bring other marks near the window.
    const redraw = () => draw();
    window.addEventListener("scroll", redraw, true);
    window.addEventListener("resize", redraw);
    resized.current = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(redraw);
    markNow();
    return () => {
      clearTimeout(timer.current);
      run.current++;
      window.removeEventListener("scroll", redraw, true);
      window.removeEventListener("resize", redraw);
      resized.current?.disconnect();
      resized.current = null;
      words.current = [];
      drawn.current = [];
      clearSpellMarks();
      setPopup(null);
    };
  }, [live, markNow, draw]);

  const onContextMenu = (e: React.MouseEvent): boolean => {
    if (!liveRef.current) return false;
    const at = misspellingAt(words.current, e.clientX, e.clientY);
    if (!at) return false;
    e.preventDefault();
    const open = { x: e.clientX, y: e.clientY, at, suggestions: null };
    setPopup(open);
    suggestionsFor(at.word)
      .then((s) => setPopup((p) => (p?.at === at ? { ...p, suggestions: s } : p)))
      .catch(() => setPopup((p) => (p?.at === at ? { ...p, suggestions: [] } : p)));
    return true;
  };

  const node = popup && (
    <SpellingPopup
      x={popup.x}
      y={popup.y}
      suggestions={popup.suggestions}
      dark={dark}
      onClose={() => setPopup(null)}
      onPick={(s) => {
        setPopup(null);
        replaceOccurrence(popup.at, s);
        replacedRef.current?.(popup.at.node);
        markNow();
      }}
      onAdd={() => {
        setPopup(null);
        void addPersonalWord(popup.at.word).then(markNow);
      }}
    />
  );
  const shown = (
    <>
      <style>{SPELL_MARK_CSS}</style>
      {node}
    </>
  );
  return { schedule, markNow, onContextMenu, popup: shown };
}
