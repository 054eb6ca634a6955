"use client";
import {
  Fragment,
  memo,
  useEffect,
  useRef,
  type ComponentType,
  type CSSProperties,
  type DragEvent,
  type ReactNode,
} from "react";
import { CardDropGap } from "@/cards/scene/CardDropGap";
import { markFirstPaint } from "@/frame/firstPaint";
import { gapBesideCell } from "@/planner/model/boardDrop";
import type { WritingStyle } from "@/writer/format";
import type { PlannerState, CardHeight } from "@/planner/model/boardTypes";
import {
  ORPHAN_TRACK,
  boardStyle,
  displaySlotCount,
  orphanTrackStart,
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
import { renameTrack, reorderTracks, toggleCollapsed } from "@/planner/model/tracks";
import { SceneCard, type SceneCardProps } from "@/cards/scene/SceneCard";
import type { SceneCardParts } from "@/cards/scene/sceneCardParts";
import { CARD_GAP } from "@/cards/scene/sceneCardLogic";
import { boardWidth, cellLabel, labelsShown, trackLetters } from "./developLayout";
import { FanCard } from "./stackMount";
import type { ChapterConflict } from "./cardTagProps";
import { slotFieldProps } from "./slotCardProps";
import { slotSpecialProps } from "./slotKindProps";
import { markersAt } from "@/planner/model/storyMarkers";
import { MarkerDropZone, MarkerTool, StoryMarkerChip } from "./StoryMarkers";
import { useMarkerControls } from "./useMarkerControls";
import { LANE_ROW, useProgressiveCells } from "./useProgressiveCells";
import { CellPlaceholder, type PlaceholderDrop } from "./CellPlaceholder";
import { BoardTrackHeader, type TrackHeaderProps } from "./trackHeaderMount";
import type { BoardDrag } from "./useBoardDrag";
import type { BeatMatch } from "@/planner/model/beatFilter";

export type { TrackHeaderProps };

export interface DevelopViewProps {
  planner: PlannerState;
  cardHeight: CardHeight;
  flashSlot: number | null;
  /** Applies a board operation to the page's state. */
  edit: (op: (p: PlannerState) => PlannerState) => void;
  onOpenStack: (slot: number) => void;
  onHoverSlot: (slot: number | null) => void;
  /** The "🎓" of a catalogue card: the page's card preview by card id. */
  onOpenCard?: (id: number) => void;
  onRemoveTrack?: (track: number, title: string) => void;
  /** A card's remove action; asks first when notes are pinned to it. Removes at once without. */
  onRemoveCard?: (slot: number) => void;
  /** A card's move to another board. */
  onMoveToBoard?: (slot: number, boardId: string) => void;
  onWaveformScroll?: (left: number) => void;
  parts?: SceneCardParts;
  TrackHeader?: ComponentType<TrackHeaderProps>;
  /** Draws one stacked card of an inline fan; the board's own stack card otherwise. */
  renderFanCard?: (slot: number, stack: number) => ReactNode;
  allChars?: string[];
  allLocationNames?: string[];
  charColors?: Record<string, string>;
  /** Asked before a card takes a chapter another slot already uses. */
  onChapterConflict?: ChapterConflict;
  /** The board's drag and drop; cells are not draggable without it. */
  drag?: BoardDrag;
  /** A track's own writing style, or null to follow the project's. */
  onTrackStyle?: (title: string, style: WritingStyle | null) => void;
  /** The beat filter: cells outside its matching set are not drawn, matching stacks fan open. */
  filter?: BeatMatch;
  /** The orphan-scene search bar over the Orphan Scenes lane, and what it lets through. */
  orphanFilterBar?: ReactNode;
  orphanSlotPasses?: (slot: number) => boolean;
}

const CELL_STYLE: CSSProperties = { flex: "none", display: "flex", gap: CARD_GAP };

const laneRow = (first: boolean, compact: boolean) => ({
  display: "flex",
  alignItems: compact ? ("stretch" as const) : ("flex-start" as const),
  gap: CARD_GAP,
  paddingTop: first ? 16 : 56,
  width: "max-content",
});

/** The two halves that add a cell with a Blank Scene Card or an empty one. */
export function AddTile({
  onBlank,
  onEmpty,
  titles = ["Add blank scene card — ready to fill in", "Add empty cell — drag any card type in"],
  color = "rgba(100,116,139,0.45)",
}: {
  onBlank: () => void;
  onEmpty: () => void;
  titles?: [string, string];
  color?: string;
}) {
  const half = {
    display: "flex",
    flexDirection: "column" as const,
    alignItems: "center",
    justifyContent: "center",
    gap: 2,
    flex: 1,
    border: `1.5px dashed ${color}`,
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
      <button type="button" title={titles[0]} onClick={onBlank} style={half}>
        <b style={{ fontSize: 13 }}>Add Blank Scene Card</b>
        <span style={{ fontSize: 11, opacity: 0.6 }}>Ready to fill in</span>
      </button>
      <button type="button" title={titles[1]} onClick={onEmpty} style={half}>
        <b style={{ fontSize: 13 }}>Add Empty Cell</b>
        <span style={{ fontSize: 11, opacity: 0.6 }}>Drag any card type in</span>
      </button>
    </div>
  );
}

function DevelopBoard(p: DevelopViewProps) {
  useEffect(() => markFirstPaint("board"), []);
  const { planner, edit } = p;
  const b = planner.board;
  const groups = trackGroupsOf(planner);
  const labels = labelsShown(groups);
  const letters = trackLetters(groups);
  const Header = p.TrackHeader ?? BoardTrackHeader;
  const scroller = useRef<HTMLDivElement>(null);
  const view = planner.view;
  const firstCardSlot = b.slots.findIndex((c) => !!c);
  const otherPlanners = planner.boards
    .filter((x) => x.id !== planner.activeId)
    .map((x) => ({ id: x.id, name: x.name }));
  const drag = p.drag;
  const markers = useMarkerControls(edit, drag && { placing: drag.markerTool, done: drag.end });
  const dragged = drag?.payload ?? null;
  const fromSlot =
    dragged && (dragged.source === "slot" || dragged.source === "empty-slot")
      ? (dragged.slotIndex ?? -2)
      : -2; // no gap sits beside -2, so drags from elsewhere may use every gap
  const headerDrag = useRef<string | null>(null);
  const gapAt = (i: number) =>
    dragged && dragged.source !== "note" && drag ? (
      <CardDropGap
        key={`gap-${i}`}
        gapIndex={i}
        fromIndex={gapBesideCell(b, fromSlot, i) ? fromSlot : -2}
        isActive={drag.gap === i}
        onDragOver={() => drag.overGap(i)}
        onDragLeave={drag.leaveGap}
        onDrop={(e) => drag.dropInGap(e, i)}
      />
    ) : null;
  const cellDrop = (e: DragEvent, slot: number, stackPos?: number) => {
    if (markers.active) {
      e.preventDefault();
      markers.drop(slot);
    } else drag?.dropOnSlot(e, slot, stackPos);
  };
  // Placeholders keep one drop object; it reaches this render's drag and markers.
  const dropNow = useRef<PlaceholderDrop | null>(null);
  dropNow.current = {
    over: (e, slot) => (markers.active ? e.preventDefault() : drag?.overSlot(e, slot)),
    drop: (e, slot) => cellDrop(e, slot),
  };
  const placeholderDrop = useRef<PlaceholderDrop>({
    over: (e, slot) => dropNow.current?.over(e, slot),
    drop: (e, slot) => dropNow.current?.drop(e, slot),
  }).current;

  useEffect(() => {
    const el = scroller.current;
    if (!el) return;
    // Read as the engine reports the scroller's size, after it has laid the page out: read at
    // once, the width made the engine lay out the whole new board inside this effect.
    let shown = "";
    const publish = () => {
      const width = `${el.clientWidth}px`;
      if (width !== shown) el.style.setProperty("--board-vw", (shown = width));
    };
    if (typeof ResizeObserver === "undefined") return publish();
    const ro = new ResizeObserver(publish);
    ro.observe(el);
    return () => ro.disconnect();
  }, []);

  const cells = useProgressiveCells(
    planner.activeId,
    b.slots.length,
    scroller,
    [p.flashSlot, fromSlot].filter((s): s is number => s != null && s >= 0),
  );
  const filter = p.filter;
  const shownSlot = (slot: number) => !filter?.filteredSlots || filter.filteredSlots.has(slot);
  const fanned = (slot: number) =>
    view.fannedSlots.includes(slot) || !!filter?.slotsWithMatchingStack.has(slot);
  const laneHeight = (group: TrackGroup, orphan: boolean) =>
    orphan
      ? "compact"
      : ((group.chapterIdx != null
          ? b.trackHeights[String(group.chapterIdx)]
          : b.trackHeights["-1"]) ?? p.cardHeight);
  const fannedCards = (slot: number) =>
    fanned(slot)
      ? (b.stacks[slot] ?? []).filter((_, k) => !filter || filter.beat(slot, k)).length
      : 0;
  // What a cell's size depends on besides its slot: a placeholder keeps a measured size only
  // while the cell would still have it.
  const cellShape = (slot: number, height: string) =>
    `${height}:${fannedCards(slot)}:${b.slots[slot]?.uid ?? "-"}`;
  // The story markers, marker drop zone and drop gap before a board cell, drawn or not.
  const cellLead = (slot: number) => (
    <>
      {markersAt(b.storyMarkers, slot).map((m) => (
        <StoryMarkerChip key={m.id} m={m} h={markers.handlers} />
      ))}
      {markers.active && <MarkerDropZone position={slot} onDrop={markers.drop} />}
      {gapAt(slot)}
    </>
  );
  const placeholder = (slot: number, group: TrackGroup): ReactNode => {
    if (!shownSlot(slot)) return null;
    const size = cells.placeholder(
      slot,
      cellShape(slot, laneHeight(group, false)),
      fannedCards(slot),
    );
    return (
      <Fragment key={slot}>
        {cellLead(slot)}
        <CellPlaceholder slot={slot} size={size} drop={drag ? placeholderDrop : null} />
      </Fragment>
    );
  };
  const cell = (slot: number, laneIndex: number, group: TrackGroup, orphan: boolean): ReactNode => {
    if (!shownSlot(slot)) return null;
    const card = b.slots[slot] ?? null;
    const stack = b.stacks[slot] ?? [];
    const height = laneHeight(group, orphan);
    const trackIdx = groups.indexOf(group);
    const props: SceneCardProps = {
      ...slotFieldProps(planner, edit, slot, {
        allChars: p.allChars,
        allLocationNames: p.allLocationNames,
        charColors: p.charColors,
        onChapterConflict: p.onChapterConflict,
      }),
      ...slotSpecialProps(planner, edit, slot),
      sceneLabel: cellLabel({
        slot,
        laneIndex,
        letter: group.chapterIdx != null ? letters.get(group.chapterIdx) : undefined,
        labels,
        filterActive: !!filter?.active,
      }),
      stackCount: stack.length + (card ? 1 : 0),
      onOpenStack: () => p.onOpenStack(slot),
      onInlineExpand: () =>
        edit((s) => {
          const f = s.view.fannedSlots;
          const fannedSlots = f.includes(slot) ? f.filter((x) => x !== slot) : [...f, slot];
          return { ...s, view: { ...s.view, fannedSlots, stackPopupSlot: null } };
        }),
      isInlineExpanded: fanned(slot),
      onOpen: card && p.onOpenCard ? () => p.onOpenCard!(card.id) : undefined,
      onDuplicate: () => edit((s) => duplicateSlot(s, slot)),
      onRemove: () => (p.onRemoveCard ? p.onRemoveCard(slot) : edit((s) => removeCard(s, slot))),
      onMoveToBoard: p.onMoveToBoard && ((id: string) => p.onMoveToBoard!(slot, id)),
      onDeleteShell: card ? undefined : () => edit((s) => deleteCell(s, slot)),
      otherPlanners,
      compact: height !== "full",
      miniView: !orphan && height === "mini",
      isOrphanLane: orphan,
      highlighted: p.flashSlot === slot,
      selected: !!card?.uid && card.uid === view.selectedCardUid,
      isTemplateStart: view.templateStartSlot === slot,
      isFirstCard: slot === firstCardSlot,
      parts: p.parts,
      ...(drag && {
        isDraggingThis: fromSlot === slot,
        onDragStart: (e) => drag.startSlot(e, slot, card),
        onDragEnd: drag.end,
        onDragOver: (e) => (markers.active ? e.preventDefault() : drag.overSlot(e, slot)),
        onDragLeave: drag.leaveSlot,
        onDrop: (e) => cellDrop(e, slot),
      }),
    };
    return (
      <Fragment key={slot}>
        {!orphan && cellLead(slot)}
        <div
          id={`scene-card-${slot}`}
          data-slot={slot}
          data-cell-shape={cellShape(slot, height)}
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
          {fanned(slot) &&
            stack.map((_, k) =>
              filter && !filter.beat(slot, k) ? null : p.renderFanCard ? (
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
                  miniView={height === "mini"}
                  onOpenTech={p.onOpenCard}
                  drag={
                    drag && {
                      onDragStart: (e) => drag.startStack(e, slot, k, stack[k]),
                      onDragEnd: drag.end,
                      onDrop: (e, after) => cellDrop(e, slot, after ? k + 1 : k),
                    }
                  }
                />
              ),
            )}
        </div>
      </Fragment>
    );
  };

  const orphanStart = orphanTrackStart(b);
  const orphanGroupIdx = groups.findIndex((g) => g.title === ORPHAN_TRACK);
  const orphanGroup = orphanGroupIdx >= 0 ? groups[orphanGroupIdx] : null;
  const orphanCollapsed = !orphanGroup || orphanGroup.isCollapsed;
  const lanes = groups.filter((g) => g.title !== ORPHAN_TRACK);
  const orphanSlots = (orphanGroup?.slotIndices ?? []).filter(
    (s) => !p.orphanSlotPasses || p.orphanSlotPasses(s),
  );
  const width = boardWidth({
    groups: lanes,
    slotCount: b.slots.length,
    markers: b.storyMarkers,
    fanned: b.stacks.map((_, i) => i).filter(fanned),
    stackLength: (s) => b.stacks[s]?.length ?? 0,
  });

  return (
    <div className="qx-develop-view" data-develop-view="">
      <section aria-label="Orphan Scenes" data-orphan-lane="">
        {orphanGroup && !orphanCollapsed && p.orphanFilterBar}
        {orphanGroup && !orphanCollapsed && (
          <div style={{ display: "flex", gap: CARD_GAP, overflowX: "auto", padding: "8px 4px" }}>
            {orphanSlots.map((s, k) => cell(s, k, orphanGroup, true))}
            <AddTile
              onBlank={() => edit((s) => addOrphanCell(s, true))}
              onEmpty={() => edit((s) => addOrphanCell(s, false))}
            />
          </div>
        )}
        <Header
          title={ORPHAN_TRACK}
          titled
          orphan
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
                    {...{ [LANE_ROW]: "" }}
                    style={laneRow(li === 0, height === "compact")}
                    onClick={(e) => {
                      if (e.target === e.currentTarget && labels)
                        edit((s) => ({ ...s, view: { ...s.view, activeTrack: idx } }));
                    }}
                  >
                    {g.slotIndices.map((s, k) =>
                      cells.drawn(s, li, k) ? cell(s, k, g, false) : placeholder(s, g),
                    )}
                    {li === lanes.length - 1 &&
                      b.storyMarkers
                        .filter((m) => m.position >= displaySlotCount(b))
                        .map((m) => <StoryMarkerChip key={m.id} m={m} h={markers.handlers} />)}
                    {markers.active && (
                      <MarkerDropZone
                        position={g.slotIndices[g.slotIndices.length - 1] + 1}
                        onDrop={markers.drop}
                      />
                    )}
                    <AddTile
                      onBlank={() => edit((s) => addToLane(s, g, idx, true))}
                      onEmpty={() => edit((s) => addToLane(s, g, idx, false))}
                    />
                    {li === lanes.length - 1 && (
                      <MarkerTool
                        color={markers.color}
                        onPlacing={markers.setPlacing}
                        onAddAtEnd={markers.addAtEnd}
                      />
                    )}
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
                    onRename={(text) => {
                      // The lead-in only becomes a track when the writer gives it a new name.
                      if (g.title == null && text === title) return;
                      edit((s) => renameTrack(s, g.slotIndices[0], text));
                    }}
                    onRemove={g.title != null ? () => p.onRemoveTrack?.(idx, title) : undefined}
                    inScroller
                    {...(g.title != null && {
                      style: b.trackStyles[g.title] ?? boardStyle(b),
                      styleInherited: !b.trackStyles[g.title],
                      onStyleChange: (st: WritingStyle | null) => p.onTrackStyle?.(g.title!, st),
                      onHeaderDragStart: (e: DragEvent) => {
                        headerDrag.current = g.title;
                        e.dataTransfer.effectAllowed = "move";
                      },
                      onHeaderDrop: (e: DragEvent) => {
                        const from = headerDrag.current;
                        headerDrag.current = null;
                        if (!from) return;
                        e.preventDefault();
                        e.stopPropagation();
                        edit((s) => reorderTracks(s, from, g.title!));
                      },
                    })}
                  />
                </div>
              </div>
            );
          })}
          {gapAt(b.slots.length)}
        </div>
      </div>
    </div>
  );
}

/**
 * The Develop view: the Orphan Scenes lane on top, then one lane of cells per track. Drawn again
 * only when one of its props changed: the page redraws for much the board does not show.
 */
export const DevelopView = memo(DevelopBoard);

/** The add tile of a lane: the lead-in inserts before the next track, a titled track appends to itself. */
function addToLane(s: PlannerState, g: TrackGroup, idx: number, blank: boolean): PlannerState {
  if (g.title != null) return insertSlotInTrack(s, idx, blank);
  const next = s.board.chapterTitles.findIndex((t) => t != null);
  const at = next >= 0 ? next : s.board.slots.length;
  return insertSlot(s, at, blank);
}
