// The map's canvas: clusters, relationships, labels and nodes, with pan, zoom and drags.
import { useEffect, useRef, useState } from "react";
import type { CharCluster, CharRelationship, CharRelTree } from "@/story/model/records";
import { characterColor } from "@/templates/characterPalette";
import { hasName } from "@/story/model/rename";
import {
  HANDLES,
  charScenes,
  clickSelection,
  clusterRect,
  pairKey,
  edgeShapes,
  handleCentres,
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
import { MapNode } from "./MapNode";
import { MapRelationship, alpha } from "./MapRelationship";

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

  const relShape = (r: CharRelationship) => (
    <MapRelationship
      key={r.id}
      rel={r}
      pos={pos}
      edge={edges.get(r.id)}
      label={p.labels.get(r.id)}
      sharedScenes={p.shared.get(pairKey(r.chars[0], r.chars[1] ?? ""))?.length ?? 0}
      selected={p.selRel === r.id}
      on={!focus || r.chars.includes(focus)}
      onSelect={() => {
        p.setSelRel(r.id);
        p.onSelectedCharsChange([]);
      }}
    />
  );

  const node = (name: string) =>
    pos[name] && (
      <MapNode
        key={name}
        name={name}
        at={pos[name]}
        half={p.half[name] ?? 28}
        photo={hasName(p.charPhotos, name) ? p.charPhotos[name] : undefined}
        color={characterColor(name, p.charColors)}
        title={hasName(p.relState.charTitles ?? {}, name) ? p.relState.charTitles[name] : undefined}
        scenes={charScenes(p.sceneChars, name).length}
        selected={p.selectedChars.includes(name)}
        on={!focus || name === focus || relatedToFocus.has(name)}
        hovered={hoverNode === name}
        onHover={(on) => setHoverNode((x) => (on ? name : x === name ? null : x))}
        onPointerDown={(e) =>
          begin(e, {
            kind: "node",
            name,
            sx: e.clientX,
            sy: e.clientY,
            start: pos[name],
            moved: false,
          })
        }
        onPhoto={() => p.onPhoto(name)}
      />
    );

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
