"use client";
import type { DragEvent } from "react";
import { PLACEHOLDER } from "./useProgressiveCells";

/**
 * Holds a far cell's place in its lane, at the cell's size, and takes a card dropped on it. It
 * takes the keyboard focus in its turn too, which draws the cell and moves the focus into it.
 */
export function CellPlaceholder(p: {
  slot: number;
  size: { width: number; height?: number };
  onDragOver?: (e: DragEvent) => void;
  onDrop?: (e: DragEvent) => void;
}) {
  return (
    <div
      tabIndex={0}
      {...{ [PLACEHOLDER]: p.slot }}
      onDragOver={p.onDragOver}
      onDrop={p.onDrop}
      style={{
        flex: "none",
        width: p.size.width,
        height: p.size.height,
        minHeight: p.size.height == null ? 160 : undefined,
      }}
    />
  );
}
