"use client";
// Compact mode of the toolbar: measured on every size change of the bar and after each render
// that may change what its first row holds.
import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";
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
  const [tick, setTick] = useState(0);
  useEffect(() => {
    const el = bar.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const ro = new ResizeObserver(() => setTick((t) => t + 1));
    ro.observe(el);
    // "More panels" widens with its badge: the row makes room again.
    if (more.current) ro.observe(more.current);
    return () => ro.disconnect();
  }, [compact]);
  useLayoutEffect(() => {
    const el = bar.current;
    if (!el) return;
    const width = el.clientWidth;
    const first = el.firstElementChild as HTMLElement | null;
    if (!compact) {
      const iconsTop = icons.current?.offsetTop ?? 0;
      const r = nextCompact(false, width, foldedAt.current, iconsTop - (first?.offsetTop ?? 0));
      foldedAt.current = r.foldedAt;
      if (r.compact) setCompact(true);
      return;
    }
    const r = nextCompact(true, width, foldedAt.current, 0);
    if (!r.compact) {
      setCompact(false);
      return;
    }
    const kids = [...el.children].filter(
      (c) => (c as HTMLElement).dataset.rowItem != null && (c as HTMLElement).offsetParent !== null,
    ) as HTMLElement[];
    const used = kids.reduce((sum, c) => sum + c.offsetWidth, 0);
    const fit = inlinePanelCount(
      rowRoom(width, more.current?.offsetWidth ?? 0),
      used,
      Math.max(0, kids.length - 1),
      inline,
    );
    if (fit.count !== inline) setInline(fit.count);
    if (fit.noWrap !== noWrap) setNoWrap(fit.noWrap);
  }, [tick, compact, inline, noWrap, ...also]);
  return { compact, inline, noWrap };
}
