"use client";
// "Story Timeline": date zones and the scenes in each, ordered by when they happen in the story.
// The panel edits only the zones and which zone each scene belongs to, never the dates.
import { useState, type CSSProperties } from "react";
import { ClockIcon } from "../icons";
import {
  addZone,
  assignZone,
  collectTimeline,
  formatLongDate,
  nextZoneColor,
  orderZones,
  removeZone,
  renameZone,
  sortItems,
  timeCraftRange,
  type StoryDateZone,
  type TimelineItem,
} from "./timelineModel";

export interface StoryTimelinePanelProps {
  open: boolean;
  onClose: () => void;
  zones: readonly StoryDateZone[];
  onZonesChange: (zones: StoryDateZone[]) => void;
  slotDates: readonly (string | null)[];
  onSlotDatesChange: (slotDates: (string | null)[]) => void;
  slotTitles: readonly (string | null)[];
  slotNotes: readonly (string | null)[];
  slotIds: readonly (number | null)[];
  slotDateValues: readonly (string | null)[];
  stackDateValues: readonly (readonly (string | null)[] | null)[];
  stackSlotIds: readonly (readonly (number | null)[] | null)[];
  stackTitles: readonly (readonly (string | null)[] | null)[];
  /** Each slot's number as the board shows it (the board position when missing). */
  sceneNumbers?: readonly string[];
}

const TIME_CRAFT_ID = -8;
const pad2 = (n: number) => String(n).padStart(2, "0");
const small: CSSProperties = {
  border: "none",
  background: "none",
  cursor: "pointer",
  color: "inherit",
  fontSize: 12,
  padding: "2px 6px",
};

export function StoryTimelinePanel(p: StoryTimelinePanelProps) {
  const [tab, setTab] = useState<"timeline" | "zones">("timeline");
  const [newestFirst, setNewestFirst] = useState(false);
  const [adding, setAdding] = useState(false);
  const [addText, setAddText] = useState("");
  const [editing, setEditing] = useState<{ id: string; text: string } | null>(null);
  const [menuSlot, setMenuSlot] = useState<number | null>(null);
  const [unassignedOpen, setUnassignedOpen] = useState(false);
  if (!p.open) return null;

  const { byZone, unassigned } = collectTimeline(p.zones, p);
  const num = (slot: number) => p.sceneNumbers?.[slot] ?? pad2(slot + 1);
  const ordered = orderZones(p.zones, byZone, newestFirst);
  const commitAdd = () => {
    if (addText.trim()) p.onZonesChange(addZone(p.zones, addText));
    setAddText("");
    setAdding(false);
  };
  const commitRename = () => {
    if (editing) p.onZonesChange(renameZone(p.zones, editing.id, editing.text));
    setEditing(null);
  };

  const item = (it: TimelineItem, color: string, k: number) => {
    const date = it.dateVal ? formatLongDate(it.dateVal) : null;
    if (it.stackIdx != null)
      return (
        <div
          key={k}
          data-timeline-item={`${it.slotIdx}.${it.stackIdx}`}
          style={{
            display: "flex",
            gap: 8,
            padding: "3px 8px 3px 26px",
            fontSize: 12,
            opacity: 0.8,
          }}
        >
          <span
            style={{
              width: 6,
              height: 6,
              borderRadius: 6,
              marginTop: 5,
              background: color,
              opacity: 0.5,
            }}
          />
          <span>
            <b>
              #{num(it.slotIdx)}.{it.stackIdx + 1}
            </b>{" "}
            {p.stackTitles[it.slotIdx]?.[it.stackIdx] ||
              `Scene ${it.slotIdx + 1}.${it.stackIdx + 1}`}
            {date && <div style={{ opacity: 0.75 }}>{date}</div>}
          </span>
        </div>
      );
    const line =
      date ??
      (p.slotIds[it.slotIdx] === TIME_CRAFT_ID ? timeCraftRange(p.slotNotes[it.slotIdx]) : null);
    return (
      <div key={k} style={{ position: "relative" }}>
        <button
          type="button"
          data-timeline-item={it.slotIdx}
          onClick={() => setMenuSlot(menuSlot === it.slotIdx ? null : it.slotIdx)}
          style={{
            ...small,
            display: "flex",
            gap: 8,
            width: "100%",
            textAlign: "left",
            padding: "4px 8px",
          }}
        >
          <span
            style={{
              width: 8,
              height: 8,
              borderRadius: 8,
              marginTop: 5,
              flex: "none",
              background: color,
            }}
          />
          <span>
            <b>#{num(it.slotIdx)}</b> {p.slotTitles[it.slotIdx] || `Scene ${it.slotIdx + 1}`}
            {line && <div style={{ opacity: 0.75 }}>{line}</div>}
          </span>
        </button>
        {menuSlot === it.slotIdx && (
          <div
            role="menu"
            aria-label="Assign to zone"
            style={{
              margin: "2px 8px 6px 24px",
              border: "1px solid rgba(100,116,139,0.3)",
              borderRadius: 8,
              padding: 4,
            }}
          >
            <div style={{ fontSize: 11, opacity: 0.7, padding: "2px 6px" }}>Assign to zone</div>
            {ordered.map((z) => (
              <button
                key={z.id}
                type="button"
                role="menuitem"
                onClick={() => {
                  p.onSlotDatesChange(assignZone(p.slotDates, it.slotIdx, z.id));
                  setMenuSlot(null);
                }}
                style={{ ...small, display: "flex", gap: 6, alignItems: "center", width: "100%" }}
              >
                <span style={{ width: 8, height: 8, borderRadius: 8, background: z.color }} />
                {z.name}
              </button>
            ))}
            <button
              type="button"
              role="menuitem"
              onClick={() => {
                p.onSlotDatesChange(assignZone(p.slotDates, it.slotIdx, null));
                setMenuSlot(null);
              }}
              style={{ ...small, width: "100%", textAlign: "left" }}
            >
              Unassign
            </button>
          </div>
        )}
      </div>
    );
  };

  const slotCount = (items: readonly TimelineItem[]) =>
    items.filter((x) => x.stackIdx == null).length;

  return (
    <aside
      data-tour="timeline-panel"
      data-timeline-panel=""
      aria-label="Story Timeline"
      style={{
        width: 310,
        flex: "none",
        borderRight: "1px solid rgba(100,116,139,0.2)",
        display: "flex",
        flexDirection: "column",
        maxHeight: "100vh",
        position: "sticky",
        top: 28,
        overflowY: "auto",
        fontSize: 13,
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 6, padding: "10px 10px 6px" }}>
        <ClockIcon size={16} />
        <b style={{ flex: 1 }}>
          Story Timeline
          {p.zones.length ? (
            <span style={{ opacity: 0.6, fontWeight: 400 }}> {p.zones.length}</span>
          ) : null}
        </b>
        <button
          type="button"
          title={newestFirst ? "Oldest first" : "Newest first"}
          onClick={() => setNewestFirst(!newestFirst)}
          style={{ ...small, fontSize: 11 }}
        >
          {newestFirst ? "↓ NEW" : "↑ OLD"}
        </button>
        <button type="button" title="Close" onClick={p.onClose} style={small}>
          ×
        </button>
      </div>
      <div role="tablist" style={{ display: "flex", gap: 4, padding: "0 10px 6px" }}>
        {(["timeline", "zones"] as const).map((t) => (
          <button
            key={t}
            type="button"
            role="tab"
            aria-selected={tab === t}
            onClick={() => setTab(t)}
            style={{
              ...small,
              fontWeight: tab === t ? 700 : 400,
              borderBottom: tab === t ? "2px solid #6366f1" : "2px solid transparent",
            }}
          >
            {t[0].toUpperCase() + t.slice(1)}
          </button>
        ))}
      </div>
      {tab === "zones" ? (
        <div style={{ padding: "0 10px 10px" }}>
          {ordered.map((z) => (
            <div
              key={z.id}
              data-zone-row={z.id}
              style={{ display: "flex", alignItems: "center", gap: 6, padding: "3px 0" }}
            >
              <button
                type="button"
                title="Change colour"
                onClick={() =>
                  p.onZonesChange(
                    p.zones.map((x) =>
                      x.id === z.id ? { ...x, color: nextZoneColor(x.color) } : x,
                    ),
                  )
                }
                style={{
                  width: 14,
                  height: 14,
                  borderRadius: 14,
                  border: "none",
                  background: z.color,
                  cursor: "pointer",
                  padding: 0,
                }}
              />
              {editing?.id === z.id ? (
                <input
                  autoFocus
                  value={editing.text}
                  onChange={(e) => setEditing({ id: z.id, text: e.target.value })}
                  onBlur={commitRename}
                  onKeyDown={(e) => {
                    if (e.key === "Enter") commitRename();
                    if (e.key === "Escape") setEditing(null);
                  }}
                  style={{ flex: 1, fontSize: 12 }}
                />
              ) : (
                <span
                  onClick={() => setEditing({ id: z.id, text: z.name })}
                  style={{ flex: 1, cursor: "text" }}
                >
                  {z.name}
                </span>
              )}
              <button
                type="button"
                title="Remove zone"
                onClick={() => {
                  const r = removeZone(p.zones, p.slotDates, z.id);
                  p.onZonesChange(r.zones);
                  p.onSlotDatesChange(r.slotDates);
                }}
                style={small}
              >
                ×
              </button>
            </div>
          ))}
          {adding ? (
            <div style={{ display: "flex", gap: 4, marginTop: 6 }}>
              <input
                autoFocus
                value={addText}
                placeholder="e.g. The Trial, Five Years Later"
                onChange={(e) => setAddText(e.target.value)}
                onKeyDown={(e) => {
                  if (e.key === "Enter") commitAdd();
                  if (e.key === "Escape") {
                    setAdding(false);
                    setAddText("");
                  }
                }}
                style={{ flex: 1, fontSize: 12 }}
              />
              <button type="button" onClick={commitAdd} style={small}>
                +
              </button>
            </div>
          ) : (
            <>
              {!p.zones.length && (
                <div style={{ opacity: 0.7, margin: "6px 0" }}>
                  No date zones yet. Add one to start mapping your timeline.
                </div>
              )}
              <button
                type="button"
                onClick={() => setAdding(true)}
                style={{ ...small, marginTop: 6 }}
              >
                + Add date zone
              </button>
            </>
          )}
        </div>
      ) : !p.zones.length ? (
        <div style={{ padding: 10, opacity: 0.7 }}>
          No zones yet. Switch to the Zones tab to add date zones, then assign beats here.
        </div>
      ) : (
        <div style={{ paddingBottom: 10 }}>
          {ordered.map((z) => {
            const items = sortItems(byZone.get(z.id) ?? [], newestFirst);
            return (
              <section key={z.id} data-zone={z.id}>
                <div
                  style={{
                    display: "flex",
                    justifyContent: "space-between",
                    padding: "4px 10px",
                    background: `${z.color}22`,
                    borderLeft: `3px solid ${z.color}`,
                    fontWeight: 600,
                  }}
                >
                  <span>{z.name}</span>
                  <span style={{ opacity: 0.7 }}>{slotCount(items)}</span>
                </div>
                {items.length ? (
                  items.map((it, k) => item(it, z.color, k))
                ) : (
                  <div style={{ padding: "4px 10px", opacity: 0.6, fontSize: 12 }}>
                    No beats assigned
                  </div>
                )}
              </section>
            );
          })}
          {unassigned.some((x) => x.stackIdx == null) && (
            <section data-zone="unassigned">
              <button
                type="button"
                onClick={() => setUnassignedOpen(!unassignedOpen)}
                style={{
                  ...small,
                  display: "flex",
                  justifyContent: "space-between",
                  width: "100%",
                  padding: "4px 10px",
                  fontWeight: 600,
                  color: "#64748b",
                }}
              >
                <span>Unassigned</span>
                <span>
                  {slotCount(unassigned)} {unassignedOpen ? "▲" : "▼"}
                </span>
              </button>
              {unassignedOpen &&
                sortItems(unassigned, newestFirst).map((it, k) => item(it, "#64748b", k))}
            </section>
          )}
        </div>
      )}
    </aside>
  );
}
