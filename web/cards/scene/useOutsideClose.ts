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
