"use client";
import type { DragEvent } from "react";

export interface CardDropGapProps {
  gapIndex: number;
  /** Position of the dragged card, or a value no gap has for drags from elsewhere. */
  fromIndex: number;
  isActive: boolean;
  onDragOver?: (e: DragEvent) => void;
  onDragLeave?: (e: DragEvent) => void;
  onDrop?: (e: DragEvent) => void;
}

/** The two gaps beside the dragged card itself accept nothing. */
export const gapAcceptsDrop = (gapIndex: number, fromIndex: number) =>
  gapIndex !== fromIndex && gapIndex !== fromIndex + 1;

/** The drop target between two cards; it opens to a card-wide slot under the pointer. */
export function CardDropGap({
  gapIndex,
  fromIndex,
  isActive,
  onDragOver,
  onDragLeave,
  onDrop,
}: CardDropGapProps) {
  if (!gapAcceptsDrop(gapIndex, fromIndex))
    return <div data-drop-gap="spacer" style={{ width: 6, flex: "none" }} />;
  return (
    <div
      data-drop-gap={isActive ? "active" : "idle"}
      data-gap-index={gapIndex}
      onDragOver={(e) => {
        e.preventDefault();
        e.stopPropagation();
        onDragOver?.(e);
      }}
      onDragLeave={(e) => {
        const to = e.relatedTarget as Node | null;
        if (to && e.currentTarget.contains(to)) return;
        onDragLeave?.(e);
      }}
      onDrop={(e) => {
        e.preventDefault();
        e.stopPropagation();
        onDrop?.(e);
      }}
      style={{
        position: "relative",
        flex: "none",
        alignSelf: "stretch",
        width: isActive ? 200 : 0,
        transition: "width 0.15s",
        padding: "4px 0 8px",
        boxSizing: "border-box",
      }}
    >
      {isActive ? (
        <div
          style={{
            height: "100%",
            boxSizing: "border-box",
            border: "2px dashed rgba(91,106,191,0.55)",
            background: "rgba(91,106,191,0.04)",
            borderRadius: 12,
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            fontSize: 13,
            color: "rgb(91,106,191)",
          }}
        >
          Drop here
        </div>
      ) : (
        <div
          style={{
            position: "absolute",
            top: 4,
            bottom: 8,
            left: -11,
            width: 22,
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            zIndex: 5,
          }}
        >
          <div style={{ height: "55%", borderLeft: "1.5px dashed rgba(91,106,191,0.45)" }} />
        </div>
      )}
    </div>
  );
}
