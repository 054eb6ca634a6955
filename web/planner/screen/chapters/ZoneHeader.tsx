"use client";
// The act-zone header of the Chapters view: one segment per zone, named in place, "✕" on the
// last of three or more, "+ Act" while fewer than six.
import { useEffect, useState } from "react";
import { MAX_ACT_ZONES } from "@/planner/model/actZones";

export interface ZoneSegment {
  zone: string;
  zoneIndex: number;
  left: number;
  width: number;
}

const ZONE_COLORS = ["rgba(59,130,246,0.16)", "rgba(245,158,11,0.16)"];

function ZoneName({ name, onRename }: { name: string; onRename: (text: string) => string }) {
  const [text, setText] = useState(name);
  useEffect(() => setText(name), [name]);
  return (
    <input
      aria-label="Act name"
      value={text}
      onChange={(e) => setText(e.currentTarget.value)}
      onKeyDown={(e) => e.key === "Enter" && e.currentTarget.blur()}
      onBlur={() => setText(text.trim() ? onRename(text) : name)}
      style={{
        border: "none",
        background: "transparent",
        font: "inherit",
        color: "inherit",
        fontWeight: 700,
        width: `${Math.max(6, text.length + 1)}ch`,
        padding: 0,
      }}
    />
  );
}

export function ZoneHeader({
  segments,
  zoneCount,
  onRename,
  onRemoveLast,
  onAdd,
}: {
  segments: ZoneSegment[];
  zoneCount: number;
  onRename: (zoneIndex: number, text: string) => string;
  onRemoveLast: () => void;
  onAdd: () => void;
}) {
  return (
    <div data-zone-header="" style={{ position: "relative", height: 28, fontSize: 12 }}>
      {segments.map((s, i) => {
        const last = i === segments.length - 1;
        return (
          <div
            key={s.zone}
            data-zone={s.zone}
            style={{
              position: "absolute",
              top: 0,
              bottom: 0,
              left: s.left,
              width: last ? undefined : s.width,
              right: last ? 0 : undefined,
              minWidth: last ? s.width : undefined,
              background: ZONE_COLORS[i % 2],
              borderRadius: 6,
              display: "flex",
              alignItems: "center",
              gap: 6,
              padding: "0 8px",
              boxSizing: "border-box",
            }}
          >
            <ZoneName name={s.zone} onRename={(t) => onRename(s.zoneIndex, t)} />
            {last && zoneCount > 2 && (
              <button
                type="button"
                title="Remove this act"
                onClick={onRemoveLast}
                style={{ border: "none", background: "none", cursor: "pointer", color: "inherit" }}
              >
                ✕
              </button>
            )}
            {last && zoneCount < MAX_ACT_ZONES && (
              <button
                type="button"
                title="Add another act"
                onClick={onAdd}
                style={{
                  border: "none",
                  borderRadius: 6,
                  background: "rgba(100,116,139,0.18)",
                  cursor: "pointer",
                  color: "inherit",
                  fontSize: 11,
                  padding: "2px 8px",
                }}
              >
                + Act
              </button>
            )}
          </div>
        );
      })}
    </div>
  );
}
