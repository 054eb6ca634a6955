// Label boxes of the map: wrapped into at most three lines and placed clear of the nodes and of
// the labels placed before them.
import type { CharRelationship } from "@/story/model/records";
import { edgeShapes, pointOnEdge, type EdgeShape, type Point, type Rect } from "./mapModel";

/** Words fill a line of at most 21 characters; the third line takes the rest, cut to 24. */
export function wrapLabel(text: string): string[] {
  const words = text.split(/\s+/).filter(Boolean);
  const lines: string[] = [];
  let cur = "";
  for (let i = 0; i < words.length; i++) {
    const next = cur ? `${cur} ${words[i]}` : words[i];
    if (next.length <= 21) {
      cur = next;
      continue;
    }
    if (cur) lines.push(cur);
    if (lines.length === 2) return [...lines, words.slice(i).join(" ").slice(0, 24)];
    cur = words[i];
  }
  if (cur) lines.push(cur);
  return lines;
}

export interface LabelBox extends Rect {
  /** The centre. */
  cx: number;
  cy: number;
  lines: string[];
}

export const boxSize = (lines: string[]) => ({
  w: Math.max(44, 6.1 * Math.max(0, ...lines.map((l) => l.length)) + 16),
  h: 15 * lines.length + 8,
});

function overlap(a: Rect, b: Rect): number {
  const w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x);
  const h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

const centred = (c: Point, w: number, h: number): Rect => ({
  x: c.x - w / 2,
  y: c.y - h / 2,
  w,
  h,
});

const DEG = Math.PI / 180;

/** The candidate centres of one relationship's label, best first; empty when it is not drawn. */
export function labelCandidates(
  r: CharRelationship,
  pos: Record<string, Point>,
  edge: EdgeShape | undefined,
  size: { w: number; h: number },
): Point[] {
  const placed = r.chars.filter((c) => pos[c]).map((c) => pos[c]);
  if (r.chars.length >= 3) {
    if (placed.length < 2) return [];
    const c = {
      x: placed.reduce((s, p) => s + p.x, 0) / placed.length,
      y: placed.reduce((s, p) => s + p.y, 0) / placed.length,
    };
    const out = [c];
    for (const rad of [size.h + 10, 0.6 * size.w, size.h + 0.5 * size.w])
      for (const a of [0, 90, 45, 135, 225, 315])
        out.push({ x: c.x + rad * Math.cos(a * DEG), y: c.y + rad * Math.sin(a * DEG) });
    return out;
  }
  if (!edge) return [];
  const [a, b] = [...r.chars].sort().map((n) => pos[n]);
  const d = Math.hypot(b.x - a.x, b.y - a.y) || 0.01;
  const nx = -(b.y - a.y) / d;
  const ny = (b.x - a.x) / d;
  const out: Point[] = [];
  for (const f of [0.5, 0.4, 0.6, 0.3, 0.7, 0.22, 0.78])
    for (const m of [0, 1, -1, 2, -2]) {
      const p = pointOnEdge(edge, f);
      out.push({ x: p.x + nx * m * (size.h + 8), y: p.y + ny * m * (size.h + 8) });
    }
  return out;
}

/** Places every drawn relationship's label in list order; each placed label becomes an obstacle. */
export function placeLabels(
  rels: readonly CharRelationship[],
  pos: Record<string, Point>,
  half: Record<string, number>,
): Map<string, LabelBox> {
  const obstacles: Rect[] = Object.entries(pos).map(([n, p]) => {
    const hs = half[n] ?? 28;
    return centred({ x: p.x, y: p.y + 17 }, 2 * hs + 18, 2 * hs + 36);
  });
  const edges = edgeShapes(rels, pos);
  const out = new Map<string, LabelBox>();
  for (const r of rels) {
    const lines = wrapLabel(r.label || r.chars.join(", "));
    const size = boxSize(lines);
    const cands = labelCandidates(r, pos, edges.get(r.id), size);
    if (!cands.length) continue;
    let best = cands[0];
    let bestCost = Infinity;
    for (const c of cands) {
      const box = centred(c, size.w, size.h);
      const cost = obstacles.reduce((s, o) => s + overlap(box, o), 0);
      if (cost < bestCost) {
        best = c;
        bestCost = cost;
      }
      if (cost === 0) break;
    }
    const box = centred(best, size.w, size.h);
    obstacles.push(box);
    out.set(r.id, { ...box, cx: best.x, cy: best.y, lines });
  }
  return out;
}
