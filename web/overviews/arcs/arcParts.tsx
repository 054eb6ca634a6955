"use client";
// Pieces the arcs overview's views share: the label column, the act header, rows drawn only once
// they come near the visible area, and the measured view width.
import { useEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { isClosedArcStatus, type ActSegment, type ArcRow } from "./arcRows";

export const LABEL_W = 300;
export const OPEN_GREY = "#9aa0ae";
export const CLOSED_GREEN = "#4ade80";
export const UNRESOLVED = "#e0726c";
export const SELECTED = "#365690";

const cap = (s: string) => (s ? s[0].toUpperCase() + s.slice(1) : s);

/** The sticky label of a row: type chip, status and name. */
export function ArcLabel({ row, children }: { row: ArcRow; children?: ReactNode }) {
  const closed = isClosedArcStatus(row.status);
  return (
    <div
      style={{
        position: "sticky",
        left: 0,
        zIndex: 2,
        width: LABEL_W,
        flex: "none",
        background: "#292c33",
        padding: "6px 10px",
        boxSizing: "border-box",
        display: "flex",
        flexDirection: "column",
        gap: 4,
      }}
    >
      <div style={{ display: "flex", gap: 6, alignItems: "center", fontSize: 11 }}>
        <span
          style={{
            color: row.typeColor,
            background: `${row.typeColor}33`,
            borderRadius: 4,
            padding: "1px 6px",
            fontWeight: 600,
          }}
        >
          {row.typeLabel}
        </span>
        <span style={{ color: closed ? CLOSED_GREEN : OPEN_GREY }}>{cap(row.status)}</span>
      </div>
      <div
        style={{
          fontSize: 13,
          fontWeight: 600,
          display: "-webkit-box",
          WebkitLineClamp: 4,
          WebkitBoxOrient: "vertical",
          overflow: "hidden",
        }}
      >
        {row.name}
      </div>
      {children}
    </div>
  );
}

/** One column per act, labels written upwards; positions in px, or in percent when `unit` is "%". */
export function ActHeader({
  segments,
  at,
  unit = "px",
}: {
  segments: ActSegment[];
  at: (slot: number) => number;
  unit?: "px" | "%";
}) {
  if (segments.length < 2) return null;
  return (
    <div style={{ position: "relative", height: 140, marginBottom: 4 }} data-act-header="">
      {segments.map((s, i) => (
        <div
          key={i}
          style={{
            position: "absolute",
            top: 0,
            bottom: 0,
            left: `${at(s.start)}${unit}`,
            width: `${at(s.end) - at(s.start)}${unit}`,
            borderLeft: i > 0 ? "1px solid rgba(238,240,248,0.18)" : undefined,
            display: "flex",
            alignItems: "flex-end",
            paddingLeft: 4,
            overflow: "hidden",
          }}
        >
          <span
            style={{
              writingMode: "vertical-rl",
              transform: "rotate(180deg)",
              textTransform: "uppercase",
              fontSize: 11,
              letterSpacing: ".08em",
              maxHeight: 132,
              overflow: "hidden",
              opacity: 0.75,
            }}
          >
            {s.label}
          </span>
        </div>
      ))}
    </div>
  );
}

/** Draws its children once they come within 400 px of the visible area, and keeps them. */
export function LazyMount({ minHeight, children }: { minHeight: number; children: ReactNode }) {
  const ref = useRef<HTMLDivElement>(null);
  const [shown, setShown] = useState(typeof IntersectionObserver === "undefined");
  useEffect(() => {
    if (shown || !ref.current) return;
    const io = new IntersectionObserver(
      (es) => {
        if (es.some((e) => e.isIntersecting)) setShown(true);
      },
      { rootMargin: "400px 0px" },
    );
    io.observe(ref.current);
    return () => io.disconnect();
  }, [shown]);
  return (
    <div ref={ref} style={{ minHeight }}>
      {shown ? children : null}
    </div>
  );
}

/** The element's width, measured again on every resize. */
export function useWidth(ref: RefObject<HTMLElement | null>): number {
  const [w, setW] = useState(0);
  useEffect(() => {
    const el = ref.current;
    if (!el) return;
    const measure = () => setW(el.clientWidth);
    measure();
    const ro = typeof ResizeObserver !== "undefined" ? new ResizeObserver(measure) : null;
    ro?.observe(el);
    window.addEventListener("resize", measure);
    return () => {
      ro?.disconnect();
      window.removeEventListener("resize", measure);
    };
  }, [ref]);
  return w;
}

export const sceneTitle = (titles: readonly (string | null)[], slot: number) =>
  titles[slot] ?? null;
export const pad2 = (n: number) => String(n).padStart(2, "0");
export const plural = (n: number, one: string, many: string) =>
  `${n.toLocaleString()} ${n === 1 ? one : many}`;
