// One character on the map: a square with its photo or initials, its name and title, a scene
// badge and, under the pointer, the photo button.
import { fade } from "./MapRelationship";
import type { Point } from "./mapModel";

export function MapNode(p: {
  name: string;
  at: Point;
  half: number;
  photo: string | undefined;
  color: string;
  title: string | undefined;
  scenes: number;
  selected: boolean;
  on: boolean;
  hovered: boolean;
  onHover: (on: boolean) => void;
  onPointerDown: (e: React.PointerEvent) => void;
  onPhoto: () => void;
}) {
  const h = p.half;
  const clip = `qx-node-${p.name.replace(/[^\w-]/g, "_")}`;
  return (
    <g
      data-node={p.name}
      transform={`translate(${p.at.x},${p.at.y})`}
      style={{ ...fade(p.on), cursor: "grab" }}
      onPointerEnter={() => p.onHover(true)}
      onPointerLeave={() => p.onHover(false)}
      onPointerDown={p.onPointerDown}
    >
      {p.selected && (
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
      <clipPath id={clip}>
        <rect x={-h} y={-h} width={2 * h} height={2 * h} rx={6} />
      </clipPath>
      <rect
        data-node-square
        x={-h}
        y={-h}
        width={2 * h}
        height={2 * h}
        rx={6}
        fill={p.color}
        stroke={p.selected ? "#fff" : "none"}
        strokeWidth={2}
      />
      {p.photo ? (
        <image
          href={p.photo}
          x={-h}
          y={-h}
          width={2 * h}
          height={2 * h}
          preserveAspectRatio="xMidYMid slice"
          pointerEvents="none"
          clipPath={`url(#${clip})`}
        />
      ) : (
        <text
          textAnchor="middle"
          dy="0.35em"
          fill="#fff"
          fontWeight={700}
          fontSize={14}
          pointerEvents="none"
        >
          {p.name.slice(0, 2).toUpperCase()}
        </text>
      )}
      <text y={h + 14} textAnchor="middle" fill="#e2e8f0" fontSize={12} fontWeight={600}>
        {p.name}
      </text>
      {p.title && (
        <text y={h + 28} textAnchor="middle" fill="#94a3b8" fontSize={10}>
          {p.title}
        </text>
      )}
      {p.scenes > 0 && (
        <g transform={`translate(${h},${-h})`}>
          <circle r={9} fill="#334155" />
          <text textAnchor="middle" dy="0.35em" fontSize={9} fill="#fff">
            {p.scenes > 99 ? "99+" : p.scenes}
          </text>
        </g>
      )}
      {p.hovered && (
        <g
          transform={`translate(${-h},${h})`}
          style={{ cursor: "pointer" }}
          onPointerDown={(e) => e.stopPropagation()}
          onClick={(e) => {
            e.stopPropagation();
            p.onPhoto();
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
}
