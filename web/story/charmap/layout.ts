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
  const n = chars.length;
  const index = new Map(chars.map((c, i) => [c, i]));
  // Flat arrays by character index: the loop runs 260 × n² times.
  const x = new Float64Array(n);
  const y = new Float64Array(n);
  chars.forEach((c, i) => {
    x[i] = inp.positions[c]?.x ?? 0;
    y[i] = inp.positions[c]?.y ?? 0;
  });
  const result = () => {
    const positions: Record<string, Point> = {};
    chars.forEach((c, i) => (positions[c] = { x: x[i], y: y[i] }));
    return positions;
  };
  if (n < 2) return { positions: result(), clusters: [...clusters] };
  const hub = hubOf(chars, imp);
  const fixed = hub === undefined ? -1 : index.get(hub)!;
  const hs = Float64Array.from(chars, (c) => half[c] ?? 28);
  const pairs: [number, number][] = [];
  for (const r of inp.relationships ?? []) {
    const m = r.filter((c) => index.has(c)).map((c) => index.get(c)!);
    for (let i = 0; i < m.length; i++)
      for (let j = i + 1; j < m.length; j++) if (m[i] !== m[j]) pairs.push([m[i], m[j]]);
  }
  const groups = clusters.map((cl) =>
    cl.chars.filter((c) => index.has(c)).map((c) => index.get(c)!),
  );
  const own = Int32Array.from(chars, (c) => {
    const cl = clusterOf(clusters, c);
    return cl ? clusters.indexOf(cl) : -1;
  });
  const fx = new Float64Array(n);
  const fy = new Float64Array(n);
  const cx = new Float64Array(clusters.length);
  const cy = new Float64Array(clusters.length);
  for (let t = 0; t < REFINE_STEPS; t++) {
    fx.fill(0);
    fy.fill(0);
    for (let i = 0; i < n; i++)
      for (let j = i + 1; j < n; j++) {
        const D = Math.max(210, hs[i] + hs[j] + 90);
        let dx = x[j] - x[i];
        let dy = y[j] - y[i];
        let d = Math.hypot(dx, dy);
        if (d >= D) continue;
        if (d === 0) [dx, dy, d] = [0.01, 0, 0.01];
        const push = ((D - d) / D) * 26;
        fx[i] -= (dx / d) * push;
        fy[i] -= (dy / d) * push;
        fx[j] += (dx / d) * push;
        fy[j] += (dy / d) * push;
      }
    for (const [a, b] of pairs) {
      let dx = x[b] - x[a];
      let dy = y[b] - y[a];
      let d = Math.hypot(dx, dy);
      if (d === 0) [dx, dy, d] = [0.01, 0, 0.01];
      const pull = (d - 250) * 0.02;
      fx[a] += (dx / d) * pull;
      fy[a] += (dy / d) * pull;
      fx[b] -= (dx / d) * pull;
      fy[b] -= (dy / d) * pull;
    }
    groups.forEach((g, k) => {
      cx[k] = g.length ? g.reduce((s, i) => s + x[i], 0) / g.length : NaN;
      cy[k] = g.length ? g.reduce((s, i) => s + y[i], 0) / g.length : NaN;
    });
    for (let i = 0; i < n; i++) {
      const k = own[i];
      if (k < 0 || Number.isNaN(cx[k])) continue;
      fx[i] += 0.015 * (cx[k] - x[i]);
      fy[i] += 0.015 * (cy[k] - y[i]);
    }
    const step = 44 * (1 - t / REFINE_STEPS);
    for (let i = 0; i < n; i++) {
      if (i === fixed) continue;
      const len = Math.hypot(fx[i], fy[i]);
      const k = len > step ? step / len : 1;
      x[i] += fx[i] * k;
      y[i] += fy[i] * k;
    }
  }
  const positions = result();
  return { positions, clusters: withRects(clusters, positions) };
}
