"use client";
// A card shape in miniature: a pile of three when stacked, two side by side when fanned.
import type { CardHeight } from "@/planner/model/boardTypes";
import type { Spread } from "@/planner/screen/screenState";

const HEIGHT_UNITS: Record<CardHeight, number> = { full: 30, mini: 19, compact: 10 };
const WIDTH_UNITS = 22;

export function CardMiniature(p: { height: CardHeight; spread: Spread; scale: number }) {
  const w = WIDTH_UNITS * p.scale;
  const h = HEIGHT_UNITS[p.height] * p.scale;
  const card = (x: number, y: number, key: number) => (
    <span
      key={key}
      style={{
        position: "absolute",
        left: x,
        top: y,
        width: w,
        height: h,
        borderRadius: 2 * p.scale,
        border: "1px solid currentColor",
        background: "var(--qx-popover-bg, #fff)",
      }}
    />
  );
  if (p.spread === "fanned")
    return (
      <span
        aria-hidden
        style={{ position: "relative", display: "inline-block", width: 2 * w + 3, height: h }}
      >
        {card(0, 0, 0)}
        {card(w + 3, 0, 1)}
      </span>
    );
  const step = 2 * p.scale;
  const label = p.scale >= 0.8 && HEIGHT_UNITS[p.height] >= 16;
  return (
    <span
      aria-hidden
      style={{
        position: "relative",
        display: "inline-block",
        width: w + 2 * step,
        height: h + 2 * step,
      }}
    >
      {[2, 1, 0].map((k) => card(k * step, (2 - k) * step, k))}
      {label && (
        <span
          style={{
            position: "absolute",
            left: 0,
            top: 2 * step,
            width: w,
            height: h,
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
            fontSize: 8 * p.scale,
            fontWeight: 700,
          }}
        >
          ×5
        </span>
      )}
    </span>
  );
}
