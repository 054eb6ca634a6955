"use client";
// The edge of a side panel of the beat writer, dragged to make the panel wider or narrower.
import { useRef } from "react";
import { draggedPanelWidth } from "./writerPanels";

export function PanelResizeHandle(p: {
  side: "left" | "right";
  width: number;
  title: string;
  onResize: (w: number) => void;
  onResizing: (on: boolean) => void;
}) {
  const drag = useRef<{ x: number; w: number } | null>(null);
  return (
    <div
      role="separator"
      aria-orientation="vertical"
      title={p.title}
      aria-label={p.title}
      data-panel-handle={p.side}
      onPointerDown={(e) => {
        e.preventDefault();
        e.currentTarget.setPointerCapture?.(e.pointerId);
        drag.current = { x: e.clientX, w: p.width };
        p.onResizing(true);
      }}
      onPointerMove={(e) => {
        const d = drag.current;
        if (d) p.onResize(draggedPanelWidth(d.w, e.clientX - d.x, p.side));
      }}
      onPointerUp={() => {
        drag.current = null;
        p.onResizing(false);
      }}
      onPointerCancel={() => {
        drag.current = null;
        p.onResizing(false);
      }}
      style={{ width: 6, flex: "none", cursor: "col-resize", background: "rgba(127,127,127,.12)" }}
    />
  );
}
