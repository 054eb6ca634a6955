// One relationship on the map: a dashed polygon for three or more, an edge (straight or curved,
// with moving arrowheads when one-way) for two, and its label box.
import type { CharRelationship } from "@/story/model/records";
import { relTypeRow, type EdgeShape, type Point } from "./mapModel";
import type { LabelBox } from "./labels";

const hex2 = (n: number) => n.toString(16).padStart(2, "0");
/** A hex colour with an alpha byte; other colour forms are left as they are. */
export const alpha = (color: string, a: number) =>
  /^#[0-9a-f]{6}$/i.test(color) ? color + hex2(a) : color;

export const fade = (on: boolean) => ({ opacity: on ? 1 : 0.15, transition: "opacity .2s" });

function Label(p: { box: LabelBox | undefined; color: string; selected: boolean }) {
  const l = p.box;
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
          fill={p.selected ? p.color : alpha(p.color, 0xcc)}
        >
          {line}
        </text>
      ))}
    </g>
  );
}

export function MapRelationship(p: {
  rel: CharRelationship;
  pos: Record<string, Point>;
  edge: EdgeShape | undefined;
  label: LabelBox | undefined;
  sharedScenes: number;
  selected: boolean;
  on: boolean;
  onSelect: () => void;
}) {
  const { rel: r, selected } = p;
  const color = relTypeRow(r.type).color;
  const select = (e: React.MouseEvent) => {
    e.stopPropagation();
    p.onSelect();
  };
  // The canvas pans on a press; a press on a relationship is a click only.
  const stop = (e: React.PointerEvent) => e.stopPropagation();
  if (r.chars.length >= 3) {
    const pts = r.chars.filter((c) => p.pos[c]).map((c) => p.pos[c]);
    if (pts.length < 3) return null;
    const cx = pts.reduce((s, q) => s + q.x, 0) / pts.length;
    const cy = pts.reduce((s, q) => s + q.y, 0) / pts.length;
    const angle = (q: Point) => Math.atan2(q.y - cy, q.x - cx);
    const sorted = [...pts].sort((a, b) => angle(a) - angle(b));
    return (
      <g data-rel={r.id} style={fade(p.on)}>
        <polygon
          points={sorted.map((q) => `${q.x},${q.y}`).join(" ")}
          fill={alpha(color, selected ? 0x22 : 0x0d)}
          stroke={selected ? color : alpha(color, 0x55)}
          strokeDasharray="6 4"
          onPointerDown={stop}
          onClick={select}
        />
        <Label box={p.label} color={color} selected={selected} />
      </g>
    );
  }
  const e = p.edge;
  if (!e) return null;
  const d = e.control
    ? `M${e.from.x},${e.from.y} Q${e.control.x},${e.control.y} ${e.to.x},${e.to.y}`
    : `M${e.from.x},${e.from.y} L${e.to.x},${e.to.y}`;
  const width = 2 + Math.min(0.28 * p.sharedScenes, 2.5) + (selected ? 1 : 0);
  return (
    <g data-rel={r.id} style={fade(p.on)}>
      <path d={d} fill="none" stroke={selected ? color : alpha(color, 0x80)} strokeWidth={width} />
      <path
        d={d}
        fill="none"
        stroke="transparent"
        strokeWidth={20}
        onPointerDown={stop}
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
      <Label box={p.label} color={color} selected={selected} />
    </g>
  );
}
