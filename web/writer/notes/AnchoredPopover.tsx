"use client";
// A pop-up placed under an anchor rectangle, kept inside the window. It is drawn in the
// document's body, so an ancestor with a backdrop filter or transform cannot shift it.
import type { ReactNode, Ref } from "react";
import { createPortal } from "react-dom";

export interface AnchorRect {
  bottom: number;
  right: number;
}

export function popoverPosition(anchor: AnchorRect, minWidth: number, windowWidth: number) {
  return {
    top: anchor.bottom + 6,
    left: Math.max(8, Math.min(anchor.right - minWidth, windowWidth - minWidth - 8)),
  };
}

export function AnchoredPopover({
  anchor,
  minWidth = 130,
  maxHeight = 260,
  children,
  label,
  ref,
}: {
  anchor: AnchorRect | null;
  minWidth?: number;
  maxHeight?: number;
  children: ReactNode;
  label?: string;
  /** The menu's box, for a caller's press-outside test. */
  ref?: Ref<HTMLDivElement>;
}) {
  if (!anchor) return null;
  const at = popoverPosition(anchor, minWidth, window.innerWidth);
  return createPortal(
    <div
      ref={ref}
      role="menu"
      aria-label={label}
      onMouseDown={(e) => e.stopPropagation()}
      onClick={(e) => e.stopPropagation()}
      style={{
        position: "fixed",
        ...at,
        minWidth,
        maxHeight,
        overflowY: "auto",
        zIndex: 1200,
        background: "var(--qx-panel, #fff)",
        color: "var(--qx-ink, #1f2937)",
        border: "1px solid rgba(0,0,0,.15)",
        borderRadius: 8,
        boxShadow: "0 8px 24px rgba(0,0,0,.18)",
        padding: 4,
        fontSize: 12,
      }}
    >
      {children}
    </div>,
    document.body,
  );
}
