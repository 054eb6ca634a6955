"use client";
// Measures the chapter blocks and zone ends laid out under a host element.
import { useCallback, useEffect, useRef, useState, type RefObject } from "react";
import { blockPosOf, readBlocks, sameBlocks, type MeasuredBlock } from "./boardGeometry";

export type BoardPosOf = ((slot: number) => number | null) & {
  hostWidth: number;
  zoneEnd: (zone: number) => number | null;
  blocks: MeasuredBlock[];
};

const sameMap = (a: Map<number, number>, b: Map<number, number>) =>
  a.size === b.size && [...a].every(([k, v]) => b.get(k) === v);

export function useBoardGeometry(
  host: RefObject<HTMLElement | null>,
  deps: readonly unknown[],
): BoardPosOf {
  const [hostWidth, setHostWidth] = useState(0);
  const [blocks, setBlocks] = useState<MeasuredBlock[]>([]);
  const [ends, setEnds] = useState<Map<number, number>>(new Map());
  const frame = useRef<number | null>(null);

  const measure = useCallback(() => {
    const el = host.current;
    if (!el) return;
    const hr = el.getBoundingClientRect();
    setHostWidth((w) => (w === hr.width ? w : hr.width));
    const found = readBlocks(
      [...document.querySelectorAll<HTMLElement>("[data-first-slot]")].map((e) => {
        const r = e.getBoundingClientRect();
        return {
          first: e.getAttribute("data-first-slot"),
          count: e.getAttribute("data-slot-count"),
          left: r.left,
          width: r.width,
        };
      }),
      hr.left,
    );
    setBlocks((old) => (sameBlocks(old, found) ? old : found));
    const next = new Map<number, number>();
    for (const e of document.querySelectorAll<HTMLElement>("[data-zone-end]")) {
      const z = Number(e.getAttribute("data-zone-end"));
      if (!Number.isInteger(z)) continue;
      const x = e.getBoundingClientRect().right - hr.left;
      next.set(z, Math.max(next.get(z) ?? -Infinity, x));
    }
    setEnds((old) => (sameMap(old, next) ? old : next));
  }, [host]);

  useEffect(() => {
    measure();
    const raf = requestAnimationFrame(measure);
    return () => cancelAnimationFrame(raf);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, deps);

  useEffect(() => {
    const el = host.current;
    const ro = typeof ResizeObserver !== "undefined" ? new ResizeObserver(() => measure()) : null;
    if (el) ro?.observe(el);
    if (el?.parentElement) ro?.observe(el.parentElement);
    const onResize = () => {
      if (frame.current != null) return;
      frame.current = requestAnimationFrame(() => {
        frame.current = null;
        measure();
      });
    };
    window.addEventListener("resize", onResize);
    return () => {
      ro?.disconnect();
      window.removeEventListener("resize", onResize);
    };
  }, [host, measure]);

  const posOf = ((slot: number) => blockPosOf(blocks, slot)) as BoardPosOf;
  posOf.hostWidth = hostWidth;
  posOf.zoneEnd = (z) => ends.get(z) ?? null;
  posOf.blocks = blocks;
  return posOf;
}
