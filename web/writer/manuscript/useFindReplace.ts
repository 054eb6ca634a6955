// Find and replace across the manuscript's beat blocks: the results in document order, stepping
// with wrap-around, one replacement through the editor's insert-text command, and "Replace all".
import { useState, type RefObject } from "react";
import { findHits, hitRange, replaceAllIn, type FindHit } from "./findText";

export interface FindReplaceDeps {
  roots: RefObject<(HTMLElement | null)[]>;
  scrollRef: RefObject<HTMLElement | null>;
  edit: boolean;
  /** A beat changed by a single replacement that bypassed the editor. */
  onInput: (beat: number) => void;
  /** After "Replace all": which beats it changed, to be stored. */
  storeReplaced: (changed: boolean[]) => void;
}

export function useFindReplace(d: FindReplaceDeps) {
  const [find, setFindText] = useState("");
  const [replace, setReplace] = useState("");
  const [hits, setHits] = useState<FindHit[]>([]);
  const [hitAt, setHitAt] = useState(0);
  const [searched, setSearched] = useState(false);

  const clear = () => {
    setHits([]);
    setSearched(false);
  };
  const show = (h: FindHit | undefined) => {
    if (!h) return;
    const r = hitRange(h);
    const sel = window.getSelection();
    sel?.removeAllRanges();
    sel?.addRange(r);
    const sc = d.scrollRef.current;
    // A range has no box where nothing is laid out.
    if (sc && r.getBoundingClientRect) {
      const box = r.getBoundingClientRect();
      const col = sc.getBoundingClientRect();
      sc.scrollTop += box.top - (col.top + col.height / 2);
    }
  };
  const search = () => {
    const found = findHits(d.roots.current ?? [], find);
    setHits(found);
    setHitAt(0);
    setSearched(true);
    show(found[0]);
  };
  const step = (by: 1 | -1) => {
    if (!hits.length) return;
    const next = (hitAt + by + hits.length) % hits.length;
    setHitAt(next);
    show(hits[next]);
  };
  const replaceOne = () => {
    const h = hits[hitAt];
    if (!d.edit || !h) return;
    d.roots.current?.[h.beat]?.focus();
    const sel = window.getSelection();
    sel?.removeAllRanges();
    sel?.addRange(hitRange(h));
    if (!document.execCommand("insertText", false, replace)) {
      h.node.replaceData(h.offset, h.length, replace);
      d.onInput(h.beat);
    }
    search();
  };
  const replaceAll = () => {
    if (!d.edit || !find) return;
    const changed = (d.roots.current ?? []).map((r) =>
      r ? replaceAllIn(r, find, replace) > 0 : false,
    );
    if (changed.some(Boolean)) d.storeReplaced(changed);
    clear();
  };
  const setFind = (t: string) => {
    setFindText(t);
    clear();
  };
  return {
    find,
    setFind,
    replace,
    setReplace,
    hits,
    hitAt,
    searched,
    clear,
    search,
    step,
    replaceOne,
    replaceAll,
  };
}
