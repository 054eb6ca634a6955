"use client";
// The bar under every track lane: selects, collapses, renames the track, picks its writing style
// and offers to remove it. It holds no track data; the page performs every action.
import {
  useEffect,
  useRef,
  useState,
  type CSSProperties,
  type DragEvent,
  type ReactNode,
} from "react";
import { STYLE_BLURB, STYLE_LABEL, WRITING_STYLES, type WritingStyle } from "@/writer/format";
import { placePopover } from "@/cards/scene/placePopover";
import { useOutsideClose, stopDown } from "@/cards/scene/useOutsideClose";
import { WritingStyleIcon } from "./WritingStyleIcon";

export const NEW_TRACK_TITLE = "New Track";
const POPOVER_W = 210;
const POPOVER_H = 216;
/** Longer titles leave the style label out of the pill. */
const LABEL_TITLE_MAX = 18;

export interface TrackHeaderViewProps {
  title: string | null;
  isCollapsed: boolean;
  isActive: boolean;
  isOrphan?: boolean;
  isObsidian?: boolean;
  hideRemove?: boolean;
  inScroller?: boolean;
  style?: WritingStyle;
  styleInherited?: boolean;
  onActivate: () => void;
  onToggle: () => void;
  onTitleChange?: (text: string) => void;
  onStyleChange?: (style: WritingStyle | null) => void;
  onRemove?: () => void;
  /** Dragging the bar onto another bar reorders tracks. */
  onHeaderDragStart?: (e: DragEvent) => void;
  onHeaderDrop?: (e: DragEvent) => void;
}

/** What renaming stores: the trimmed text, or "New Track" when blank. */
export const renamedTitle = (text: string) => text.trim() || NEW_TRACK_TITLE;

function barStyle(p: TrackHeaderViewProps): CSSProperties {
  const active = p.isActive;
  const base: CSSProperties = {
    position: "relative",
    display: "flex",
    alignItems: "center",
    marginTop: 12,
    minHeight: 30,
    borderRadius: 10,
    cursor: "pointer",
    userSelect: "none",
    color: active ? "#fff" : p.isObsidian ? "#e2e8f0" : "#334155",
  };
  if (p.isOrphan) {
    const a = active ? 0.38 : 0.16;
    const b2 = active ? 0.24 : 0.08;
    return {
      ...base,
      background: `repeating-linear-gradient(45deg, rgba(107,129,173,${a}) 0 10px, rgba(107,129,173,${b2}) 10px 20px)`,
      color: active ? "#fff" : base.color,
    };
  }
  return {
    ...base,
    background: active
      ? "rgba(44,62,80,0.82)"
      : p.isObsidian
        ? "rgba(148,163,184,0.12)"
        : "rgba(44,62,80,0.07)",
  };
}

const iconButton: CSSProperties = {
  border: "none",
  background: "none",
  color: "inherit",
  cursor: "pointer",
  padding: "2px 4px",
  font: "inherit",
};

export function TrackHeader(p: TrackHeaderViewProps) {
  const [renaming, setRenaming] = useState(false);
  const [draft, setDraft] = useState(p.title ?? "");
  const [hover, setHover] = useState(false);
  const [popover, setPopover] = useState<DOMRect | null>(null);
  const pill = useRef<HTMLButtonElement>(null);
  const pop = useRef<HTMLDivElement>(null);
  useEffect(() => setDraft(p.title ?? ""), [p.title]);
  useOutsideClose(!!popover, [pop, pill], () => setPopover(null));
  useEffect(() => {
    if (!popover) return;
    const close = () => setPopover(null);
    window.addEventListener("resize", close);
    return () => window.removeEventListener("resize", close);
  }, [popover]);

  const shown = p.title?.trim() ? p.title : NEW_TRACK_TITLE;
  const finish = () => {
    setRenaming(false);
    p.onTitleChange?.(renamedTitle(draft));
  };
  const showPill = !p.isOrphan && !!p.onStyleChange && !!p.style;
  const label = p.style ? STYLE_LABEL[p.style] : "";
  const pillTip = p.style
    ? `Track writing style: ${label}${p.styleInherited ? " (from the project)" : ""}. ${STYLE_BLURB[p.style]}`
    : "";
  const choose = (s: WritingStyle | null) => {
    setPopover(null);
    p.onStyleChange?.(s);
  };
  const place = popover ? placePopover(popover, POPOVER_W, POPOVER_H) : null;
  const dark = p.isObsidian;

  return (
    <div
      role="group"
      aria-label={`Track ${shown}`}
      data-track-header=""
      data-active={p.isActive ? "" : undefined}
      title="Click to select and collapse/expand · double-click title to rename"
      style={barStyle(p)}
      draggable={!!p.onHeaderDragStart && !renaming}
      onDragStart={p.onHeaderDragStart}
      onDragOver={p.onHeaderDrop ? (e) => e.preventDefault() : undefined}
      onDrop={p.onHeaderDrop}
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => setHover(false)}
      onClick={() => {
        p.onActivate();
        p.onToggle();
      }}
    >
      {hover && !renaming && (
        <span
          aria-hidden
          data-header-hint=""
          style={{
            position: p.inScroller ? "sticky" : "absolute",
            left: p.inScroller ? "calc(var(--board-vw, 100%) / 2 - 30px)" : "50%",
            transform: p.inScroller ? undefined : "translateX(-50%)",
            width: p.inScroller ? 60 : undefined,
            textAlign: "center",
            fontSize: 11,
            fontWeight: 600,
            opacity: 0.55,
            pointerEvents: "none",
            order: 2,
          }}
        >
          {p.isCollapsed ? "Expand" : "Collapse"}
        </span>
      )}
      <div
        style={{
          position: "sticky",
          left: 0,
          display: "flex",
          alignItems: "center",
          gap: 6,
          padding: "4px 8px",
          order: 1,
        }}
      >
        <button
          type="button"
          title={p.isCollapsed ? "Expand track" : "Collapse track"}
          aria-label={p.isCollapsed ? "Expand track" : "Collapse track"}
          aria-expanded={!p.isCollapsed}
          style={iconButton}
          onClick={(e) => {
            e.stopPropagation();
            p.onActivate();
            p.onToggle();
          }}
        >
          {p.isCollapsed ? "▸" : "▾"}
        </button>
        {renaming ? (
          <input
            aria-label="Track title"
            autoFocus
            value={draft}
            onFocus={(e) => e.currentTarget.select()}
            onClick={(e) => e.stopPropagation()}
            onMouseDown={stopDown}
            onChange={(e) => setDraft(e.target.value)}
            onBlur={finish}
            onKeyDown={(e) => {
              if (e.key === "Enter" || e.key === "Escape") {
                e.preventDefault();
                finish();
              }
            }}
            style={{ font: "inherit", fontSize: 12, padding: "2px 6px", borderRadius: 6 }}
          />
        ) : (
          <span
            data-track-title=""
            title={p.isOrphan ? "Orphan Scenes" : "Double-click to rename"}
            onClick={(e) => {
              e.stopPropagation();
              if (!p.isActive) p.onActivate();
            }}
            onDoubleClick={(e) => {
              e.stopPropagation();
              if (!p.isOrphan && p.onTitleChange) {
                setDraft(p.title ?? "");
                setRenaming(true);
              }
            }}
            style={{
              fontSize: 12,
              fontWeight: 700,
              letterSpacing: 0.5,
              textTransform: "uppercase",
            }}
          >
            {shown}
          </span>
        )}
        {showPill && (
          <button
            ref={pill}
            type="button"
            data-style-pill=""
            title={pillTip}
            aria-label={pillTip}
            aria-haspopup="dialog"
            onClick={(e) => {
              e.stopPropagation();
              const r = e.currentTarget.getBoundingClientRect();
              setPopover((cur) => (cur ? null : r));
            }}
            style={{
              ...iconButton,
              display: "inline-flex",
              alignItems: "center",
              gap: 4,
              fontSize: 11,
              borderRadius: 999,
              padding: "1px 8px",
              border: "1px solid currentColor",
              opacity: p.styleInherited ? 0.5 : 0.9,
            }}
          >
            <WritingStyleIcon style={p.style!} />
            {(p.title ?? "").length <= LABEL_TITLE_MAX && <span>{label}</span>}
          </button>
        )}
        {!p.hideRemove && p.onRemove && (
          <button
            type="button"
            title="Remove track"
            aria-label="Remove track"
            style={{ ...iconButton, opacity: hover ? 0.8 : 0 }}
            onClick={(e) => {
              e.stopPropagation();
              p.onRemove?.();
            }}
          >
            ✕
          </button>
        )}
      </div>
      {popover && place && (
        <div
          ref={pop}
          role="dialog"
          aria-label="Track writing style"
          onClick={(e) => e.stopPropagation()}
          style={{
            position: "fixed",
            top: place.top,
            left: place.left,
            width: POPOVER_W,
            maxHeight: `calc(100vh - 44px)`,
            overflowY: "auto",
            zIndex: 9500,
            background: dark ? "#1e293b" : "#fff",
            color: dark ? "#e2e8f0" : "#1e293b",
            borderRadius: 10,
            boxShadow: "0 10px 30px rgba(0,0,0,0.25)",
            padding: 6,
            cursor: "default",
          }}
        >
          <div style={{ fontSize: 11, fontWeight: 700, padding: "4px 6px", opacity: 0.7 }}>
            Track writing style
          </div>
          {WRITING_STYLES.map((s) => (
            <StyleRow
              key={s}
              checked={!p.styleInherited && p.style === s}
              label={STYLE_LABEL[s]}
              line={STYLE_BLURB[s]}
              icon={<WritingStyleIcon style={s} />}
              onChoose={() => choose(s)}
            />
          ))}
          <StyleRow
            checked={!!p.styleInherited}
            label="Follow the project style"
            line="Changes with the project whenever the project changes."
            onChoose={() => choose(null)}
          />
        </div>
      )}
    </div>
  );
}

function StyleRow(p: {
  checked: boolean;
  label: string;
  line: string;
  icon?: ReactNode;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      role="menuitemradio"
      aria-checked={p.checked}
      onClick={p.onChoose}
      style={{
        display: "grid",
        gridTemplateColumns: "14px 16px 1fr",
        gap: 6,
        alignItems: "start",
        width: "100%",
        textAlign: "left",
        border: "none",
        background: "none",
        color: "inherit",
        cursor: "pointer",
        padding: "5px 6px",
        borderRadius: 6,
        font: "inherit",
      }}
    >
      <span aria-hidden style={{ fontSize: 12 }}>
        {p.checked ? "✓" : ""}
      </span>
      <span>{p.icon}</span>
      <span>
        <span style={{ display: "block", fontSize: 12, fontWeight: 600 }}>{p.label}</span>
        <span style={{ display: "block", fontSize: 11, opacity: 0.65 }}>{p.line}</span>
      </span>
    </button>
  );
}
