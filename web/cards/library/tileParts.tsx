"use client";
// Pieces both library tiles draw: the scrolling definition, the dot columns and the hover bar.
import { useEffect, useRef, useState, type ReactNode } from "react";
import type { SdtStep } from "@/cards/model/sdt";
import { dotColumn } from "./sdtLevels";

export const TILE_CSS = `.qx-lib-tile .qx-lib-hover,.qx-lib-bar{opacity:0;transition:opacity .15s}
.qx-lib-tile:hover .qx-lib-hover,.qx-lib-tile .qx-lib-hover:focus-visible{opacity:1}
.qx-lib-tile:hover .qx-lib-bar{opacity:1}
@media (min-width:1600px){.qx-heart svg{width:28px;height:28px}}
@property --qx-def-top{syntax:"<number>";inherits:false;initial-value:1}
@property --qx-def-from{syntax:"<percentage>";inherits:false;initial-value:0%}
@property --qx-def-to{syntax:"<percentage>";inherits:false;initial-value:55%}
.qx-def-mask{-webkit-mask-image:linear-gradient(to bottom,rgba(0,0,0,var(--qx-def-top)) 0%,#000 var(--qx-def-from),#000 var(--qx-def-to),transparent 100%);mask-image:linear-gradient(to bottom,rgba(0,0,0,var(--qx-def-top)) 0%,#000 var(--qx-def-from),#000 var(--qx-def-to),transparent 100%);transition:--qx-def-top .5s,--qx-def-from .5s,--qx-def-to .5s}`;

export { ScrollingDefinition } from "./ScrollingDefinition";

export function DotColumns({
  columns,
}: {
  columns: { name: string; color: string; step: SdtStep }[];
}) {
  const shown = columns.filter((c) => c.step > 0);
  if (!shown.length) return null;
  return (
    <span style={{ display: "inline-flex", gap: 3 }} data-dot-columns={shown.length}>
      {shown.map((c) => (
        <span
          key={c.name}
          title={c.name}
          style={{ display: "inline-flex", flexDirection: "column", gap: 2 }}
        >
          {dotColumn(c.step).map((on, k) => (
            <i
              key={k}
              style={{
                width: 5,
                height: 5,
                borderRadius: 3,
                background: on ? c.color : "rgba(148,163,184,0.3)",
              }}
            />
          ))}
        </span>
      ))}
    </span>
  );
}

/** "Preview" and "Add to track"; an add shows "✓ Added" for 900 ms and ignores presses meanwhile. */
export function HoverBar({ onPreview, onAdd }: { onPreview?: () => void; onAdd?: () => void }) {
  const [added, setAdded] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  const btn = {
    border: "none",
    borderRadius: 6,
    padding: "4px 8px",
    fontSize: 11,
    cursor: "pointer",
  };
  return (
    <div
      className="qx-lib-bar"
      style={{
        position: "absolute",
        left: 0,
        right: 0,
        bottom: 0,
        height: 104,
        display: "flex",
        alignItems: "flex-end",
        justifyContent: "center",
        gap: 6,
        paddingBottom: 34,
        background: "linear-gradient(to top, rgba(255,255,255,0.95), transparent)",
        pointerEvents: "none",
      }}
    >
      {onPreview && (
        <button
          type="button"
          title="Preview this card"
          style={{ ...btn, pointerEvents: "auto", background: "#e2e8f0" }}
          onClick={(e) => (e.stopPropagation(), onPreview())}
        >
          Preview
        </button>
      )}
      {onAdd && (
        <button
          type="button"
          title="Add to active track"
          style={{
            ...btn,
            pointerEvents: "auto",
            background: added ? "#dcfce7" : "#4f46e5",
            color: added ? "#15803d" : "#fff",
          }}
          onClick={(e) => {
            e.stopPropagation();
            if (added) return;
            onAdd();
            setAdded(true);
            timer.current = setTimeout(() => setAdded(false), 900);
          }}
        >
          {added ? "✓ Added" : "Add to track"}
        </button>
      )}
    </div>
  );
}

/** Ignores the click that ends a drag (within 300 ms). */
export function useDragClickGuard() {
  const endedAt = useRef(0);
  return {
    ended: () => (endedAt.current = Date.now()),
    justDragged: () => Date.now() - endedAt.current < 300,
  };
}

export function TileShell({
  children,
  title,
  background,
  faded,
  ...rest
}: {
  children: ReactNode;
  title: string;
  background?: string;
  faded?: boolean;
} & React.HTMLAttributes<HTMLDivElement> & { draggable?: boolean }) {
  return (
    <div
      {...rest}
      title={title}
      className="qx-lib-tile"
      style={{
        position: "relative",
        aspectRatio: "3 / 4",
        borderRadius: 12,
        border: faded ? "2px dashed #94a3b8" : "1px solid #e2e8f0",
        background: "#fff",
        backgroundImage: background,
        padding: 12,
        boxSizing: "border-box",
        display: "flex",
        flexDirection: "column",
        gap: 6,
        cursor: "pointer",
        opacity: faded ? 0.45 : 1,
        transform: faded ? "scale(0.95)" : undefined,
        overflow: "hidden",
        color: "#1f2937",
      }}
    >
      {/* One sheet for every tile on the page, wherever the tiles are drawn. */}
      <style href="qx-library-tiles" precedence="default">
        {TILE_CSS}
      </style>
      {children}
    </div>
  );
}
