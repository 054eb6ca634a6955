"use client";
import { memo, type DragEvent } from "react";
import { PLACEHOLDER } from "./useProgressiveCells";

/** The board's drag handlers for a placeholder's slot; one object for the board's whole life. */
export interface PlaceholderDrop {
  over(e: DragEvent, slot: number): void;
  drop(e: DragEvent, slot: number): void;
}

interface Props {
  slot: number;
  size: { width: number; height?: number };
  /** Null while the board takes no drops. */
  drop: PlaceholderDrop | null;
}

/**
 * Holds a far cell's place in its lane, at the cell's size, and takes a card dropped on it. It
 * takes the keyboard focus in its turn too, which draws the cell and moves the focus into it.
 * Drawn again only when its place, size or drop changes: a large board holds a few hundred.
 */
export const CellPlaceholder = memo(function CellPlaceholder(p: Props) {
  const drop = p.drop;
  return (
    <div
      tabIndex={0}
      {...{ [PLACEHOLDER]: p.slot }}
      onDragOver={drop ? (e) => drop.over(e, p.slot) : undefined}
      onDrop={drop ? (e) => drop.drop(e, p.slot) : undefined}
      style={{
        flex: "none",
        width: p.size.width,
        height: p.size.height,
        minHeight: p.size.height == null ? 160 : undefined,
      }}
    />
  );
}, samePlace);

function samePlace(a: Props, b: Props): boolean {
  return (
    a.slot === b.slot &&
    a.size.width === b.size.width &&
    a.size.height === b.size.height &&
    a.drop === b.drop
  );
}
