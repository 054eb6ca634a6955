"use client";
// The celebration when a sprint's word goal is reached: golden bursts and fountains over the
// panel for four seconds, then onDone.
import { useEffect, useRef } from "react";

const COLOURS = [
  "#FFD700",
  "#FFC200",
  "#FFB300",
  "#FFCA28",
  "#FFFFFF",
  "#FFF8DC",
  "#FFFDE7",
  "#FF8C00",
  "#FFA500",
  "#FFB347",
  "#FF6B35",
  "#FF4500",
];

type Salvo = [kind: "burst" | "fountain", x: number, y: number, n: number];
export const SALVOS: [ms: number, salvos: Salvo[]][] = [
  [0, [["burst", 0.5, 0.35, 80]]],
  [
    80,
    [
      ["fountain", 0.15, 1, 60],
      ["fountain", 0.85, 1, 60],
    ],
  ],
  [
    200,
    [
      ["burst", 0.25, 0.3, 70],
      ["burst", 0.75, 0.3, 70],
    ],
  ],
  [
    350,
    [
      ["fountain", 0.4, 1, 65],
      ["fountain", 0.6, 1, 65],
    ],
  ],
  [500, [["burst", 0.5, 0.2, 90]]],
  [
    650,
    [
      ["fountain", 0.1, 1, 55],
      ["fountain", 0.9, 1, 55],
    ],
  ],
  [
    750,
    [
      ["burst", 0.35, 0.4, 70],
      ["burst", 0.65, 0.4, 70],
    ],
  ],
  [
    900,
    [
      ["fountain", 0.25, 1, 60],
      ["fountain", 0.75, 1, 60],
    ],
  ],
  [1050, [["burst", 0.5, 0.25, 100]]],
  [1200, [["fountain", 0.5, 1, 80]]],
  [
    1400,
    [
      ["burst", 0.2, 0.35, 65],
      ["burst", 0.8, 0.35, 65],
    ],
  ],
];

interface Spark {
  x: number;
  y: number;
  px: number;
  py: number;
  vx: number;
  vy: number;
  alpha: number;
  decay: number;
  width: number;
  colour: string;
}

function sparks([kind, fx, fy, n]: Salvo, w: number, h: number): Spark[] {
  const x = fx * w;
  const y = fy * h;
  return Array.from({ length: n }, (_, i) => {
    const r = Math.random;
    const colour = COLOURS[Math.floor(r() * COLOURS.length)];
    if (kind === "burst") {
      const dir = (2 * Math.PI * i) / n + 0.3 * r();
      const speed = 2 + 7 * r();
      return {
        x,
        y,
        px: x,
        py: y,
        vx: Math.cos(dir) * speed,
        vy: Math.sin(dir) * speed - 1,
        alpha: 1,
        decay: 0.008 + 0.012 * r(),
        width: 1.5 + 3 * r(),
        colour,
      };
    }
    const dir = -Math.PI * (0.1 + 0.8 * r());
    const speed = 3 + 9 * r();
    return {
      x,
      y,
      px: x,
      py: y,
      vx: Math.cos(dir) * speed,
      vy: Math.sin(dir) * speed,
      alpha: 0.9 + 0.1 * r(),
      decay: 0.007 + 0.01 * r(),
      width: 1.2 + 2.5 * r(),
      colour,
    };
  });
}

export const fireworksFade = (ms: number) => (ms < 3200 ? 1 : Math.max(0, 1 - (ms - 3200) / 800));

export function GoalFireworks({ onDone }: { onDone: () => void }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const done = useRef(onDone);
  done.current = onDone;
  useEffect(() => {
    const c = canvas.current;
    const g = c?.getContext("2d");
    if (!c || !g) {
      done.current();
      return;
    }
    const w = (c.width = Math.max(800, c.clientWidth));
    const h = (c.height = Math.max(160, c.clientHeight));
    const t0 = performance.now();
    let live: Spark[] = [];
    let next = 0;
    let frame = 0;
    const step = (t: number) => {
      const ms = t - t0;
      while (next < SALVOS.length && SALVOS[next][0] <= ms)
        live.push(...SALVOS[next++][1].flatMap((s) => sparks(s, w, h)));
      g.clearRect(0, 0, w, h);
      if (ms >= 4000) {
        done.current();
        return;
      }
      const fade = fireworksFade(ms);
      live = live.filter((s) => s.alpha > 0.01);
      g.lineCap = "round";
      for (const s of live) {
        g.globalAlpha = s.alpha * fade;
        g.strokeStyle = s.colour;
        g.lineWidth = s.width;
        g.beginPath();
        g.moveTo(s.px, s.py);
        g.lineTo(s.x, s.y);
        g.stroke();
        s.px = s.x;
        s.py = s.y;
        s.x += s.vx;
        s.y += s.vy;
        s.vy += 0.09;
        s.vx *= 0.983;
        s.alpha -= s.decay;
      }
      frame = requestAnimationFrame(step);
    };
    frame = requestAnimationFrame(step);
    return () => cancelAnimationFrame(frame);
  }, []);
  return (
    <canvas
      ref={canvas}
      data-testid="goal-fireworks"
      style={{
        position: "absolute",
        inset: 0,
        width: "100%",
        height: "100%",
        minWidth: 800,
        minHeight: 160,
        pointerEvents: "none",
        zIndex: 5,
      }}
    />
  );
}
