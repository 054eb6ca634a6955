"use client";
import { useLayoutEffect, useState, type RefObject } from "react";

// How far a box's content runs past the box. One ResizeObserver serves every field on the
// board, so opening a board of hundreds of cards measures them all in one pass after layout
// instead of forcing a fresh layout of the whole board per card.
interface Watch {
  box: Element;
  inner: Element;
  set: (overflow: number) => void;
}

const watches = new Map<Element, Watch>();
let observer: ResizeObserver | null = null;

const measure = (w: Watch) => w.set(Math.max(0, w.inner.scrollHeight - w.box.clientHeight));

function shared(): ResizeObserver | null {
  if (typeof ResizeObserver === "undefined") return null;
  observer ??= new ResizeObserver((entries) => {
    for (const e of entries) {
      const w = watches.get(e.target);
      if (w) measure(w);
    }
  });
  return observer;
}

/** Overflow in pixels of `inner` within `box`, kept current while `active`. */
export function useOverflow(
  box: RefObject<HTMLElement | null>,
  inner: RefObject<HTMLElement | null>,
  active: boolean,
  text: string,
): number {
  const [overflow, setOverflow] = useState(0);
  useLayoutEffect(() => {
    const b = box.current;
    const i = inner.current;
    if (!active || !b || !i) return;
    const ro = shared();
    const w: Watch = { box: b, inner: i, set: setOverflow };
    if (!ro) {
      // No observer (tests without layout): measure once.
      measure(w);
      return;
    }
    // Only the content is watched: the box's own padding follows the overflow, and watching
    // it too would measure again after every change of it.
    watches.set(i, w);
    ro.observe(i);
    return () => {
      ro.unobserve(i);
      watches.delete(i);
    };
    // The text is a dependency so a change of content is measured even when no size changed.
  }, [box, inner, active, text]);
  return overflow;
}
