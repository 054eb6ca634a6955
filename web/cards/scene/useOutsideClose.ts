"use client";
import { useEffect, type RefObject } from "react";

/** Calls `close` on a mouse press outside every given element, while `open`. */
export function useOutsideClose(
  open: boolean,
  refs: RefObject<HTMLElement | null>[],
  close: () => void,
): void {
  useEffect(() => {
    if (!open) return;
    const onDown = (e: MouseEvent) => {
      const t = e.target as Node | null;
      if (refs.some((r) => r.current && t && r.current.contains(t))) return;
      close();
    };
    document.addEventListener("mousedown", onDown);
    return () => document.removeEventListener("mousedown", onDown);
    // The refs are stable objects; `close` may change identity every render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);
}

/** Stops a mouse press inside a control from starting a card drag. */
export const stopDown = (e: { stopPropagation(): void }) => e.stopPropagation();

/**
 * Calls `close` on Escape (taken before anything behind the pop-over sees it), on any scroll
 * outside the given elements and on a window resize, while `open`: a pop-over placed at fixed
 * coordinates would otherwise float away from the control it belongs to.
 */
export function useEscapeOrLayoutClose(
  open: boolean,
  refs: RefObject<HTMLElement | null>[],
  close: () => void,
): void {
  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.stopPropagation();
      close();
    };
    const onScroll = (e: Event) => {
      const t = e.target;
      if (t instanceof Node && refs.some((r) => r.current?.contains(t))) return;
      close();
    };
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("scroll", onScroll, true);
    window.addEventListener("resize", close);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("scroll", onScroll, true);
      window.removeEventListener("resize", close);
    };
    // As above: stable refs, a `close` that may change identity every render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);
}
