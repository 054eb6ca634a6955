// The manuscript's beat blocks and their way back to the board: each block's text and count,
// input stored 800 ms after it stops (or at once), a reload whenever the list of beats changes,
// and text changed outside the view (a gap filled from the notes panel) taken into the
// block it belongs to.
import { useCallback, useLayoutEffect, useRef, useState } from "react";
import type { ManuscriptBeat } from "./beatList";
import { loadBlock, storeBlock, type BeatBlock } from "./beatBlocks";

export const SAVE_DELAY_MS = 800;

export interface BeatStoreDeps {
  beats: readonly ManuscriptBeat[];
  listKey: string;
  setSlotNotes: (slot: number, text: string) => void;
  setStackNotes: (slot: number, stack: number, text: string) => void;
  /** A block now shows text that changed outside the view. */
  onOutsideText?: (i: number) => void;
}

export function useBeatStore(d: BeatStoreDeps) {
  const dRef = useRef(d);
  dRef.current = d;
  // Blocks and their roots follow the beat list; `version` makes every block show its text again.
  const blocks = useRef<BeatBlock[]>([]);
  const roots = useRef<(HTMLDivElement | null)[]>([]);
  const pending = useRef(new Map<number, ReturnType<typeof setTimeout>>());
  const dirty = useRef(new Set<number>());
  const justStored = useRef(new Map<string, string>());
  const loadedFor = useRef<ManuscriptBeat[]>([]);
  // Per block: the text last seen in the beat list, and what the view stored that has not come
  // back through it yet. A new text that is neither came from outside.
  const seen = useRef<string[]>([]);
  const ownStores = useRef<string[][]>([]);
  const [words, setWords] = useState<number[]>([]);
  const [version, setVersion] = useState(0);

  const setWord = (i: number, n: number) => setWords((w) => w.map((x, k) => (k === i ? n : x)));

  const storeBeat = useCallback((i: number) => {
    clearTimeout(pending.current.get(i));
    pending.current.delete(i);
    const el = roots.current[i];
    const beat = loadedFor.current[i];
    if (!el || !beat || !dirty.current.has(i)) return;
    dirty.current.delete(i);
    const { text, block } = storeBlock(blocks.current[i], el.innerHTML);
    blocks.current[i] = block;
    justStored.current.set(beat.id, text);
    (ownStores.current[i] ??= []).push(text);
    if (beat.stack === null) dRef.current.setSlotNotes(beat.slot, text);
    else dRef.current.setStackNotes(beat.slot, beat.stack, text);
    setWord(i, block.words);
  }, []);
  /** A change made for the writer (a tag, a replacement) is stored without waiting. */
  const storeNow = useCallback(
    (i: number) => {
      dirty.current.add(i);
      storeBeat(i);
    },
    [storeBeat],
  );
  const storePending = useCallback(() => {
    for (const i of [...dirty.current]) storeBeat(i);
  }, [storeBeat]);
  /** Input in a block: stored once it has been quiet for a moment. */
  const touch = useCallback(
    (i: number) => {
      dirty.current.add(i);
      clearTimeout(pending.current.get(i));
      pending.current.set(
        i,
        setTimeout(() => storeBeat(i), SAVE_DELAY_MS),
      );
    },
    [storeBeat],
  );
  const markDirty = useCallback((i: number) => void dirty.current.add(i), []);

  useLayoutEffect(() => {
    // Input not yet stored belongs to the beats it was typed in, by their old places.
    storePending();
    const beats = dRef.current.beats;
    loadedFor.current = beats.slice();
    // What was just stored has not come back through the props yet.
    const texts = beats.map((b) => justStored.current.get(b.id) ?? b.text);
    blocks.current = texts.map((t) => loadBlock(t));
    seen.current = beats.map((b) => b.text);
    ownStores.current = beats.map((b, i) => (texts[i] !== b.text ? [texts[i]] : []));
    justStored.current.clear();
    setWords(blocks.current.map((b) => b.words));
    setVersion((v) => v + 1);
  }, [d.listKey, storePending]);

  // After every render: a shown beat whose text changed outside the view shows the new text.
  // A beat with input of its own still pending keeps that input, which is stored in due course.
  useLayoutEffect(() => {
    const beats = dRef.current.beats;
    if (beats.length !== loadedFor.current.length) return;
    beats.forEach((b, i) => {
      if (b.text === seen.current[i]) return;
      seen.current[i] = b.text;
      const own = ownStores.current[i] ?? [];
      const at = own.indexOf(b.text);
      if (at >= 0) {
        own.splice(0, at + 1);
        return;
      }
      if (dirty.current.has(i)) return;
      blocks.current[i] = loadBlock(b.text);
      const el = roots.current[i];
      if (el) el.innerHTML = blocks.current[i].html;
      setWord(i, blocks.current[i].words);
      dRef.current.onOutsideText?.(i);
    });
  });

  useLayoutEffect(() => () => storePending(), [storePending]);

  const setRoot = useCallback((i: number, el: HTMLDivElement | null) => {
    roots.current[i] = el;
  }, []);

  return {
    blocks,
    roots,
    loadedFor,
    words,
    version,
    setRoot,
    storeBeat,
    storeNow,
    storePending,
    touch,
    markDirty,
  };
}
