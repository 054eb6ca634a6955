"use client";
// Inline spelling for one or more editors: marks 700 ms after the last edit, and the "Spelling"
// popup on a right-click over a marked word. Used by the beat writer and the manuscript view.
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
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const run = useRef(0);
  const live = enabled && canMarkSpelling();
  const liveRef = useRef(live);
  liveRef.current = live;
  const [popup, setPopup] = useState<Popup | null>(null);

  const markNow = useCallback(() => {
    clearTimeout(timer.current);
    if (!liveRef.current) return;
    const mine = ++run.current;
    getChecker()
      .then((c) => {
        if (mine !== run.current || !liveRef.current) return;
        words.current = misspellings(rootsRef.current(), c);
        setSpellMarks(words.current);
      })
      .catch(() => {
        // A dictionary that cannot be loaded draws no marks.
      });
  }, []);
  const schedule = useCallback(() => {
    clearTimeout(timer.current);
    if (liveRef.current) timer.current = setTimeout(markNow, MARK_DELAY_MS);
  }, [markNow]);

  useEffect(() => {
    if (live) markNow();
    return () => {
      clearTimeout(timer.current);
      run.current++;
      words.current = [];
      clearSpellMarks();
      setPopup(null);
    };
  }, [live, markNow]);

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
