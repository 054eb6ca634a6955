"use client";
import { useEffect, useRef, type ComponentType, type ReactNode, type CSSProperties } from "react";
import type { PlannerState, CardHeight } from "@/planner/model/boardTypes";
import {
  ORPHAN_TRACK,
  orphanTrackStart,
  slotStyle,
  type TrackGroup,
} from "@/planner/model/boardState";
import {
  addOrphanCell,
  deleteCell,
  duplicateSlot,
  insertSlot,
  insertSlotInTrack,
  removeCard,
  trackGroupsOf,
} from "@/planner/model/slotOps";
import { renameTrack, toggleCollapsed } from "@/planner/model/tracks";
import { notesAtSlot } from "@/planner/model/stickyNotes";
import { SceneCard, type SceneCardProps } from "@/cards/scene/SceneCard";
import type { SceneCardParts } from "@/cards/scene/sceneCardParts";
import { CARD_WIDTH } from "@/cards/scene/sceneCardLogic";
import type { Card } from "@/cards/model";
import { replaceSlotCard } from "@/planner/model/slotOps";
import { boardWidth, cellLabel, labelsShown, trackLetters } from "./developLayout";
import { setSlotField } from "./slotEdits";
import { FanCard } from "./stackMount";
import { useProgressiveCells } from "./useProgressiveCells";

export interface TrackHeaderProps {
  title: string;
  collapsed: boolean;
  active: boolean;
  titled: boolean;
  trackIdx: number | null;
  onActivate: () => void;
  onToggle: () => void;
  onRename?: (text: string) => void;
  onRemove?: () => void;
}

/** A plain header until the full track header is mounted: title, select and collapse. */
export function PlainTrackHeader(p: TrackHeaderProps) {
  return (
    <div
      role="group"
      aria-label={`Track ${p.title}`}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 8,
        padding: "6px 4px",
        fontSize: 12,
        fontWeight: 700,
        letterSpacing: 0.4,
        textTransform: "uppercase",
        position: "sticky",
        left: 0,
        width: "max-content",
      }}
    >
      <button
        type="button"
        aria-pressed={p.active}
        onClick={p.onActivate}
        style={{
          border: "none",
          background: p.active ? "rgba(91,106,191,0.12)" : "none",
          borderRadius: 6,
          padding: "2px 6px",
          cursor: "pointer",
          color: "inherit",
          font: "inherit",
        }}
      >
        {p.title}
      </button>
      <button
        type="button"
        aria-expanded={!p.collapsed}
        aria-label={p.collapsed ? `Show ${p.title}` : `Hide ${p.title}`}
        onClick={p.onToggle}
        style={{ border: "none", background: "none", cursor: "pointer", color: "inherit" }}
      >
        {p.collapsed ? "▸" : "▾"}
      </button>
    </div>
  );
}

export interface DevelopViewProps {
  planner: PlannerState;
  cardHeight: CardHeight;
  flashSlot: number | null;
  /** Applies a board operation to the page's state. */
  edit: (op: (p: PlannerState) => PlannerState) => void;
  onOpenStack: (slot: number) => void;
  onHoverSlot: (slot: number | null) => void;
  onRemoveTrack?: (track: number, title: string) => void;
  onWaveformScroll?: (left: number) => void;
  parts?: SceneCardParts;
  TrackHeader?: ComponentType<TrackHeaderProps>;
  /** Draws one stacked card of an inline fan; the board's own stack card otherwise. */
  renderFanCard?: (slot: number, stack: number) => ReactNode;
  allChars?: string[];
  allLocationNames?: string[];
  charColors?: Record<string, string>;
}

// Cells off screen skip layout and paint: a board of hundreds of scenes opens and scrolls at
// the cost of the cells in view. `auto` keeps each cell's last drawn size as its placeholder.
const CELL_STYLE: CSSProperties = {
  flex: "none",
  display: "flex",
  gap: 12,
  contentVisibility: "auto",
  containIntrinsicSize: "auto 260px auto 420px",
};

const laneRow = (first: boolean, compact: boolean) => ({
  display: "flex",
  alignItems: compact ? ("stretch" as const) : ("flex-start" as const),
  gap: 12,
  paddingTop: first ? 16 : 56,
  width: "max-content",
});

function AddTile({ onBlank, onEmpty }: { onBlank: () => void; onEmpty: () => void }) {
  const half = {
    display: "flex",
    flexDirection: "column" as const,
    alignItems: "center",
    justifyContent: "center",
    gap: 2,
    flex: 1,
    border: "1.5px dashed rgba(100,116,139,0.45)",
    borderRadius: 12,
    background: "transparent",
    cursor: "pointer",
    color: "inherit",
    padding: 8,
  };
  return (
    <div
      className="qx-add-tile"
      style={{
        display: "flex",
        flexDirection: "column",
        gap: 8,
        width: 200,
        minHeight: 160,
        flex: "none",
      }}
    >
      <button
        type="button"
        title="Add blank scene card — ready to fill in"
        onClick={onBlank}
        style={half}
      >
        <b style={{ fontSize: 13 }}>Add Blank Scene Card</b>
        <span style={{ fontSize: 11, opacity: 0.6 }}>Ready to fill in</span>
      </button>
      <button
        type="button"
        title="Add empty cell — drag any card type in"
        onClick={onEmpty}
        style={half}
      >
        <b style={{ fontSize: 13 }}>Add Empty Cell</b>
        <span style={{ fontSize: 11, opacity: 0.6 }}>Drag any card type in</span>
      </button>
    </div>
  );
}

/** The Develop view: the Orphan Scenes lane on top, then one lane of cells per track. */
export function DevelopView(p: DevelopViewProps) {
  const { planner, edit } = p;
  const b = planner.board;
  const groups = trackGroupsOf(planner);
  const labels = labelsShown(groups);
  const letters = trackLetters(groups);
  const Header = p.TrackHeader ?? PlainTrackHeader;
  const scroller = useRef<HTMLDivElement>(null);
  const view = planner.view;
  const firstCardSlot = b.slots.findIndex((c) => !!c);
  const otherPlanners = planner.boards
    .filter((x) => x.id !== planner.activeId)
    .map((x) => ({ id: x.id, name: x.name }));
  const chapterNames = [
    ...b.chapterOrder,
    ...b.slotChapterTags.filter((t): t is string => !!t && !b.chapterOrder.includes(t)),
  ];
  const usedChapters = [...new Set(b.slotChapterTags.filter((t): t is string => !!t))];

  useEffect(() => {
    const el = scroller.current;
    if (!el) return;
    const publish = () => el.style.setProperty("--board-vw", `${el.clientWidth}px`);
    publish();
    const ro = typeof ResizeObserver !== "undefined" ? new ResizeObserver(publish) : null;
    ro?.observe(el);
    return () => ro?.disconnect();
  }, []);

  const cell = (slot: number, laneIndex: number, group: TrackGroup, orphan: boolean): ReactNode => {
    const card = b.slots[slot] ?? null;
    const stack = b.stacks[slot] ?? [];
    const height = orphan
      ? "compact"
      : ((group.chapterIdx != null
          ? b.trackHeights[String(group.chapterIdx)]
          : b.trackHeights["-1"]) ?? p.cardHeight);
    const own = b.slotChars[slot] ?? [];
    const chars = [...own];
    for (const l of b.stackChars[slot] ?? [])
      for (const c of l ?? []) if (!chars.includes(c)) chars.push(c);
    const locs = [b.slotLocations[slot], ...(b.stackLocations[slot] ?? [])].filter(
      (x, i, a): x is string => !!x && a.indexOf(x) === i,
    );
    const set =
      <K extends Parameters<typeof setSlotField>[1]>(name: K) =>
      (v: Parameters<typeof setSlotField<K>>[3]) =>
        edit((s) => setSlotField(s, name, slot, v));
    const trackIdx = groups.indexOf(group);
    const props: SceneCardProps = {
      slot: card,
      index: slot,
      slotIndex: slot,
      sceneLabel: cellLabel({
        slot,
        laneIndex,
        letter: group.chapterIdx != null ? letters.get(group.chapterIdx) : undefined,
        labels,
        filterActive: false,
      }),
      title: b.slotTitles[slot],
      onTitleChange: (t) => set("slotTitles")(t || null),
      note: b.slotNotes[slot],
      onNoteChange: (t) => set("slotNotes")(t),
      synopsis: b.slotSynopses[slot],
      onSynopsisChange: (t) => set("slotSynopses")(t.trim() ? t : null),
      beatDesc: b.slotBeatDescs[slot],
      status: b.slotStatuses[slot],
      onSetStatus: (st) => set("slotStatuses")(st),
      cardMode: b.slotModes[slot] ?? "writing",
      onCardModeChange: (m) => set("slotModes")(m),
      colorLabel: b.slotColors[slot],
      onColorChange: (c) => set("slotColors")(c),
      chars,
      primaryChars: own,
      onCharsChange: (list) => set("slotChars")(list.length ? list : null),
      povChar: b.slotPovChars[slot],
      onPovCharChange: (n) => set("slotPovChars")(n),
      location: b.slotLocations[slot],
      locations: locs,
      onLocationChange: (n) => set("slotLocations")(n),
      allChars: p.allChars,
      allLocationNames: p.allLocationNames,
      charColors: p.charColors,
      chapterTag: b.slotChapterTags[slot],
      onChapterTagChange: (n) => set("slotChapterTags")(n),
      allChapterNames: chapterNames,
      usedChapterTagNames: usedChapters,
      chapterColorMap: b.chapterColorMap,
      actTag: b.slotActTags[slot],
      wordCount: b.slotWordCounts[slot],
      onWordCountChange: (n) => set("slotWordCounts")(n),
      stickyNoteCount: notesAtSlot(planner.notes, slot, planner.activeId).length,
      stackCount: stack.length + (card ? 1 : 0),
      onOpenStack: () => p.onOpenStack(slot),
      onInlineExpand: () =>
        edit((s) => {
          const f = s.view.fannedSlots;
          const fannedSlots = f.includes(slot) ? f.filter((x) => x !== slot) : [...f, slot];
          return { ...s, view: { ...s.view, fannedSlots, stackPopupSlot: null } };
        }),
      isInlineExpanded: view.fannedSlots.includes(slot),
      onSlotChange: (c: Card) => edit((s) => replaceSlotCard(s, slot, c)),
      onDuplicate: () => edit((s) => duplicateSlot(s, slot)),
      onRemove: () => edit((s) => removeCard(s, slot)),
      onDeleteShell: card ? undefined : () => edit((s) => deleteCell(s, slot)),
      otherPlanners,
      beatStyle: slotStyle(b, slot),
      compact: height !== "full",
      miniView: !orphan && height === "mini",
      isOrphanLane: orphan,
      highlighted: p.flashSlot === slot,
      selected: !!card?.uid && card.uid === view.selectedCardUid,
      isTemplateStart: view.templateStartSlot === slot,
      isFirstCard: slot === firstCardSlot,
      parts: p.parts,
    };
    return (
      <div
        key={slot}
        id={`scene-card-${slot}`}
        data-slot={slot}
        onClick={() =>
          edit((s) => ({
            ...s,
            view: {
              ...s.view,
              activeTrack:
                labels && s.view.activeTrack !== trackIdx ? trackIdx : s.view.activeTrack,
              templateStartSlot: slot,
              selectedCardUid: card?.uid ?? s.view.selectedCardUid,
            },
          }))
        }
        onMouseEnter={() => p.onHoverSlot(slot)}
        onMouseLeave={() => p.onHoverSlot(null)}
        style={CELL_STYLE}
      >
        <SceneCard {...props} />
        {view.fannedSlots.includes(slot) &&
          stack.map((_, k) =>
            p.renderFanCard ? (
              <div key={k} className="qx-fan-card" style={{ flex: "none" }}>
                {p.renderFanCard(slot, k)}
              </div>
            ) : (
              <FanCard
                key={k}
                planner={planner}
                edit={edit}
                slot={slot}
                k={k}
                compact={height !== "full"}
              />
            ),
          )}
      </div>
    );
  };

  const orphanStart = orphanTrackStart(b);
  const orphanGroupIdx = groups.findIndex((g) => g.title === ORPHAN_TRACK);
  const orphanGroup = orphanGroupIdx >= 0 ? groups[orphanGroupIdx] : null;
  const orphanCollapsed = !orphanGroup || orphanGroup.isCollapsed;
  const lanes = groups.filter((g) => g.title !== ORPHAN_TRACK);
  const drawn = useProgressiveCells(
    planner.activeId,
    b.slots.length,
    Math.max(0, ...lanes.map((g) => g.slotIndices.length)),
    p.flashSlot != null,
  );
  const width = boardWidth({
    groups: lanes,
    slotCount: b.slots.length,
    markers: b.storyMarkers,
    fanned: view.fannedSlots,
    stackLength: (s) => b.stacks[s]?.length ?? 0,
  });

  return (
    <div className="qx-develop-view" data-develop-view="">
      <section aria-label="Orphan Scenes" data-orphan-lane="">
        {orphanGroup && !orphanCollapsed && (
          <div style={{ display: "flex", gap: 12, overflowX: "auto", padding: "8px 4px" }}>
            {orphanGroup.slotIndices.map((s, k) => cell(s, k, orphanGroup, true))}
            <AddTile
              onBlank={() => edit((s) => addOrphanCell(s, true))}
              onEmpty={() => edit((s) => addOrphanCell(s, false))}
            />
          </div>
        )}
        <Header
          title={ORPHAN_TRACK}
          titled
          trackIdx={orphanGroupIdx >= 0 ? orphanGroupIdx : null}
          collapsed={orphanCollapsed}
          active={orphanGroupIdx >= 0 && view.activeTrack === orphanGroupIdx}
          onActivate={() =>
            orphanGroupIdx >= 0 &&
            edit((s) => ({ ...s, view: { ...s.view, activeTrack: orphanGroupIdx } }))
          }
          onToggle={() =>
            edit((s) =>
              orphanStart == null ? addOrphanCell(s, true) : toggleCollapsed(s, orphanStart),
            )
          }
          onRemove={
            orphanGroupIdx >= 0 ? () => p.onRemoveTrack?.(orphanGroupIdx, ORPHAN_TRACK) : undefined
          }
        />
      </section>
      <div
        ref={scroller}
        className="qx-board-scroller"
        onScroll={(e) => p.onWaveformScroll?.(e.currentTarget.scrollLeft)}
        style={{
          overflowX: "auto",
          overflowY: "hidden",
          borderRadius: 14,
          paddingBottom: 18,
          scrollbarGutter: "stable",
        }}
      >
        <div style={{ minWidth: width }}>
          {lanes.map((g, li) => {
            const idx = groups.indexOf(g);
            const key = g.chapterIdx ?? -1;
            const height = b.trackHeights[String(key)] ?? p.cardHeight;
            const title = g.title ?? "Track 1";
            return (
              <div key={`${key}`} data-track-lane={title}>
                {!g.isCollapsed && (
                  <div
                    style={laneRow(li === 0, height === "compact")}
                    onClick={(e) => {
                      if (e.target === e.currentTarget && labels)
                        edit((s) => ({ ...s, view: { ...s.view, activeTrack: idx } }));
                    }}
                  >
                    {g.slotIndices.map((s, k) =>
                      k < drawn ? cell(s, k, g, false) : <CellPlaceholder key={s} />,
                    )}
                    <AddTile
                      onBlank={() => edit((s) => addToLane(s, g, idx, true))}
                      onEmpty={() => edit((s) => addToLane(s, g, idx, false))}
                    />
                  </div>
                )}
                <div data-track-idx={idx} data-tour={li === 0 ? "track-lane-title" : undefined}>
                  <Header
                    title={title}
                    titled={g.title != null}
                    trackIdx={idx}
                    collapsed={g.isCollapsed}
                    active={view.activeTrack === idx}
                    onActivate={() =>
                      edit((s) => ({ ...s, view: { ...s.view, activeTrack: idx } }))
                    }
                    onToggle={() => edit((s) => toggleCollapsed(s, key))}
                    onRename={(text) => edit((s) => renameTrack(s, g.slotIndices[0], text))}
                    onRemove={g.title != null ? () => p.onRemoveTrack?.(idx, title) : undefined}
                  />
                </div>
              </div>
            );
          })}
        </div>
      </div>
    </div>
  );
}

/** Holds a cell's place in its lane until the cell is drawn. */
function CellPlaceholder() {
  return <div aria-hidden style={{ flex: "none", width: CARD_WIDTH, minHeight: 160 }} />;
}

/** The add tile of a lane: the lead-in inserts before the next track, a titled track appends to itself. */
function addToLane(s: PlannerState, g: TrackGroup, idx: number, blank: boolean): PlannerState {
  if (g.title != null) return insertSlotInTrack(s, idx, blank);
  const next = s.board.chapterTitles.findIndex((t) => t != null);
  const at = next >= 0 ? next : s.board.slots.length;
  return insertSlot(s, at, blank);
}
