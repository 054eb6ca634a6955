// The map's two layout commands: "Tidy up" (rings around the most important character) and
// "Refine" (a short force simulation). Both return new positions and cluster rectangles.
import type { CharCluster } from "@/story/model/records";
import { clusterOf, membersBox, type Point } from "./mapModel";

export interface LayoutInput {
  /** Characters in list order. */
  chars: readonly string[];
  /** Current positions (drawn ones included for characters without a stored position). */
  positions: Record<string, Point>;
  importance: Record<string, number>;
  clusters: readonly CharCluster[];
  /** Members of each relationship; Refine pulls related characters together. */
  relationships?: readonly (readonly string[])[];
}

export interface LayoutResult {
  positions: Record<string, Point>;
  clusters: CharCluster[];
}

/** The most important character; ties go to the earlier one in the list. */
export function hubOf(chars: readonly string[], imp: Record<string, number>): string | undefined {
  let hub: string | undefined;
  for (const c of chars) if (hub === undefined || (imp[c] ?? 0) > (imp[hub] ?? 0)) hub = c;
  return hub;
}

/** Sorted by angle; each item keeps its angle unless closer than `gap` to the previous one. */
export function spreadAngles<T>(items: { item: T; angle: number }[], gap: number) {
  const sorted = [...items].sort((a, b) => a.angle - b.angle);
  const out: { item: T; angle: number }[] = [];
  for (const it of sorted) {
    const prev = out[out.length - 1];
    out.push({
      item: it.item,
      angle: prev && it.angle < prev.angle + gap ? prev.angle + gap : it.angle,
    });
  }
  return out;
}

const at = (c: Point, r: number, a: number): Point => ({
  x: c.x + r * Math.cos(a),
  y: c.y + r * Math.sin(a),
});

function withRects(clusters: readonly CharCluster[], pos: Record<string, Point>): CharCluster[] {
  return clusters.map((c) => {
    const pts = c.chars.filter((n) => pos[n]).map((n) => pos[n]);
    return pts.length ? { ...c, manualRect: membersBox(pts) } : c;
  });
}

export function tidyUp(inp: LayoutInput, width: number, height: number): LayoutResult {
  const W = Math.max(width || 900, 480);
  const H = Math.max(height || 600, 480);
  const { chars, positions: old, importance: imp, clusters } = inp;
  const hub = hubOf(chars, imp);
  if (hub === undefined) return { positions: {}, clusters: withRects(clusters, {}) };
  const origin = old[hub] ?? { x: W / 2, y: H / 2 };
  const u = { x: W / 2, y: Math.max(H / 2, 380) };
  const angleOf = (p: Point | undefined) => (p ? Math.atan2(p.y - origin.y, p.x - origin.x) : 0);
  const pos: Record<string, Point> = { [hub]: u };
  const rank = (list: string[]) =>
    list.sort((a, b) => (imp[b] ?? 0) - (imp[a] ?? 0) || chars.indexOf(a) - chars.indexOf(b));
  const members = new Map<string, string[]>();
  for (const c of chars) {
    const cl = clusterOf(clusters, c);
    if (cl) members.set(cl.id, [...(members.get(cl.id) ?? []), c]);
  }
  for (const list of members.values()) rank(list);

  const ring = (names: string[], radius: number, gapShare: number) => {
    if (names.length === 1 && radius === 215) {
      pos[names[0]] = at(u, radius, -Math.PI / 2);
      return;
    }
    const gap = (gapShare * 2 * Math.PI) / Math.max(1, names.length);
    for (const { item, angle } of spreadAngles(
      names.map((n) => ({ item: n, angle: angleOf(old[n]) })),
      gap,
    ))
      pos[item] = at(u, radius, angle);
  };

  const hubCluster = clusterOf(clusters, hub)?.id;
  if (hubCluster)
    ring(
      (members.get(hubCluster) ?? []).filter((n) => n !== hub),
      215,
      0.9,
    );

  const others = [...members.entries()].filter(([id, l]) => id !== hubCluster && l.length);
  const centroidAngle = (l: string[]) => {
    const pts = l.map((n) => old[n]).filter(Boolean);
    if (!pts.length) return 0;
    return angleOf({
      x: pts.reduce((s, p) => s + p.x, 0) / pts.length,
      y: pts.reduce((s, p) => s + p.y, 0) / pts.length,
    });
  };
  const clusterGap = (0.85 * 2 * Math.PI) / Math.max(1, others.length);
  for (const { item: list, angle } of spreadAngles(
    others.map(([, l]) => ({ item: l, angle: centroidAngle(l) })),
    clusterGap,
  )) {
    const anchor = at(u, 520, angle);
    pos[list[0]] = anchor;
    const rest = list.slice(1);
    const r = Math.max(120, 82 + 20 * rest.length);
    rest.forEach(
      (n, j) => (pos[n] = at(anchor, r, -Math.PI / 2 + (2 * Math.PI * j) / rest.length)),
    );
  }

  ring(
    chars.filter((c) => c !== hub && !clusterOf(clusters, c)),
    820,
    0.9,
  );
  return { positions: pos, clusters: withRects(clusters, pos) };
}

export const REFINE_STEPS = 260;

export function refine(inp: LayoutInput, half: Record<string, number>): LayoutResult {
  const { chars, importance: imp, clusters } = inp;
  const pos: Record<string, Point> = {};
  for (const c of chars) pos[c] = { ...(inp.positions[c] ?? { x: 0, y: 0 }) };
  if (chars.length < 2) return { positions: pos, clusters: [...clusters] };
  const fixed = hubOf(chars, imp);
  const known = new Set(chars);
  const pairs: [string, string][] = [];
  for (const r of inp.relationships ?? []) {
    const m = r.filter((c) => known.has(c));
    for (let i = 0; i < m.length; i++)
      for (let j = i + 1; j < m.length; j++) if (m[i] !== m[j]) pairs.push([m[i], m[j]]);
  }
  const clusterFor = new Map(chars.map((c) => [c, clusterOf(clusters, c)]));
  const n = chars.length;
  for (let t = 0; t < REFINE_STEPS; t++) {
    const cool = 1 - t / REFINE_STEPS;
    const f: Record<string, Point> = Object.fromEntries(chars.map((c) => [c, { x: 0, y: 0 }]));
    const dir = (a: string, b: string) => {
      let dx = pos[b].x - pos[a].x;
      let dy = pos[b].y - pos[a].y;
      let d = Math.hypot(dx, dy);
      if (d === 0) {
        dx = 0.01;
        dy = 0;
        d = 0.01;
      }
      return { ux: dx / d, uy: dy / d, d };
    };
    for (let i = 0; i < n; i++)
      for (let j = i + 1; j < n; j++) {
        const a = chars[i];
        const b = chars[j];
        const D = Math.max(210, (half[a] ?? 28) + (half[b] ?? 28) + 90);
        const { ux, uy, d } = dir(a, b);
        if (d >= D) continue;
        const push = ((D - d) / D) * 26;
        f[a].x -= ux * push;
        f[a].y -= uy * push;
        f[b].x += ux * push;
        f[b].y += uy * push;
      }
    for (const [a, b] of pairs) {
      const { ux, uy, d } = dir(a, b);
      const pull = (d - 250) * 0.02;
      f[a].x += ux * pull;
      f[a].y += uy * pull;
      f[b].x -= ux * pull;
      f[b].y -= uy * pull;
    }
    const centres = new Map<string, Point>();
    for (const cl of clusters) {
      const pts = cl.chars.filter((c) => pos[c]).map((c) => pos[c]);
      if (pts.length)
        centres.set(cl.id, {
          x: pts.reduce((s, p) => s + p.x, 0) / pts.length,
          y: pts.reduce((s, p) => s + p.y, 0) / pts.length,
        });
    }
    for (const c of chars) {
      const cl = clusterFor.get(c);
      const ctr = cl && centres.get(cl.id);
      if (!ctr) continue;
      f[c].x += 0.015 * (ctr.x - pos[c].x);
      f[c].y += 0.015 * (ctr.y - pos[c].y);
    }
    const step = 44 * cool;
    for (const c of chars) {
      if (c === fixed) continue;
      const len = Math.hypot(f[c].x, f[c].y);
      const k = len > step ? step / len : 1;
      pos[c] = { x: pos[c].x + f[c].x * k, y: pos[c].y + f[c].y * k };
    }
  }
  return { positions: pos, clusters: withRects(clusters, pos) };
}
