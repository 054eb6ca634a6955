"use client";
// Compact mode of the toolbar: measured on every size change of the bar and after each render
// that may change what its first row holds.
import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";
import { flushSync } from "react-dom";
import { inlinePanelCount, nextCompact, rowRoom } from "./toolbarRules";

/**
 * Row items of the bar carry `data-row-item`; the panel icons' group is `icons`; `more` is the
 * "More panels" button of compact mode.
 */
export function useCompactMode(
  bar: RefObject<HTMLDivElement | null>,
  icons: RefObject<HTMLDivElement | null>,
  more: RefObject<HTMLButtonElement | null>,
  also: readonly unknown[],
) {
  const [compact, setCompact] = useState(false);
  const [inline, setInline] = useState(0);
  const [noWrap, setNoWrap] = useState(false);
  const foldedAt = useRef<number | null>(null);
  const now = useRef({ compact, inline, noWrap });
  now.current = { compact, inline, noWrap };
  /** One step of the fit; false once nothing changed. */
  const step = (): boolean => {
    const el = bar.current;
    if (!el) return false;
    const s = now.current;
    const width = el.clientWidth;
    const first = el.firstElementChild as HTMLElement | null;
    if (!s.compact) {
      const iconsTop = icons.current?.offsetTop ?? 0;
      const r = nextCompact(false, width, foldedAt.current, iconsTop - (first?.offsetTop ?? 0));
      foldedAt.current = r.foldedAt;
      if (!r.compact) return false;
      flushSync(() => setCompact(true));
      return true;
    }
    const r = nextCompact(true, width, foldedAt.current, 0);
    if (!r.compact) {
      flushSync(() => setCompact(false));
      return true;
    }
    const kids = [...el.children].filter(
      (c) => (c as HTMLElement).dataset.rowItem != null && (c as HTMLElement).offsetParent !== null,
    ) as HTMLElement[];
    const used = kids.reduce((sum, c) => sum + c.offsetWidth, 0);
    const fit = inlinePanelCount(
      rowRoom(width, more.current?.offsetWidth ?? 0),
      used,
      Math.max(0, kids.length - 1),
      s.inline,
    );
    if (fit.count === s.inline && fit.noWrap === s.noWrap) return false;
    flushSync(() => {
      setInline(fit.count);
      setNoWrap(fit.noWrap);
    });
    return true;
  };
  // The bar is measured just before the next frame is drawn, when the renders of the page's
  // current task are done and laid out in one go. Measured inside each commit, it made the engine
  // lay out the whole page there and again after the renders that followed: about 100 ms of an
  // open of a large project. A fold and the icons it leaves inline settle before that frame.
  const frame = useRef(0);
  const fitSoon = () => {
    if (frame.current) return;
    const run = () => {
      // The renders of a step lay the bar out anew; the next step measures that at once.
      frame.current = -1;
      for (let i = 0; i < 4 && step(); i++);
      frame.current = 0;
    };
    if (typeof requestAnimationFrame === "undefined") return run();
    frame.current = requestAnimationFrame(run);
  };
  useEffect(() => () => cancelAnimationFrame(frame.current), []);
  useEffect(() => {
    const el = bar.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const ro = new ResizeObserver(fitSoon);
    ro.observe(el);
    // "More panels" widens with its badge: the row makes room again.
    if (more.current) ro.observe(more.current);
    return () => ro.disconnect();
  }, [compact]);
  useLayoutEffect(fitSoon, [compact, inline, noWrap, ...also]);
  return { compact, inline, noWrap };
}
