// The map's canvas: clusters, relationships, labels and nodes, with pan, zoom and drags.
import { useEffect, useRef, useState } from "react";
import type { CharCluster, CharRelationship, CharRelTree } from "@/story/model/records";
import { characterColor } from "@/templates/characterPalette";
import {
  HANDLES,
  charScenes,
  clickSelection,
  clusterRect,
  edgeShapes,
  handleCentres,
  relTypeRow,
  resizeRect,
  toggleMember,
  zoomAt,
  type Handle,
  type MapView,
  type Point,
  type Rect,
} from "./mapModel";
import type { LabelBox } from "./labels";
import type { CharacterMapProps } from "./mapProps";
import { useFrameReport } from "./useFrameReport";

type Drag =
  | { kind: "pan"; sx: number; sy: number; panX: number; panY: number; moved: boolean }
  | { kind: "node"; name: string; sx: number; sy: number; start: Point; moved: boolean }
  | {
      kind: "cluster";
      id: string;
      sx: number;
      sy: number;
      starts: Record<string, Point>;
      rect: Rect | null;
      moved: boolean;
    }
  | {
      kind: "handle";
      id: string;
      handle: Handle;
      sx: number;
      sy: number;
      rect: Rect;
      moved: boolean;
    };

interface Live {
  positions: Record<string, Point>;
  rects: Record<string, Rect>;
}

const hex2 = (n: number) => n.toString(16).padStart(2, "0");
const alpha = (color: string, a: number) =>
  /^#[0-9a-f]{6}$/i.test(color) ? color + hex2(a) : color;

function withLive(t: CharRelTree, live: Live): CharRelTree {
  return {
    ...t,
    nodePositions: { ...(t.nodePositions ?? {}), ...live.positions },
    clusters: (t.clusters ?? []).map((c) =>
      live.rects[c.id] ? { ...c, manualRect: live.rects[c.id] } : c,
    ),
  };
}

export function MapCanvas(
  p: CharacterMapProps & {
    rels: CharRelationship[];
    positions: Record<string, Point>;
    half: Record<string, number>;
    labels: Map<string, LabelBox>;
    shared: Map<string, number[]>;
    view: MapView;
    setView: (v: MapView | ((v: MapView) => MapView)) => void;
    addMode: boolean;
    setAddMode: (b: boolean) => void;
    editRel: string | null;
    setEditRel: (id: string | null) => void;
    selRel: string | null;
    setSelRel: (id: string | null) => void;
    onPhoto: (name: string) => void;
  },
) {
  const svg = useRef<SVGSVGElement>(null);
  const drag = useRef<Drag | null>(null);
  const [dragging, setDragging] = useState(false);
  const [live, setLive] = useState<Live | null>(null);
  const [hoverCluster, setHoverCluster] = useState<string | null>(null);
  const [hoverNode, setHoverNode] = useState<string | null>(null);
  const latest = useRef(p.relState);
  latest.current = p.relState;
  const report = useFrameReport((l: Live) => p.onRelStateChange(withLive(latest.current, l)));
  const { view, setView } = p;

  useEffect(() => {
    const el = svg.current;
    if (!el) return;
    const wheel = (e: WheelEvent) => {
      e.preventDefault();
      const r = el.getBoundingClientRect();
      setView((v) => zoomAt(v, e.deltaY < 0, e.clientX - r.left, e.clientY - r.top));
    };
    el.addEventListener("wheel", wheel, { passive: false });
    return () => el.removeEventListener("wheel", wheel);
  }, [setView]);

  const pos: Record<string, Point> = live ? { ...p.positions, ...live.positions } : p.positions;
  const clusters = (p.relState.clusters ?? []).map((c) =>
    live?.rects[c.id] ? { ...c, manualRect: live.rects[c.id] } : c,
  );

  const nodeClick = (name: string) => {
    if (p.editRel) {
      const r = p.rels.find((x) => x.id === p.editRel);
      if (!r) return;
      const chars = toggleMember(r.chars, name);
      if (chars.length === r.chars.length && chars.every((c, i) => c === r.chars[i])) return;
      p.onRelStateChange({
        ...p.relState,
        relationships: p.rels.map((x) => (x.id === r.id ? { ...x, chars } : x)),
      });
      return;
    }
    p.setSelRel(null);
    const sel = p.selectedChars;
    if (p.addMode) {
      if (sel.includes(name)) p.onSelectedCharsChange(sel.filter((c) => c !== name));
      else if (sel.length < 10) p.onSelectedCharsChange([...sel, name]);
      return;
    }
    p.onSelectedCharsChange(clickSelection(sel, name));
  };
  const backgroundClick = () => {
    if (p.editRel) {
      p.setEditRel(null);
      return;
    }
    p.onSelectedCharsChange([]);
    p.setSelRel(null);
    p.setAddMode(false);
  };

  const begin = (e: React.PointerEvent, d: Drag) => {
    if (e.button !== 0) return;
    e.stopPropagation();
    drag.current = d;
    setDragging(true);
    const move = (ev: PointerEvent) => {
      const cur = drag.current;
      if (!cur) return;
      const dx = (ev.clientX - cur.sx) / view.zoom;
      const dy = (ev.clientY - cur.sy) / view.zoom;
      if (!cur.moved && Math.hypot(ev.clientX - cur.sx, ev.clientY - cur.sy) < 3) return;
      cur.moved = true;
      let next: Live | null = null;
      if (cur.kind === "pan") {
        setView((v) => ({
          ...v,
          panX: cur.panX + ev.clientX - cur.sx,
          panY: cur.panY + ev.clientY - cur.sy,
        }));
        return;
      }
      if (cur.kind === "node")
        next = {
          positions: { [cur.name]: { x: cur.start.x + dx, y: cur.start.y + dy } },
          rects: {},
        };
      if (cur.kind === "cluster") {
        const positions = Object.fromEntries(
          Object.entries(cur.starts).map(([n, s]) => [n, { x: s.x + dx, y: s.y + dy }]),
        );
        const rects: Record<string, Rect> = cur.rect
          ? { [cur.id]: { ...cur.rect, x: cur.rect.x + dx, y: cur.rect.y + dy } }
          : {};
        next = { positions, rects };
      }
      if (cur.kind === "handle")
        next = { positions: {}, rects: { [cur.id]: resizeRect(cur.rect, cur.handle, dx, dy) } };
      if (next) {
        setLive(next);
        report.push(next);
      }
    };
    const up = () => {
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", up);
      const cur = drag.current;
      drag.current = null;
      setDragging(false);
      report.flush();
      setLive(null);
      if (!cur || cur.moved) return;
      if (cur.kind === "node") nodeClick(cur.name);
      if (cur.kind === "pan") backgroundClick();
    };
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", up);
  };

  const focus =
    p.selectedChars.length === 1 && !p.addMode && !p.editRel ? p.selectedChars[0] : null;
  const relatedToFocus = new Set(
    focus ? p.rels.filter((r) => r.chars.includes(focus)).flatMap((r) => r.chars) : [],
  );
  const fade = (on: boolean) => ({ opacity: on ? 1 : 0.15, transition: "opacity .2s" });
  const edges = edgeShapes(p.rels, pos);

  const clusterShape = (c: CharCluster) => {
    const r = clusterRect(c, pos);
    if (!r) return null;
    const active =
      hoverCluster === c.id ||
      (dragging && drag.current && "id" in drag.current && drag.current.id === c.id);
    return (
      <g
        key={c.id}
        data-cluster={c.id}
        onPointerEnter={() => setHoverCluster(c.id)}
        onPointerLeave={() => setHoverCluster((h) => (h === c.id ? null : h))}
      >
        <rect
          x={r.x}
          y={r.y}
          width={r.w}
          height={r.h}
          rx={22}
          fill={alpha(c.color, 0x10)}
          stroke={alpha(c.color, active ? 0x60 : 0x38)}
          strokeDasharray="7 4"
          onPointerDown={(e) =>
            begin(e, {
              kind: "cluster",
              id: c.id,
              sx: e.clientX,
              sy: e.clientY,
              starts: Object.fromEntries(c.chars.filter((n) => pos[n]).map((n) => [n, pos[n]])),
              rect: c.manualRect ?? null,
              moved: false,
            })
          }
          style={{ cursor: "move" }}
        />
        <text x={r.x + 14} y={r.y + 20} fill={c.color} fontSize={12} fontWeight={700}>
          {c.name}
        </text>
        {active &&
          HANDLES.map((h) => {
            const at = handleCentres(r)[h];
            return (
              <rect
                key={h}
                data-handle={h}
                x={at.x - 10}
                y={at.y - 10}
                width={20}
                height={20}
                rx={4}
                fill={alpha(c.color, 0x60)}
                style={{ cursor: `${h}-resize` }}
                onPointerDown={(e) =>
                  begin(e, {
                    kind: "handle",
                    id: c.id,
                    handle: h,
                    sx: e.clientX,
                    sy: e.clientY,
                    rect: r,
                    moved: false,
                  })
                }
              />
            );
          })}
      </g>
    );
  };

  const labelBox = (r: CharRelationship, color: string, selected: boolean) => {
    const l = p.labels.get(r.id);
    if (!l) return null;
    return (
      <g pointerEvents="none">
        <rect x={l.x} y={l.y} width={l.w} height={l.h} rx={5} fill="#292c33" opacity={0.92} />
        {l.lines.map((line, i) => (
          <text
            key={i}
            x={l.cx}
            y={l.y + 15 + i * 15}
            textAnchor="middle"
            fontSize={11}
            fontWeight={700}
            fill={selected ? color : alpha(color, 0xcc)}
          >
            {line}
          </text>
        ))}
      </g>
    );
  };

  const relShape = (r: CharRelationship) => {
    const color = relTypeRow(r.type).color;
    const selected = p.selRel === r.id;
    const on = !focus || r.chars.includes(focus);
    const select = (e: React.MouseEvent) => {
      e.stopPropagation();
      p.setSelRel(r.id);
      p.onSelectedCharsChange([]);
    };
    if (r.chars.length >= 3) {
      const pts = r.chars.filter((c) => pos[c]).map((c) => pos[c]);
      if (pts.length < 3) return null;
      const cx = pts.reduce((s, q) => s + q.x, 0) / pts.length;
      const cy = pts.reduce((s, q) => s + q.y, 0) / pts.length;
      const sorted = [...pts].sort(
        (a, b) => Math.atan2(a.y - cy, a.x - cx) - Math.atan2(b.y - cy, b.x - cx),
      );
      return (
        <g key={r.id} data-rel={r.id} style={fade(on)}>
          <polygon
            points={sorted.map((q) => `${q.x},${q.y}`).join(" ")}
            fill={alpha(color, selected ? 0x22 : 0x0d)}
            stroke={selected ? color : alpha(color, 0x55)}
            strokeDasharray="6 4"
            onPointerDown={(e) => e.stopPropagation()}
            onClick={select}
          />
          {labelBox(r, color, selected)}
        </g>
      );
    }
    const e = edges.get(r.id);
    if (!e) return null;
    const d = e.control
      ? `M${e.from.x},${e.from.y} Q${e.control.x},${e.control.y} ${e.to.x},${e.to.y}`
      : `M${e.from.x},${e.from.y} L${e.to.x},${e.to.y}`;
    const n = p.shared.get([r.chars[0], r.chars[1]].sort().join("|||"))?.length ?? 0;
    const width = 2 + Math.min(0.28 * n, 2.5) + (selected ? 1 : 0);
    return (
      <g key={r.id} data-rel={r.id} style={fade(on)}>
        <path
          d={d}
          fill="none"
          stroke={selected ? color : alpha(color, 0x80)}
          strokeWidth={width}
        />
        <path
          d={d}
          fill="none"
          stroke="transparent"
          strokeWidth={20}
          onPointerDown={(ev) => ev.stopPropagation()}
          onClick={select}
          style={{ cursor: "pointer" }}
        />
        {r.directed &&
          [0, 1, 2].map((i) => (
            <path key={i} d="M-6,-5 L6,0 L-6,5 Z" fill={color} data-arrow>
              <animateMotion
                dur="2.2s"
                begin={`${(i * 2.2) / 3}s`}
                repeatCount="indefinite"
                rotate="auto"
                path={d}
              />
            </path>
          ))}
        {labelBox(r, color, selected)}
      </g>
    );
  };

  const node = (name: string) => {
    const at = pos[name];
    if (!at) return null;
    const h = p.half[name] ?? 28;
    const photo = p.charPhotos[name];
    const selected = p.selectedChars.includes(name);
    const scenes = charScenes(p.sceneChars, name).length;
    const on = !focus || name === focus || relatedToFocus.has(name);
    const title = p.relState.charTitles?.[name];
    return (
      <g
        key={name}
        data-node={name}
        transform={`translate(${at.x},${at.y})`}
        style={{ ...fade(on), cursor: "grab" }}
        onPointerEnter={() => setHoverNode(name)}
        onPointerLeave={() => setHoverNode((x) => (x === name ? null : x))}
        onPointerDown={(e) =>
          begin(e, { kind: "node", name, sx: e.clientX, sy: e.clientY, start: at, moved: false })
        }
      >
        {selected && (
          <rect
            x={-h - 8}
            y={-h - 8}
            width={2 * h + 16}
            height={2 * h + 16}
            rx={10}
            fill="none"
            stroke="#fff"
            strokeDasharray="4 3"
          />
        )}
        <clipPath id={`qx-node-${name.replace(/[^\w-]/g, "_")}`}>
          <rect x={-h} y={-h} width={2 * h} height={2 * h} rx={6} />
        </clipPath>
        <rect
          data-node-square
          x={-h}
          y={-h}
          width={2 * h}
          height={2 * h}
          rx={6}
          fill={characterColor(name, p.charColors)}
          stroke={selected ? "#fff" : "none"}
          strokeWidth={2}
        />
        {photo ? (
          <image
            href={photo}
            x={-h}
            y={-h}
            width={2 * h}
            height={2 * h}
            preserveAspectRatio="xMidYMid slice"
            clipPath={`url(#qx-node-${name.replace(/[^\w-]/g, "_")})`}
          />
        ) : (
          <text textAnchor="middle" dy="0.35em" fill="#fff" fontWeight={700} fontSize={14}>
            {name.slice(0, 2).toUpperCase()}
          </text>
        )}
        <text y={h + 14} textAnchor="middle" fill="#e2e8f0" fontSize={12} fontWeight={600}>
          {name}
        </text>
        {title && (
          <text y={h + 28} textAnchor="middle" fill="#94a3b8" fontSize={10}>
            {title}
          </text>
        )}
        {scenes > 0 && (
          <g transform={`translate(${h},${-h})`}>
            <circle r={9} fill="#334155" />
            <text textAnchor="middle" dy="0.35em" fontSize={9} fill="#fff">
              {scenes > 99 ? "99+" : scenes}
            </text>
          </g>
        )}
        {hoverNode === name && (
          <g
            transform={`translate(${-h},${h})`}
            style={{ cursor: "pointer" }}
            onPointerDown={(e) => e.stopPropagation()}
            onClick={(e) => {
              e.stopPropagation();
              p.onPhoto(name);
            }}
          >
            <title>Change Character Photo</title>
            <circle r={9} fill="#0f172a" stroke="#94a3b8" />
            <text textAnchor="middle" dy="0.35em" fontSize={9}>
              📷
            </text>
          </g>
        )}
      </g>
    );
  };

  return (
    <svg
      ref={svg}
      data-map-canvas
      width="100%"
      height="100%"
      style={{ display: "block", background: "#14171c", touchAction: "none" }}
      onPointerDown={(e) =>
        begin(e, {
          kind: "pan",
          sx: e.clientX,
          sy: e.clientY,
          panX: view.panX,
          panY: view.panY,
          moved: false,
        })
      }
    >
      {dragging && (
        <>
          <defs>
            <pattern
              id="qx-map-dots"
              width={32}
              height={32}
              patternUnits="userSpaceOnUse"
              patternTransform={`translate(${view.panX},${view.panY}) scale(${view.zoom})`}
            >
              <circle cx={16} cy={16} r={1.4} fill="#3a3f48" />
            </pattern>
          </defs>
          <rect width="100%" height="100%" fill="url(#qx-map-dots)" />
        </>
      )}
      <g data-map-layer transform={`translate(${view.panX},${view.panY}) scale(${view.zoom})`}>
        {clusters.map(clusterShape)}
        {p.rels.map(relShape)}
        {p.allChars.map(node)}
      </g>
    </svg>
  );
}
