// The character map's derived values: relationships, shared scenes, importance, node sizes,
// cluster rectangles, edge curves and the sidebar's order.
import {
  relationshipChars,
  type CharCluster,
  type CharRelTree,
  type CharRelationship,
} from "@/story/model/records";

export interface Point {
  x: number;
  y: number;
}
export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export const RELATIONSHIP_TYPES: readonly { type: string; label: string; color: string }[] = [
  ["familial", "Familial", "#f59e0b"],
  ["romantic", "Romantic", "#ec4899"],
  ["professional", "Professional", "#0ea5e9"],
  ["antagonistic", "Antagonistic", "#ef4444"],
  ["mentor", "Mentor", "#8b5cf6"],
  ["other", "Other", "#94a3b8"],
].map(([type, label, color]) => ({ type, label, color }));

const OTHER = RELATIONSHIP_TYPES[5];
export const relTypeRow = (t: string) => RELATIONSHIP_TYPES.find((r) => r.type === t) ?? OTHER;

export function relTypeLabel(r: CharRelationship): string {
  if (r.type === "other" && r.customTypeLabel) return r.customTypeLabel;
  return relTypeRow(r.type).label;
}

export const CLUSTER_COLORS = [
  "#6366f1",
  "#ec4899",
  "#f59e0b",
  "#22c55e",
  "#06b6d4",
  "#ef4444",
  "#8b5cf6",
  "#f97316",
] as const;

export const MAP_LIMITS = { label: 120, arc: 100, title: 80, customType: 60, cluster: 60 };

/**
 * Text typed into the map, made safe to store: tags, script-like URL schemes and event-handler
 * attributes are removed, then the text is cut to its limit.
 */
export function cleanMapText(text: string, limit: number): string {
  return text
    .replace(/<[^>]*>?/g, "")
    .replace(/\b(?:javascript|data|vbscript)\s*:/gi, "")
    .replace(/\bon[a-z]{1,20}\s*=/gi, "")
    .slice(0, limit);
}

/** The relationships with the older two-character form read as `chars`. */
export const mapRelationships = (t: CharRelTree): CharRelationship[] =>
  (t.relationships ?? []).map((r) =>
    Array.isArray(r.chars) && r.chars.length >= 2 ? r : { ...r, chars: relationshipChars(r) },
  );

export const pairKey = (a: string, b: string) => [a, b].sort().join("|||");

export type SceneChars = readonly (readonly string[] | null | undefined)[];

/** Pair key → the slots where both characters appear. */
export function sharedScenes(sceneChars: SceneChars): Map<string, number[]> {
  const out = new Map<string, number[]>();
  sceneChars.forEach((list, slot) => {
    const names = [...new Set(list ?? [])];
    for (let i = 0; i < names.length; i++)
      for (let j = i + 1; j < names.length; j++) {
        const k = pairKey(names[i], names[j]);
        out.set(k, [...(out.get(k) ?? []), slot]);
      }
  });
  return out;
}

export const charScenes = (sceneChars: SceneChars, name: string): number[] =>
  sceneChars.flatMap((l, slot) => ((l ?? []).includes(name) ? [slot] : []));

export const clusterOf = (clusters: readonly CharCluster[], name: string) =>
  clusters.find((c) => c.chars.includes(name));

/** Importance = scenes, relationships and other clusters reached, each against its largest value. */
export function importances(
  chars: readonly string[],
  rels: readonly CharRelationship[],
  clusters: readonly CharCluster[],
  sceneChars: SceneChars,
): Record<string, number> {
  const known = new Set(chars);
  const S: Record<string, number> = {};
  const R: Record<string, number> = {};
  const X: Record<string, number> = {};
  for (const c of chars) {
    S[c] = charScenes(sceneChars, c).length;
    const mine = rels.filter((r) => r.chars.filter((m) => known.has(m)).includes(c));
    R[c] = mine.length;
    const own = clusterOf(clusters, c)?.id;
    const others = new Set<string>();
    for (const r of mine)
      for (const m of r.chars) {
        const cl = m === c ? undefined : clusterOf(clusters, m)?.id;
        if (cl && cl !== own) others.add(cl);
      }
    X[c] = others.size;
  }
  const max = (m: Record<string, number>) => Math.max(1, ...Object.values(m));
  const mS = max(S);
  const mR = max(R);
  const mX = max(X);
  return Object.fromEntries(chars.map((c) => [c, S[c] / mS + (0.8 * R[c]) / mR + X[c] / mX]));
}

/** Node half-sizes from 23 (importance 0) to 40 (the most important). */
export function halfSizes(imp: Record<string, number>): Record<string, number> {
  const vals = Object.values(imp);
  const hi = Math.max(0.0001, ...vals);
  const lo = Math.min(0, ...vals);
  return Object.fromEntries(
    Object.entries(imp).map(([c, v]) => [c, Math.round(23 + 17 * ((v - lo) / (hi - lo)))]),
  );
}

/** Positions on a circle for characters without a stored one, by their index in the list. */
export function circleLayout(
  chars: readonly string[],
  w: number,
  h: number,
): Record<string, Point> {
  const r = 0.3 * Math.min(w, h);
  const n = chars.length;
  return Object.fromEntries(
    chars.map((c, i) => {
      const a = (2 * Math.PI * i) / n - Math.PI / 2;
      return [c, { x: w / 2 + r * Math.cos(a), y: h / 2 + r * Math.sin(a) }];
    }),
  );
}

function bounds(points: Point[]) {
  const xs = points.map((p) => p.x);
  const ys = points.map((p) => p.y);
  return { x0: Math.min(...xs), y0: Math.min(...ys), x1: Math.max(...xs), y1: Math.max(...ys) };
}

/** The tight box the layout commands store: 56 around, 96 more below for the names. */
export function membersBox(points: Point[]): Rect {
  const b = bounds(points);
  return { x: b.x0 - 56, y: b.y0 - 56, w: b.x1 - b.x0 + 112, h: b.y1 - b.y0 + 152 };
}

/** The drawn rectangle of a cluster; null when it has no positioned member and no own one. */
export function clusterRect(c: CharCluster, pos: Record<string, Point>): Rect | null {
  if (c.manualRect) return c.manualRect;
  const pts = c.chars.filter((n) => pos[n]).map((n) => pos[n]);
  if (!pts.length) return null;
  const b = membersBox(pts);
  return { ...b, w: Math.max(b.w, 90), h: Math.max(b.h, 90) };
}

export type Handle = "nw" | "n" | "ne" | "e" | "se" | "s" | "sw" | "w";
export const HANDLES: readonly Handle[] = ["nw", "n", "ne", "e", "se", "s", "sw", "w"];

/** The centres of the eight resize handles. */
export function handleCentres(r: Rect): Record<Handle, Point> {
  return {
    nw: { x: r.x + 6, y: r.y + 6 },
    ne: { x: r.x + r.w - 6, y: r.y + 6 },
    se: { x: r.x + r.w - 6, y: r.y + r.h - 6 },
    sw: { x: r.x + 6, y: r.y + r.h - 6 },
    n: { x: r.x + r.w / 2, y: r.y },
    e: { x: r.x + r.w, y: r.y + r.h / 2 },
    s: { x: r.x + r.w / 2, y: r.y + r.h },
    w: { x: r.x, y: r.y + r.h / 2 },
  };
}

/** A rectangle resized by a handle moved by (dx, dy); the opposite edges stay, no side below 90. */
export function resizeRect(r: Rect, h: Handle, dx: number, dy: number): Rect {
  let { x, y, w, h: ht } = r;
  if (h.includes("w")) {
    const right = x + w;
    w = Math.max(90, w - dx);
    x = right - w;
  }
  if (h.includes("e")) w = Math.max(90, w + dx);
  if (h.includes("n")) {
    const bottom = y + ht;
    ht = Math.max(90, ht - dy);
    y = bottom - ht;
  }
  if (h.includes("s")) ht = Math.max(90, ht + dy);
  return { x, y, w, h: ht };
}

export interface EdgeShape {
  from: Point;
  to: Point;
  control: Point | null;
}

/** Curve offset of relationship g of a pair with k relationships. */
export function curveOffset(g: number, k: number, distance: number): number {
  if (k <= 1) return 0;
  const spread = Math.max(70, Math.min(180, 0.18 * distance));
  return (g - (k - 1) / 2) * spread;
}

/** Per relationship id, its edge: straight, or a quadratic curve when its pair has several. */
export function edgeShapes(
  rels: readonly CharRelationship[],
  pos: Record<string, Point>,
): Map<string, EdgeShape> {
  const byPair = new Map<string, CharRelationship[]>();
  for (const r of rels) {
    if (r.chars.length !== 2 || !pos[r.chars[0]] || !pos[r.chars[1]]) continue;
    const k = pairKey(r.chars[0], r.chars[1]);
    byPair.set(k, [...(byPair.get(k) ?? []), r]);
  }
  const out = new Map<string, EdgeShape>();
  for (const list of byPair.values()) {
    const [a, b] = [...list[0].chars].sort();
    const pa = pos[a];
    const pb = pos[b];
    const dx = pb.x - pa.x;
    const dy = pb.y - pa.y;
    const d = Math.hypot(dx, dy) || 0.01;
    const nx = -dy / d;
    const ny = dx / d;
    list.forEach((r, g) => {
      const from = pos[r.chars[0]];
      const to = pos[r.chars[1]];
      const off = curveOffset(g, list.length, d);
      const control =
        list.length > 1
          ? { x: (pa.x + pb.x) / 2 + nx * off, y: (pa.y + pb.y) / 2 + ny * off }
          : null;
      out.set(r.id, { from, to, control });
    });
  }
  return out;
}

/** The point at fraction t along an edge. */
export function pointOnEdge(e: EdgeShape, t: number): Point {
  if (!e.control)
    return { x: e.from.x + (e.to.x - e.from.x) * t, y: e.from.y + (e.to.y - e.from.y) * t };
  const u = 1 - t;
  return {
    x: u * u * e.from.x + 2 * u * t * e.control.x + t * t * e.to.x,
    y: u * u * e.from.y + 2 * u * t * e.control.y + t * t * e.to.y,
  };
}

export type RelSort = "hierarchy" | "type" | "scenes" | "az";

/** The sidebar's order of relationships; the map itself does not change. */
export function relSort(
  rels: readonly CharRelationship[],
  sort: RelSort,
  imp: Record<string, number>,
  shared: Map<string, number[]>,
): CharRelationship[] {
  const scenes = (r: CharRelationship) =>
    r.chars.length === 2 ? (shared.get(pairKey(r.chars[0], r.chars[1]))?.length ?? 0) : 0;
  const ranks = (r: CharRelationship) => r.chars.map((c) => imp[c] ?? 0).sort((a, b) => b - a);
  const byImportance = (a: CharRelationship, b: CharRelationship) => {
    const ra = ranks(a);
    const rb = ranks(b);
    for (let i = 0; i < Math.max(ra.length, rb.length); i++) {
      const d = (rb[i] ?? -1) - (ra[i] ?? -1);
      if (d) return d;
    }
    return 0;
  };
  const byLabel = (a: CharRelationship, b: CharRelationship) => a.label.localeCompare(b.label);
  const typeIdx = (r: CharRelationship) => RELATIONSHIP_TYPES.findIndex((t) => t.type === r.type);
  const cmp: Record<RelSort, (a: CharRelationship, b: CharRelationship) => number> = {
    hierarchy: (a, b) => byImportance(a, b) || scenes(b) - scenes(a) || byLabel(a, b),
    type: (a, b) => typeIdx(a) - typeIdx(b) || byImportance(a, b),
    scenes: (a, b) => scenes(b) - scenes(a) || byImportance(a, b),
    az: byLabel,
  };
  return [...rels].sort(cmp[sort]);
}

export const ZOOM_MIN = 0.18;
export const ZOOM_MAX = 4;

export interface MapView {
  zoom: number;
  panX: number;
  panY: number;
}

/** One wheel step around the pointer (screen coordinates within the canvas). */
export function zoomAt(v: MapView, up: boolean, px: number, py: number): MapView {
  const zoom = Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, v.zoom * (up ? 1.12 : 0.88)));
  const f = zoom / v.zoom;
  return { zoom, panX: px - (px - v.panX) * f, panY: py - (py - v.panY) * f };
}

export const UNDO_DEPTH = 20;

/** The undo stack with one more record; only the newest 20 are kept. */
export const pushUndo = <T>(stack: readonly T[], rec: T): T[] => [...stack, rec].slice(-UNDO_DEPTH);

/** Clicking a node outside add and member-edit mode. */
export function clickSelection(sel: readonly string[], name: string): string[] {
  if (sel.length === 2) return [name];
  if (sel.length === 1 && sel[0] === name) return [];
  if (sel.length === 1) return [sel[0], name];
  return [name];
}

/** The relationship "Add Connection" appends: texts cleaned and trimmed, empty ones left out. */
export function newRelationship(
  chars: readonly string[],
  f: {
    label: string;
    type: string;
    customTypeLabel: string;
    arcStart: string;
    arcEnd: string;
    directed: boolean;
  },
  id: string,
): CharRelationship {
  const clean = (t: string, n: number) => cleanMapText(t, n).trim();
  const custom = clean(f.customTypeLabel, MAP_LIMITS.customType);
  const arcStart = clean(f.arcStart, MAP_LIMITS.arc);
  const arcEnd = clean(f.arcEnd, MAP_LIMITS.arc);
  return {
    id,
    chars: [...chars],
    label: clean(f.label, MAP_LIMITS.label) || chars.join(", "),
    type: f.type,
    ...(f.type === "other" && custom ? { customTypeLabel: custom } : {}),
    ...(arcStart ? { arcStart } : {}),
    ...(arcEnd ? { arcEnd } : {}),
    ...(f.directed && chars.length === 2 ? { directed: true } : {}),
  };
}

/** Toggles a member in member-edit mode; a removal leaving fewer than two is ignored. */
export function toggleMember(chars: readonly string[], name: string): string[] {
  if (!chars.includes(name)) return [...chars, name];
  return chars.length > 2 ? chars.filter((c) => c !== name) : [...chars];
}

/** The orphan scene a relationship (or a selection) becomes. */
export const mapSceneSpec = (name: string, chars: readonly string[], linkType: string) => ({
  name,
  premise: "",
  chars: [...chars],
  linkType,
});
