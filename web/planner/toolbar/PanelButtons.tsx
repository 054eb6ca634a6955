"use client";
// The panel icons: the bar of four groups in full mode, the inline icons and the "More panels"
// pop-over of compact mode.
import type { CSSProperties } from "react";
import type { PanelId, PanelShown } from "./panelIcons";
import { PopoverLayer, headStyle } from "./PopoverLayer";

function Badge(p: { shown: PanelShown }) {
  const s = p.shown;
  if (s.badge == null && !s.dot) return null;
  const base: CSSProperties = {
    position: "absolute",
    top: 2,
    right: 2,
    background: "#ef4444",
    color: "#fff",
    borderRadius: 999,
    fontSize: 9,
    fontWeight: 700,
    lineHeight: "14px",
    minWidth: s.badge == null ? 8 : 14,
    height: s.badge == null ? 8 : 14,
    padding: s.badge == null ? 0 : "0 3px",
    animation: s.pulse ? "qx-pulse 1.2s ease-in-out infinite" : undefined,
  };
  return (
    <span data-badge="" style={base}>
      {s.badge ?? ""}
    </span>
  );
}

export function PanelIcon(p: { shown: PanelShown; onClick: () => void; size?: number }) {
  const s = p.shown;
  const size = p.size ?? 48;
  return (
    <button
      type="button"
      data-tour={s.def.tour}
      data-panel={s.def.id}
      title={s.title}
      aria-pressed={s.active}
      aria-disabled={s.inert || undefined}
      onClick={s.inert ? undefined : p.onClick}
      style={{
        position: "relative",
        width: size,
        height: size,
        flex: "0 0 auto",
        border: "none",
        borderRadius: 10,
        background: s.active ? "rgba(79,70,229,0.16)" : "transparent",
        cursor: s.inert ? "default" : "pointer",
        opacity: s.inert ? 0.35 : 1,
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <img
        className="toolbar-panel-icon"
        src={s.def.icon}
        alt=""
        draggable={false}
        width={size - 20}
        height={size - 20}
        style={{ filter: "var(--qx-icon-filter, none)" }}
      />
      <Badge shown={s} />
    </button>
  );
}

export function PanelIconBar(p: { shown: PanelShown[]; onClick: (id: PanelId) => void }) {
  const groups = [1, 2, 3, 4].map((g) => p.shown.filter((s) => s.def.group === g));
  return (
    <div data-tour="panel-icons" style={{ display: "flex", alignItems: "center" }}>
      {groups.map((g, i) => (
        <div key={i} style={{ display: "flex", alignItems: "center" }}>
          {i > 0 && (
            <span
              aria-hidden
              style={{ width: 1, height: 28, margin: "0 2px", background: "rgba(100,116,139,0.3)" }}
            />
          )}
          {g.map((s) => (
            <PanelIcon key={s.def.id} shown={s} onClick={() => p.onClick(s.def.id)} />
          ))}
        </div>
      ))}
    </div>
  );
}

const GRIDS: { title: string; items: (PanelId | "techniques" | "psychology")[] }[] = [
  {
    title: "Story Architecture",
    items: ["char", "cmm", "arcs", "location", "sq", "pp", "kn", "timeline"],
  },
  { title: "Story Craft", items: ["techniques", "psychology", "templates"] },
  { title: "Tools & Analysis", items: ["wordcount", "sprint", "filter", "dash"] },
];

export const LIBRARY_LINKS = {
  techniques: {
    label: "Writing Techniques",
    path: "/talewright/development",
    icon: "/icons/templates.png",
  },
  psychology: { label: "Psychology & Emotion", path: "/sea/surface", icon: "/icons/cmm.png" },
} as const;

export function MorePanelsPopover(p: {
  shown: PanelShown[];
  onClick: (id: PanelId) => void;
  onLibrary: (path: string) => void;
  onClose: () => void;
}) {
  const byId = new Map(p.shown.map((s) => [s.def.id, s]));
  return (
    <PopoverLayer onClose={p.onClose} box={{ top: 68, right: 16, width: 308 }} label="More panels">
      {GRIDS.map((g) => (
        <div key={g.title} style={{ marginBottom: 10 }}>
          <div style={headStyle}>{g.title}</div>
          <div
            style={{ display: "grid", gridTemplateColumns: "repeat(4, 1fr)", gap: 6, marginTop: 6 }}
          >
            {g.items.map((id) => {
              if (id === "techniques" || id === "psychology") {
                const l = LIBRARY_LINKS[id];
                return (
                  <Tile
                    key={id}
                    icon={l.icon}
                    label={l.label}
                    onClick={() => {
                      p.onClose();
                      p.onLibrary(l.path);
                    }}
                  />
                );
              }
              const s = byId.get(id)!;
              return (
                <Tile
                  key={id}
                  icon={s.def.icon}
                  label={s.def.label}
                  shown={s}
                  onClick={() => {
                    if (s.inert) return;
                    p.onClose();
                    p.onClick(id);
                  }}
                />
              );
            })}
          </div>
        </div>
      ))}
    </PopoverLayer>
  );
}

function Tile(p: { icon: string; label: string; shown?: PanelShown; onClick: () => void }) {
  return (
    <button
      type="button"
      data-tile={p.label}
      title={p.shown?.title ?? p.label}
      onClick={p.onClick}
      style={{
        position: "relative",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        gap: 4,
        padding: "6px 2px",
        border: "none",
        borderRadius: 8,
        background: p.shown?.active ? "rgba(79,70,229,0.16)" : "rgba(100,116,139,0.08)",
        opacity: p.shown?.inert ? 0.35 : 1,
        cursor: "pointer",
        fontSize: 10,
        color: "inherit",
      }}
    >
      <img src={p.icon} alt="" draggable={false} width={24} height={24} />
      {p.label}
      {p.shown && <Badge shown={p.shown} />}
    </button>
  );
}
