// The location panel: the list with filter ticks and counts, and one location's profile.
import { useEffect, useState } from "react";
import type { ReactNode } from "react";
import type { StickyNote } from "@/planner/model/boardTypes";
import type { OrphanSceneSpec } from "@/planner/model/slotOps";
import type { LocationProfile } from "@/story/model/records";
import {
  AddNameField,
  PanelFrame,
  panelWidthOf,
  type EngineState,
} from "@/story/entries/panelFrame";
import { useUndoSnackbar } from "@/story/entries/useUndoSnackbar";
import type { TaggedNotesSlot } from "@/story/characters/characterEngineProps";
import type { BoardTitles } from "@/story/entries/LinkScene";
import { LocationProfileView } from "./LocationProfile";

export const EMPTY_LOCATION: LocationProfile = { notes: "", photo: null, entries: [] };

export interface LocationEngineProps extends BoardTitles {
  state: EngineState;
  onStateChange: (s: EngineState) => void;
  panelWidth?: number;
  allLocations: string[];
  locationProfiles: Record<string, LocationProfile>;
  onProfileChange?: (name: string, profile: LocationProfile) => void;
  slotLocations: (string | null)[];
  onNavigateToSlot?: (slot: number) => void;
  activeFilter: string | null;
  onToggleFilter?: (name: string) => void;
  onAddLocation?: (name: string) => void;
  onDeleteLocation?: (name: string) => void;
  onRename?: (oldName: string, newName: string) => void;
  onAddOrphanScene?: (spec: OrphanSceneSpec) => number | null | undefined;
  focusLoc?: string | null;
  onFocusLocConsumed?: () => void;
  stickyNotes?: StickyNote[];
  onViewNotesForLocation?: (name: string) => void;
  onAddTaggedNote?: (name: string) => void;
  onOpenNote?: (note: StickyNote) => void;
  renderNotesStrip?: (slot: TaggedNotesSlot) => ReactNode;
}

export const profileOf = (p: LocationEngineProps, name: string): LocationProfile =>
  (Object.prototype.hasOwnProperty.call(p.locationProfiles, name) && p.locationProfiles[name]) ||
  EMPTY_LOCATION;

export default function LocationEngine(p: LocationEngineProps) {
  const [selected, setSelected] = useState<string | null>(null);
  const { deleteWithUndo, snackbar } = useUndoSnackbar();
  const { state, focusLoc, onFocusLocConsumed } = p;
  useEffect(() => {
    if (state === "closed") setSelected(null);
  }, [state]);
  useEffect(() => {
    if (!focusLoc) return;
    setSelected(focusLoc);
    onFocusLocConsumed?.();
  }, [focusLoc, onFocusLocConsumed]);
  if (p.state === "closed") return <>{snackbar}</>;
  const full = p.state === "full";
  const uses = (name: string) => p.slotLocations.filter((l) => l === name).length;
  const click = (name: string) => {
    if (full) setSelected(selected === name ? null : name);
    else {
      setSelected(name);
      p.onStateChange("full");
    }
  };
  const shown = full && selected && p.allLocations.includes(selected) ? selected : null;

  return (
    <PanelFrame
      title="Location Engine"
      icon="/icons/locations.png"
      closeTitle="Close Location Engine"
      tour="le-panel"
      width={panelWidthOf(p.state, p.panelWidth)}
      onClose={() => p.onStateChange("closed")}
    >
      <div className="qx-loc-list" style={{ padding: "0 8px" }}>
        <div style={{ display: "flex", alignItems: "center", marginBottom: 6 }}>
          <strong style={{ flex: 1 }}>Locations</strong>
          {p.activeFilter && (
            <button type="button" onClick={() => p.onToggleFilter?.(p.activeFilter!)} style={SMALL}>
              Clear filter
            </button>
          )}
        </div>
        {p.allLocations.map((name) => {
          const prof = profileOf(p, name);
          const n = uses(name);
          const on = p.activeFilter === name;
          return (
            <div
              key={name}
              className="qx-loc-row"
              data-location={name}
              onClick={() => click(name)}
              style={{ ...ROW, background: shown === name ? "rgba(255,255,255,0.08)" : undefined }}
            >
              <input
                type="checkbox"
                checked={on}
                title={on ? "Remove filter" : "Filter by location"}
                onClick={(e) => e.stopPropagation()}
                onChange={() => p.onToggleFilter?.(name)}
              />
              <span aria-hidden>📍</span>
              <span style={{ flex: 1 }}>{name}</span>
              {prof.photo && <span title="Photo">▣</span>}
              {prof.entries.length > 0 && <span style={COUNT}>{prof.entries.length}</span>}
              {n > 0 && <span style={COUNT}>{n}</span>}
              {full && <span aria-hidden>›</span>}
            </div>
          );
        })}
        {p.allLocations.length === 0 && (
          <p style={{ opacity: 0.6 }}>
            Add a location to any scene card to get started, or use the button below.
          </p>
        )}
        <AddNameField
          label="+ Add Location"
          placeholder="Location name…"
          existing={p.allLocations}
          onAdd={p.onAddLocation}
        />
      </div>
      {shown && (
        <LocationProfileView
          {...p}
          key={shown}
          name={shown}
          deleteWithUndo={deleteWithUndo}
          onSelect={setSelected}
        />
      )}
      {snackbar}
    </PanelFrame>
  );
}

const ROW = {
  display: "flex",
  alignItems: "center",
  gap: 6,
  padding: "4px 4px",
  borderRadius: 6,
  cursor: "pointer",
} as const;
const SMALL = {
  background: "none",
  border: "1px solid rgba(255,255,255,0.2)",
  color: "inherit",
  borderRadius: 4,
  fontSize: 11,
  cursor: "pointer",
} as const;
const COUNT = { fontSize: 11, opacity: 0.7 } as const;
