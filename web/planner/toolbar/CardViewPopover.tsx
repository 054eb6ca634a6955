"use client";
// The card view: the board's card height and spread, the saved custom views, and the height or
// hiding of each track.
import { useState } from "react";
import type { CardHeight } from "@/planner/model/boardTypes";
import { LEAD_IN_NAME, ORPHAN_TRACK } from "@/planner/model/boardState";
import { reorderTracks } from "@/planner/model/tracks";
import type { SavedViewOps } from "@/planner/screen/savedViewOps";
import type { PageModel, Spread } from "@/planner/screen/screenState";
import { CardMiniature } from "./CardMiniature";
import { SavedViewRows } from "./SavedViewRows";
import {
  chooseCell,
  hideAllTracks,
  hideOne,
  isSoloed,
  resetTracks,
  setAllHeights,
  setOneHeight,
  showAllTracks,
  solo,
} from "./cardViewOps";
import {
  HEIGHT_LABEL,
  SPREAD_LABEL,
  markedCell,
  plural,
  shownTracks,
  trackKey,
} from "./toolbarRules";
import { headStyle, linkButton, PopoverLayer, smallButton } from "./PopoverLayer";

const HEIGHTS: CardHeight[] = ["full", "mini", "compact"];
const SPREADS: Spread[] = ["stacked", "fanned"];

export interface CardViewPopoverProps {
  model: PageModel;
  update: (f: (m: PageModel) => PageModel) => void;
  views: SavedViewOps;
  box: { top: number; left: number; width: number };
  onClose: () => void;
}

export function CardViewPopover(p: CardViewPopoverProps) {
  const planner = p.model.planner;
  const [armed, setArmed] = useState<string | null>(null);
  if (!planner) return null;
  const marked = markedCell(p.model);
  const tracks = shownTracks(planner);
  const hidden = new Set(planner.view.collapsedChapters);
  const change = (f: (m: PageModel) => PageModel) => p.update(f);
  const cellStyle = (on: boolean) => ({
    ...smallButton,
    padding: 8,
    minWidth: 64,
    display: "flex",
    justifyContent: "center",
    background: on ? "rgba(79,70,229,0.16)" : undefined,
    borderColor: on ? "#4f46e5" : undefined,
  });
  return (
    <PopoverLayer
      dim
      onClose={() => {
        setArmed(null);
        p.onClose();
      }}
      box={p.box}
      label="Card view"
    >
      <div style={{ display: "flex", gap: 24, flexWrap: "wrap" }}>
        <section style={{ flex: "0 0 auto" }}>
          <div style={{ fontWeight: 700 }}>All Tracks</div>
          <div style={{ fontSize: 11, opacity: 0.6, marginBottom: 8 }}>
            Set the global appearance of your tracks.
          </div>
          <table style={{ borderSpacing: 6 }}>
            <thead>
              <tr>
                <th />
                {HEIGHTS.map((h) => (
                  <th key={h} style={{ fontSize: 11, fontWeight: 600 }}>
                    {HEIGHT_LABEL[h]}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {SPREADS.map((sp) => (
                <tr key={sp}>
                  <th style={{ fontSize: 11, fontWeight: 600, textAlign: "right" }}>
                    {SPREAD_LABEL[sp]}
                  </th>
                  {HEIGHTS.map((h) => {
                    const on = marked?.height === h && marked.spread === sp;
                    return (
                      <td key={h}>
                        <button
                          type="button"
                          title={`${HEIGHT_LABEL[h]} · ${SPREAD_LABEL[sp]}`}
                          aria-pressed={on}
                          data-card-cell={`${h}-${sp}`}
                          onClick={() => {
                            change((m) => chooseCell(m, h, sp));
                            p.onClose();
                          }}
                          style={cellStyle(on)}
                        >
                          <CardMiniature height={h} spread={sp} scale={1} />
                        </button>
                      </td>
                    );
                  })}
                </tr>
              ))}
            </tbody>
          </table>
          <SavedViewRows
            model={p.model}
            views={p.views}
            armed={armed}
            setArmed={setArmed}
            onApplied={p.onClose}
          />
        </section>
        {tracks.length >= 2 && (
          <section style={{ flex: 1, minWidth: 360 }}>
            <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
              <span style={{ fontWeight: 700, flex: 1 }}>Per Track</span>
              <button
                type="button"
                style={linkButton}
                title="Show all tracks"
                onClick={() => change(showAllTracks)}
              >
                Show all
              </button>
              <button
                type="button"
                style={linkButton}
                title="Hide all tracks"
                onClick={() => change(hideAllTracks)}
              >
                Hide all
              </button>
              <button
                type="button"
                style={linkButton}
                title="Clear per-track overrides — follow the master card view"
                onClick={() => change(resetTracks)}
              >
                Reset
              </button>
            </div>
            <div style={{ fontSize: 11, opacity: 0.6, margin: "2px 0 8px" }}>
              Set each track’s height or hide it · drag to reorder · click a column heading to set
              all.
            </div>
            <PerTrackTable model={p.model} change={change} hidden={hidden} tracks={tracks} />
          </section>
        )}
      </div>
    </PopoverLayer>
  );
}

function PerTrackTable(p: {
  model: PageModel;
  change: (f: (m: PageModel) => PageModel) => void;
  hidden: Set<number>;
  tracks: ReturnType<typeof shownTracks>;
}) {
  const [dragged, setDragged] = useState<string | null>(null);
  const planner = p.model.planner!;
  const heights = planner.board.trackHeights as Record<string, CardHeight | undefined>;
  return (
    <table style={{ width: "100%", borderSpacing: "4px 2px", fontSize: 12 }}>
      <thead>
        <tr>
          <th />
          <th />
          <th />
          {HEIGHTS.map((h) => (
            <th key={h}>
              <button
                type="button"
                style={linkButton}
                title={`Set all tracks to ${HEIGHT_LABEL[h]}`}
                onClick={() => p.change((m) => setAllHeights(m, h))}
              >
                {HEIGHT_LABEL[h]}
              </button>
            </th>
          ))}
          <th>
            <button
              type="button"
              style={linkButton}
              title="Hide all tracks"
              onClick={() => p.change(hideAllTracks)}
            >
              Hide
            </button>
          </th>
        </tr>
      </thead>
      <tbody>
        {p.tracks.map((g) => {
          const key = trackKey(g);
          const name = g.title ?? LEAD_IN_NAME;
          const movable = g.title != null && g.title !== ORPHAN_TRACK;
          const isHidden = p.hidden.has(key);
          const height = heights[String(key)] ?? p.model.screen.cardHeight;
          const cards = g.slotIndices.filter((i) => planner.board.slots[i]).length;
          const soloed = isSoloed(p.model, key);
          return (
            <tr
              key={key}
              data-track-view={name}
              onDragOver={(e) => dragged && movable && e.preventDefault()}
              onDrop={(e) => {
                e.preventDefault();
                if (dragged && movable && dragged !== g.title)
                  p.change((m) =>
                    m.planner ? { ...m, planner: reorderTracks(m.planner, dragged, g.title!) } : m,
                  );
                setDragged(null);
              }}
            >
              <td
                draggable={movable}
                onDragStart={(e) => {
                  e.dataTransfer.setData("text/plain", name);
                  setDragged(g.title);
                }}
                onDragEnd={() => setDragged(null)}
                style={{ cursor: movable ? "grab" : undefined, opacity: 0.5, width: 12 }}
              >
                {movable ? "⠿" : ""}
              </td>
              <td style={{ opacity: isHidden ? 0.5 : 1 }}>{name}</td>
              <td title={plural(cards, "card")} style={{ opacity: 0.6 }}>
                {cards}
              </td>
              {HEIGHTS.map((h) => (
                <td key={h}>
                  <button
                    type="button"
                    title={`${name} — ${HEIGHT_LABEL[h]}`}
                    aria-pressed={!isHidden && height === h}
                    onClick={() => p.change((m) => setOneHeight(m, key, h))}
                    style={{
                      ...smallButton,
                      width: "100%",
                      background: !isHidden && height === h ? "rgba(79,70,229,0.16)" : undefined,
                    }}
                  >
                    ●
                  </button>
                </td>
              ))}
              <td>
                <button
                  type="button"
                  title={`${name} — Hide`}
                  aria-pressed={isHidden}
                  onClick={() => p.change((m) => hideOne(m, key))}
                  style={{
                    ...smallButton,
                    width: "100%",
                    background: isHidden ? "rgba(100,116,139,0.25)" : undefined,
                  }}
                >
                  –
                </button>
              </td>
              <td>
                <button
                  type="button"
                  title={
                    soloed ? "Soloed — click to show all tracks" : "Solo: show only this track"
                  }
                  aria-pressed={soloed}
                  onClick={() => p.change((m) => solo(m, key))}
                  style={smallButton}
                >
                  S
                </button>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
