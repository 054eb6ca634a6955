"use client";
// "Frame photo": drag to move the picture in a 3:4 frame, scroll to zoom.
import { useEffect, useRef, useState, type CSSProperties } from "react";
import { dragCrop, framingStyle, wheelZoom } from "./photoCard";

export interface Framing {
  cropX: number;
  cropY: number;
  scale: number;
}

export const overlay: CSSProperties = {
  position: "fixed",
  inset: 0,
  zIndex: 90,
  background: "rgba(10,14,24,0.72)",
  backdropFilter: "blur(6px)",
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
};

export const dialogButton: CSSProperties = {
  border: "1px solid rgba(255,255,255,0.3)",
  borderRadius: 6,
  background: "transparent",
  color: "#fff",
  padding: "4px 12px",
  cursor: "pointer",
  fontSize: 12,
};

const FRAME_W = 240;

export function PhotoFrameDialog(p: {
  dataUrl: string;
  initial: Framing;
  onSet: (f: Framing) => void;
  onCancel: () => void;
}) {
  const [f, setF] = useState(p.initial);
  const frame = useRef<HTMLDivElement>(null);
  const drag = useRef<{ x: number; y: number; start: Framing } | null>(null);
  // The wheel must not scroll the page behind, which a passive React listener cannot stop.
  useEffect(() => {
    const el = frame.current;
    if (!el) return;
    const onWheel = (e: WheelEvent) => {
      e.preventDefault();
      setF((v) => ({ ...v, scale: wheelZoom(v.scale, e.deltaY) }));
    };
    el.addEventListener("wheel", onWheel, { passive: false });
    return () => el.removeEventListener("wheel", onWheel);
  }, []);
  const width = () => frame.current?.getBoundingClientRect().width || FRAME_W;
  // The pointer may leave the frame mid-drag: follow it on the window until it is released.
  const [dragging, setDragging] = useState(false);
  useEffect(() => {
    if (!dragging) return;
    const move = (e: PointerEvent) => {
      const d = drag.current;
      if (!d) return;
      const c = dragCrop(d.start, e.clientX - d.x, e.clientY - d.y, width());
      setF((v) => ({ ...v, ...c }));
    };
    const up = () => {
      drag.current = null;
      setDragging(false);
    };
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", up);
    window.addEventListener("pointercancel", up);
    return () => {
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", up);
      window.removeEventListener("pointercancel", up);
    };
  }, [dragging]);
  return (
    <div
      style={overlay}
      onMouseDown={(e) => e.target === e.currentTarget && p.onCancel()}
      role="presentation"
    >
      <div
        role="dialog"
        aria-label="Frame photo"
        style={{
          background: "#1b1e28",
          color: "#fff",
          borderRadius: 12,
          padding: 16,
          display: "flex",
          flexDirection: "column",
          gap: 10,
        }}
      >
        <b>Frame photo</b>
        <span style={{ fontSize: 11, opacity: 0.7 }}>Drag to reposition, scroll to zoom</span>
        <div
          ref={frame}
          data-photo-frame=""
          onPointerDown={(e) => {
            e.preventDefault();
            drag.current = { x: e.clientX, y: e.clientY, start: f };
            setDragging(true);
          }}
          style={{
            position: "relative",
            width: FRAME_W,
            aspectRatio: "3 / 4",
            overflow: "hidden",
            borderRadius: 8,
            cursor: "grab",
            touchAction: "none",
            background: "#000",
          }}
        >
          {/* eslint-disable-next-line @next/next/no-img-element */}
          <img
            src={p.dataUrl}
            alt=""
            draggable={false}
            style={{
              width: "100%",
              height: "100%",
              display: "block",
              pointerEvents: "none",
              ...framingStyle(f),
            }}
          />
          <i
            style={{
              position: "absolute",
              left: "50%",
              top: 0,
              bottom: 0,
              borderLeft: "1px solid rgba(255,255,255,0.35)",
            }}
          />
          <i
            style={{
              position: "absolute",
              top: "33%",
              left: 0,
              right: 0,
              borderTop: "1px solid rgba(255,255,255,0.35)",
            }}
          />
          <i
            style={{
              position: "absolute",
              top: "66%",
              left: 0,
              right: 0,
              borderTop: "1px solid rgba(255,255,255,0.35)",
            }}
          />
        </div>
        <div style={{ display: "flex", alignItems: "center", gap: 8, fontSize: 12 }}>
          <span data-photo-zoom="">{Math.round(f.scale * 100)}% zoom</span>
          <span style={{ flex: 1 }} />
          <button type="button" onClick={p.onCancel} style={dialogButton}>
            Cancel
          </button>
          <button
            type="button"
            onClick={() => p.onSet(f)}
            style={{ ...dialogButton, background: "#8b5cf6", borderColor: "#8b5cf6" }}
          >
            Set
          </button>
        </div>
      </div>
    </div>
  );
}
