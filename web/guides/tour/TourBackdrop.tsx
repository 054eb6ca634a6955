// The tour's dimming with its spotlight hole, and the sparkles around the spotlight.
import type { Rect } from "./cardPlacement";

const DIM = "rgba(10,14,26,0.65)";

export function TourDimming({
  rect,
  view,
}: {
  rect: Rect | null;
  view: { width: number; height: number };
}) {
  return (
    <svg
      data-tour-dimming=""
      width={view.width}
      height={view.height}
      style={{ position: "fixed", inset: 0, zIndex: 10040, pointerEvents: "none" }}
    >
      <defs>
        <mask id="tw-tour-hole">
          <rect x={0} y={0} width={view.width} height={view.height} fill="white" />
          {rect && (
            <rect x={rect.x} y={rect.y} width={rect.w} height={rect.h} rx={10} fill="black" />
          )}
        </mask>
      </defs>
      <rect
        x={0}
        y={0}
        width={view.width}
        height={view.height}
        fill={DIM}
        mask="url(#tw-tour-hole)"
      />
      {rect && (
        <rect
          data-tour-hole=""
          x={rect.x}
          y={rect.y}
          width={rect.w}
          height={rect.h}
          rx={10}
          fill="none"
          stroke="rgba(255,255,255,0.30)"
          strokeWidth={2}
        />
      )}
    </svg>
  );
}

// Each star at (fx · w + dx, fy · h + dy) of the rectangle, its size in pixels, its delay in seconds.
const SPARKLES: readonly [number, number, number, number, number, number][] = [
  // fx, dx, fy, dy, size, delay
  [0.5, 0, 0, -14, 22, 0],
  [0.82, 0, 0, -10, 16, 0.22],
  [1, 14, 0.25, 0, 20, 0.44],
  [1, 10, 0.75, 0, 16, 0.66],
  [0.5, 0, 1, 14, 22, 0.88],
  [0.18, 0, 1, 10, 16, 1.1],
  [0, -14, 0.75, 0, 20, 1.32],
  [0, -10, 0.25, 0, 16, 1.54],
  [0.25, 0, 0, -8, 13, 0.11],
  [1, 8, 0.5, 0, 13, 0.55],
  [0.75, 0, 1, 8, 13, 0.99],
  [0, -8, 0.5, 0, 13, 1.43],
];

const SPARKLE_CSS = `@keyframes tw-tour-sparkle{0%,100%{transform:translate(-50%,-50%) scale(0) rotate(0deg);opacity:0}50%{transform:translate(-50%,-50%) scale(1) rotate(180deg);opacity:1}}`;

const STAR = "M12 0 L14.6 9.4 L24 12 L14.6 14.6 L12 24 L9.4 14.6 L0 12 L9.4 9.4 Z";

export function TourSparkles({ rect }: { rect: Rect }) {
  return (
    <div
      data-tour-sparkles=""
      style={{ position: "fixed", inset: 0, zIndex: 10050, pointerEvents: "none" }}
    >
      <style>{SPARKLE_CSS}</style>
      {SPARKLES.map(([fx, dx, fy, dy, size, delay], i) => (
        <svg
          key={i}
          width={size}
          height={size}
          viewBox="0 0 24 24"
          style={{
            position: "absolute",
            left: rect.x + fx * rect.w + dx,
            top: rect.y + fy * rect.h + dy,
            transform: "translate(-50%,-50%) scale(0)",
            animation: `tw-tour-sparkle 1.8s ease-in-out ${delay}s infinite`,
            filter: "drop-shadow(0 0 3px #FFD000) drop-shadow(0 0 6px #FFA500)",
          }}
        >
          <path d={STAR} fill="#FFD700" />
        </svg>
      ))}
    </div>
  );
}
