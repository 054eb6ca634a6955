"use client";
// The chapter arc band: the stages of the story's structure between nodes at slot boundaries,
// each name editable in place; hover near a free boundary to add a node.
import { useEffect, useRef, useState, type CSSProperties } from "react";
import { hoverCandidate, stageBoundaries, tickPositions } from "./boardGeometry";
import { useBoardGeometry } from "./useBoardGeometry";

export interface StructureStageStripProps {
  markers: number[];
  labels: string[];
  totalCells: number;
  /** x of a slot boundary before anything is measured. */
  posOf: (slot: number) => number;
  height?: number;
  onRenameStage?: (index: number, name: string) => void;
  onAddNodeAt?: (slot: number) => void;
  onRemoveNode?: (nodeIndex: number) => void;
  /** A stage whose name takes the focus now (after a node was added). */
  renameStage?: number | null;
  onRenameHandled?: () => void;
  cardCounts?: Record<number, number>;
}

const BTN = 22;

function StageName({
  index,
  stored,
  single,
  editable,
  focusNow,
  onFocused,
  onCommit,
}: {
  index: number;
  stored: string;
  single: boolean;
  editable: boolean;
  focusNow: boolean;
  onFocused: () => void;
  onCommit: (name: string) => void;
}) {
  const ref = useRef<HTMLDivElement>(null);
  const [focused, setFocused] = useState(false);
  // The text is the element's own while it is edited; React never renders it as a child.
  useEffect(() => {
    if (ref.current && document.activeElement !== ref.current) ref.current.textContent = stored;
  }, [stored]);
  useEffect(() => {
    const el = ref.current;
    if (!focusNow || !el) return;
    el.focus();
    const range = document.createRange();
    range.selectNodeContents(el);
    const sel = window.getSelection();
    sel?.removeAllRanges();
    sel?.addRange(range);
    onFocused();
  }, [focusNow, onFocused]);
  return (
    <div
      ref={ref}
      role="textbox"
      aria-label={`Stage ${index + 1} name`}
      contentEditable={editable}
      suppressContentEditableWarning
      data-placeholder={single ? "Add story structure arc nodes" : "Name this stage"}
      title={stored}
      className="qx-stage-name"
      onFocus={() => setFocused(true)}
      onKeyDown={(e) => {
        if (e.key === "Enter") {
          e.preventDefault();
          e.currentTarget.blur();
        } else if (e.key === "Escape") {
          e.currentTarget.textContent = stored;
          e.currentTarget.blur();
        }
      }}
      onBlur={(e) => {
        setFocused(false);
        const t = (e.currentTarget.textContent ?? "").trim();
        if (t && t !== stored) onCommit(t);
        else e.currentTarget.textContent = stored;
      }}
      style={{
        outline: "none",
        textTransform: "uppercase",
        fontWeight: 700,
        fontSize: 11,
        letterSpacing: 0.6,
        lineHeight: 1.25,
        maxHeight: "2.5em",
        overflow: "hidden",
        padding: "0 8px",
        borderRadius: 4,
        color: "rgba(236,228,208,0.95)",
        background: focused ? "rgba(236,228,208,0.14)" : "transparent",
        cursor: editable ? "text" : "default",
      }}
    />
  );
}

export function StructureStageStrip(p: StructureStageStripProps) {
  const h = p.height ?? 56;
  const n = p.totalCells;
  const root = useRef<HTMLDivElement>(null);
  const measured = useBoardGeometry(root, [p.markers.join(","), n, p.labels.length]);
  const [hover, setHover] = useState<number | null>(null);
  const [inside, setInside] = useState(false);
  if (!p.labels.length || n <= 0) return null;
  const pos = (b: number) => {
    const c = Math.max(0, Math.min(b, n));
    return measured(c) ?? p.posOf(c);
  };
  const bounds = stageBoundaries(p.markers, n);
  const single = bounds.length === 2;
  const btnTop = Math.round((h - BTN) / 2);
  const round = (bg: string): CSSProperties => ({
    position: "absolute",
    top: btnTop,
    width: BTN,
    height: BTN,
    marginLeft: -BTN / 2,
    borderRadius: "50%",
    border: "none",
    background: bg,
    color: "#fff",
    fontSize: 15,
    lineHeight: `${BTN}px`,
    padding: 0,
    cursor: "pointer",
    zIndex: 2,
  });
  return (
    <div
      ref={root}
      data-stage-strip=""
      onMouseMove={(e) => {
        if (!p.onAddNodeAt) return;
        const x = e.clientX - e.currentTarget.getBoundingClientRect().left;
        setHover(hoverCandidate(x, n, p.markers, pos));
      }}
      onMouseEnter={() => setInside(true)}
      onMouseLeave={() => {
        setInside(false);
        setHover(null);
      }}
      style={{
        position: "relative",
        height: h,
        minWidth: measured.hostWidth || undefined,
        background: "linear-gradient(180deg, #2a2433 0%, #17141d 100%)",
        borderRadius: 8,
        overflow: "hidden",
      }}
    >
      <style>{`.qx-stage-name:empty::before{content:attr(data-placeholder);opacity:.45}`}</style>
      <div
        style={{
          position: "absolute",
          left: 0,
          right: 0,
          top: 13,
          height: 1,
          background: "rgba(236,228,208,0.30)",
        }}
      />
      <div
        style={{
          position: "absolute",
          left: 0,
          right: 0,
          bottom: 12,
          height: 1,
          background: "rgba(236,228,208,0.16)",
        }}
      />
      {bounds.slice(0, -1).map((b, i) => {
        const left = i === 0 ? 0 : pos(b);
        const last = i === bounds.length - 2;
        const right = pos(bounds[i + 1]);
        const width = last
          ? Math.max(right - left, (measured.hostWidth || 0) - left)
          : right - left;
        return (
          <div
            key={i}
            data-stage={i}
            style={{
              position: "absolute",
              left,
              width: Math.max(width, 40),
              top: 17,
              bottom: 15,
              display: "flex",
              alignItems: "center",
            }}
          >
            <StageName
              index={i}
              stored={p.labels[i] ?? `Stage ${i + 1}`}
              single={single}
              editable={!!p.onRenameStage}
              focusNow={p.renameStage === i}
              onFocused={() => p.onRenameHandled?.()}
              onCommit={(name) => p.onRenameStage?.(i, name)}
            />
          </div>
        );
      })}
      {p.markers.map((m, k) => (
        <div key={`n${k}`}>
          <div
            data-stage-node={k}
            style={{
              position: "absolute",
              left: pos(m) - 1,
              top: 0,
              bottom: 0,
              width: 2,
              background: "#cf4436",
              boxShadow: "0 0 6px rgba(207,68,54,0.7)",
            }}
          />
          {p.onRemoveNode && (
            <button
              type="button"
              title="Remove this node. The cards stay; only the line and its name go."
              onClick={() => p.onRemoveNode!(k)}
              onMouseEnter={(e) => (e.currentTarget.style.opacity = "1")}
              onMouseLeave={(e) => (e.currentTarget.style.opacity = inside ? "0.62" : "0")}
              style={{ ...round("#cf4436"), left: pos(m), opacity: inside ? 0.62 : 0 }}
            >
              −
            </button>
          )}
        </div>
      ))}
      {hover != null && p.onAddNodeAt && (
        <>
          <div
            style={{
              position: "absolute",
              left: pos(hover),
              top: 0,
              bottom: 0,
              width: 1,
              background: "rgba(236,228,208,0.6)",
            }}
          />
          <button
            type="button"
            title="Add a stage node here"
            onClick={() => {
              p.onAddNodeAt!(hover);
              setHover(null);
            }}
            style={{ ...round("rgb(67, 139, 44)"), left: pos(hover) }}
          >
            +
          </button>
        </>
      )}
      {tickPositions(measured.blocks, p.cardCounts).map((x, i) => (
        <div
          key={`t${i}`}
          aria-hidden
          style={{
            position: "absolute",
            left: x,
            bottom: 0,
            width: 1,
            height: 15,
            background: "rgba(214,158,74,0.62)",
          }}
        />
      ))}
    </div>
  );
}
