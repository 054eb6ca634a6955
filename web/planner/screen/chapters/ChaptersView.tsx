"use client";
// The Chapters view: act zones side by side holding chapter blocks, the structure-stage strip
// above them, story markers, and the shelf of scenes that belong to no chapter.
import { lazyPart } from "@/frame/lazyPart";
import {
  useMemo,
  useRef,
  useState,
  type ComponentType,
  type DragEvent,
  type ReactNode,
} from "react";
import type { CardHeight, PlannerState } from "@/planner/model/boardTypes";
import { markersAt } from "@/planner/model/storyMarkers";
import type { Card } from "@/cards/model";
import type { SceneCardParts } from "@/cards/scene/sceneCardParts";
import { useBeatWriter } from "@/writer/editor/BeatWriterContext";
import { removeSlotFromChapters } from "@/planner/model/chapters";
import { blankCard, withField } from "@/planner/model/boardEdit";
import {
  addNumberedActZone,
  deleteActZone,
  renameActZone,
  setCardAct,
} from "@/planner/model/actZones";
import { addStage, removeStage, renameStage, stageOpenedAt } from "@/planner/model/structureStages";
import { addOrphanCell, trackGroupsOf } from "@/planner/model/slotOps";
import { sceneNumbers } from "@/planner/model/sceneNumbers";
import { StructureStageStrip } from "@/overviews/structure/StructureStageStrip";
import { useBoardGeometry } from "@/overviews/structure/useBoardGeometry";
import { setSlotField } from "../slotEdits";
import { setStackField } from "../stackEdits";
import { slotFieldProps } from "../slotCardProps";
import { slotSpecialProps } from "../slotKindProps";
import { stackTagProps, type ChapterConflict } from "../cardTagProps";
import { buildBeatRequest } from "../beatRequests";
import { MarkerDropZone, StoryMarkerChip } from "../StoryMarkers";
import { useMarkerControls } from "../useMarkerControls";
import { AddTile } from "../DevelopView";
import { BoardTrackHeader, type TrackHeaderProps } from "../trackHeaderMount";
import type { BoardDrag } from "../useBoardDrag";
import { ChapterBlock } from "./ChapterBlock";
import { ZoneHeader, type ZoneSegment } from "./ZoneHeader";
import { UnallocatedShelf } from "./UnallocatedShelf";
import {
  COLUMN_PX,
  NO_FILTER,
  chapterRecords,
  columnPosOf,
  layoutList,
  markerChapter,
  threadPressure,
  unallocatedSlots,
  waveColumns,
  zoneOfChapter,
  type ChapterFilter,
  type SenseSeries,
  type WaveColumn,
} from "./chaptersModel";
import {
  addChapterToZone,
  beatOrderOf,
  chapterDrop,
  makeOwnChapter,
  shelfRefused,
  type BoardDrop,
  type ChapterPayload,
  type ChapterTarget,
} from "./chapterDrops";
import { startDrag } from "./dragKinds";
import { DEFAULT_WAVE_VISIBILITY, WaveControls, type WaveVisibility } from "./WaveControls";
import type { PageModel } from "../screenState";
import { useBeatMatch, useOrphanFilter } from "../filterMount";

// The wave over the chapters loads the first time the waveform is opened here.
const ChaptersWaveform = lazyPart(() =>
  import("@/overviews/waveform/ChaptersWaveform").then((m) => m.ChaptersWaveform),
);

const ZONE_END_COLORS = ["#3b82f6", "#f59e0b", "#22c55e", "#ef4444", "#8b5cf6"];

/** A board drag the view can take: a slot, an empty cell, a stacked card or a library card. */
export interface BoardDragPayload {
  source: "slot" | "empty-slot" | "stack" | "fav" | "search" | "note";
  slotIndex?: number;
  stackIndex?: number;
  tech?: Card | null;
}

export interface ChaptersViewProps {
  planner: PlannerState;
  edit: (op: (p: PlannerState) => PlannerState) => void;
  fannedChapters: Record<string, boolean>;
  cardHeight: CardHeight;
  onToggleFanned: (chapter: string) => void;
  arcBandOn: boolean;
  waveformExpanded: boolean;
  onShowInDevelop: (slot: number) => void;
  parts?: SceneCardParts;
  filter?: ChapterFilter;
  orphanSlotPasses?: (slot: number) => boolean;
  orphanFilterBar?: ReactNode;
  recentFirst?: boolean;
  charactersFiltered?: boolean;
  senseData?: SenseSeries;
  /** The wave over the chapters, drawn by the story overviews, with its visibility set. */
  StructureWaveform?: ComponentType<{ columns: WaveColumn[]; waveVis: WaveVisibility }>;
  waveVis?: WaveVisibility;
  onWaveVisChange?: (v: WaveVisibility) => void;
  boardDrag?: BoardDragPayload | null;
  dropOnSlot?: BoardDrop;
  /** A marker from the starter bar being placed, and the end of that drag. */
  markerTool?: { placing: boolean; done: () => void };
  onChapterConflict?: ChapterConflict;
  TrackHeader?: ComponentType<TrackHeaderProps>;
}

function boardPayload(d: BoardDragPayload | null | undefined): ChapterPayload | null {
  if (!d) return null;
  if (d.source === "fav" || d.source === "search" || d.source === "note")
    return d.tech ? { kind: "library", card: d.tech } : null;
  if (d.slotIndex == null) return null;
  return {
    kind: "board",
    slot: d.slotIndex,
    stack: d.source === "stack" ? (d.stackIndex ?? null) : null,
  };
}

export function ChaptersView(p: ChaptersViewProps) {
  const { planner, edit } = p;
  const b = planner.board;
  const numbers = sceneNumbers(trackGroupsOf(planner), b.slots.length);
  const writer = useBeatWriter();
  const filter = p.filter ?? NO_FILTER;
  const host = useRef<HTMLDivElement>(null);
  const held = useRef<ChapterPayload | null>(null);
  const [drag, setDrag] = useState<ChapterPayload | null>(null);
  const [selected, setSelected] = useState<number | null>(null);
  const [refusing, setRefusing] = useState<string | null>(null);
  const [shelfCollapsed, setShelfCollapsed] = useState(false);
  const [renameStageAt, setRenameStageAt] = useState<number | null>(null);
  const markers = useMarkerControls(edit, p.markerTool);

  const recs = useMemo(
    () => chapterRecords(b, p.fannedChapters, filter.active),
    [b, p.fannedChapters, filter.active],
  );
  const layout = useMemo(
    () => layoutList(b, recs, planner.chapterActMap, filter),
    [b, recs, planner.chapterActMap, filter],
  );
  const pressure = useMemo(
    () => threadPressure(planner.story, b.slots.length),
    [planner.story, b.slots.length],
  );
  const cols = useMemo(
    () => waveColumns(b, layout, b.storyMarkers, recs, pressure, p.senseData),
    [b, layout, recs, pressure, p.senseData],
  );
  const geo = useBoardGeometry(host, [layout, cols.length, p.arcBandOn]);
  const shelf = unallocatedSlots(b, p.orphanSlotPasses, p.recentFirst);
  const ownerOf = new Map(b.storyMarkers.map((m) => [m.id, markerChapter(m, recs)]));
  const libraryDrag = boardPayload(p.boardDrag)?.kind === "library";

  const hold = (x: ChapterPayload | null) => {
    held.current = x;
    setDrag(x);
  };
  const payloadNow = () => held.current ?? boardPayload(p.boardDrag);
  const drop = (t: ChapterTarget) => {
    if (markers.active) {
      if (t.kind === "block") {
        const r = recs.find((x) => x.name === t.chapter);
        markers.drop(r && r.firstSlot >= 0 ? r.firstSlot : (r?.index ?? 0));
      }
      return;
    }
    const payload = payloadNow();
    hold(null);
    if (payload) edit((s) => chapterDrop(s, t, payload, p.dropOnSlot));
  };
  const onDragStart = (e: DragEvent, x: ChapterPayload) => startDrag(e, x, hold);

  const cardCounts: Record<number, number> = {};
  for (const r of recs)
    if (r.firstSlot >= 0 && r.sceneCount > 0) cardCounts[r.firstSlot] = r.sceneCount;

  // Zone header segments: measured zone ends where laid out, else 200 px per chapter plus 400.
  const segments: ZoneSegment[] = [];
  let fallback = 0;
  const zonesShown = layout.filter((i) => i.kind === "zoneEnd");
  zonesShown.forEach((z, j) => {
    if (z.kind !== "zoneEnd") return;
    const chapters = layout.filter((i) => i.kind === "chapter" && i.zone === z.zone).length;
    const prev = j > 0 ? (zonesShown[j - 1] as { zoneIndex: number }) : null;
    const left = j === 0 ? 0 : ((prev && geo.zoneEnd(prev.zoneIndex)) ?? fallback);
    const right = geo.zoneEnd(z.zoneIndex) ?? left + COLUMN_PX * chapters + 400;
    segments.push({
      zone: z.zone,
      zoneIndex: z.zoneIndex,
      left,
      width: Math.max(right - left, 120),
    });
    fallback = right;
  });
  const lastSeg = segments[segments.length - 1];
  const prevSeg = segments[segments.length - 2];
  const Header = p.TrackHeader ?? BoardTrackHeader;

  return (
    <div
      className="qx-chapters-view"
      data-chapters-view=""
      style={{ borderRadius: 16, padding: 12, background: "rgba(100,116,139,0.06)" }}
    >
      {p.waveformExpanded && p.StructureWaveform && p.waveVis && p.onWaveVisChange && (
        <WaveControls vis={p.waveVis} onChange={p.onWaveVisChange} />
      )}
      <div style={{ overflowX: "auto", paddingBottom: 14 }}>
        <div
          ref={host}
          style={{
            position: "relative",
            minWidth: Math.max(COLUMN_PX * cols.length, 400),
            width: "max-content",
          }}
        >
          {p.waveformExpanded && p.StructureWaveform && (
            <p.StructureWaveform columns={cols} waveVis={p.waveVis ?? DEFAULT_WAVE_VISIBILITY} />
          )}
          <ZoneHeader
            segments={segments}
            zoneCount={b.actZones.length}
            onRename={(k, text) => {
              let used = b.actZones[k] ?? "";
              edit((s) => {
                const r = renameActZone(s, k, text);
                used = r.name;
                return r.state;
              });
              return used;
            }}
            onRemoveLast={() =>
              lastSeg && prevSeg && edit((s) => deleteActZone(s, lastSeg.zone, prevSeg.zone))
            }
            onAdd={() => edit((s) => addNumberedActZone(s, recs.length))}
          />
          {p.arcBandOn && (
            <StructureStageStrip
              markers={b.structureMarkers}
              labels={b.structureLabels.length ? b.structureLabels : [""]}
              totalCells={b.slots.length}
              cardCounts={cardCounts}
              posOf={(slot) => columnPosOf(cols, slot)}
              onAddNodeAt={(slot) => {
                setRenameStageAt(stageOpenedAt(b.structureMarkers, slot));
                edit((s) => addStage(s, slot));
              }}
              onRemoveNode={(k) => edit((s) => removeStage(s, k))}
              onRenameStage={(k, name) => edit((s) => renameStage(s, k, name))}
              renameStage={renameStageAt}
              onRenameHandled={() => setRenameStageAt(null)}
            />
          )}
          <div
            data-chapter-row=""
            style={{ display: "flex", alignItems: "flex-start", gap: 8, paddingTop: 10 }}
          >
            {layout.map((item) => {
              if (item.kind === "zoneEnd")
                return (
                  <ZoneEnd
                    key={`end-${item.zone}`}
                    zoneIndex={item.zoneIndex}
                    addTile={!p.charactersFiltered}
                    onDrop={() =>
                      drop({
                        kind: "zoneEnd",
                        zone: item.zone,
                        zoneIndex: item.zoneIndex,
                        end: item.end,
                      })
                    }
                    onAdd={(blank) =>
                      edit((s) =>
                        addChapterToZone(
                          s,
                          item.zone,
                          item.zoneIndex,
                          item.end,
                          blank ? blankCard() : null,
                        ),
                      )
                    }
                  />
                );
              const r = item.rec;
              const mine = b.storyMarkers.filter((m) => ownerOf.get(m.id) === r.name);
              const before = (
                <>
                  {(r.expanded
                    ? mine.filter((m) => !r.orderedSlots.includes(m.position))
                    : mine
                  ).map((m) => (
                    <StoryMarkerChip key={m.id} m={m} h={markers.handlers} />
                  ))}
                  {markers.active && r.firstSlot >= 0 && (
                    <MarkerDropZone position={r.firstSlot} onDrop={markers.drop} />
                  )}
                </>
              );
              return (
                <ChapterBlock
                  key={r.name}
                  rec={r}
                  zone={item.zone}
                  markers={b.storyMarkers}
                  before={before}
                  beats={beatOrderOf(planner, r.name, r)}
                  filter={filter}
                  markersAt={(slot) =>
                    markersAt(b.storyMarkers, slot).map((m) => (
                      <StoryMarkerChip key={m.id} m={m} h={markers.handlers} />
                    ))
                  }
                  cardProps={(slot) => ({
                    ...slotFieldProps(planner, edit, slot, {
                      onChapterConflict: p.onChapterConflict,
                    }),
                    ...slotSpecialProps(planner, edit, slot),
                    parts: p.parts,
                    compact: p.cardHeight !== "full",
                    miniView: p.cardHeight === "mini",
                    selected: selected === slot,
                    sceneLabel: numbers[slot],
                  })}
                  beatProps={(slot, k) => ({
                    tech: b.stacks[slot]![k],
                    slotIndex: slot,
                    stackIndex: k,
                    title: b.stackTitles[slot]?.[k] ?? null,
                    note: b.stackNotes[slot]?.[k] ?? null,
                    status: b.stackStatuses[slot]?.[k] ?? null,
                    cardMode: b.stackModes[slot]?.[k] ?? "writing",
                    onTitleChange: (t) =>
                      edit((s) => setStackField(s, "stackTitles", slot, k, t || null)),
                    onNoteChange: (t) => edit((s) => setStackField(s, "stackNotes", slot, k, t)),
                    ...stackTagProps(planner, edit, slot, k, p.onChapterConflict),
                  })}
                  drag={drag}
                  libraryDrag={libraryDrag}
                  selectedSlot={selected}
                  refused={refusing === r.name}
                  onSelect={setSelected}
                  onRemoveFromChapters={(slot) => {
                    edit((s) => {
                      const next = removeSlotFromChapters(s, slot);
                      return {
                        ...next,
                        board: withField(next.board, "slotChapterTags", slot, null),
                      };
                    });
                    setSelected(null);
                  }}
                  onExclude={(slot, k) =>
                    edit((s) => setStackField(s, "stackChapterExclude", slot, k, true))
                  }
                  onNextAct={() => edit((s) => nextAct(s, r.name))}
                  onToggleExpanded={() => p.onToggleFanned(r.name)}
                  onShowInDevelop={p.onShowInDevelop}
                  onDragStart={onDragStart}
                  onDragEnd={() => hold(null)}
                  onDrop={drop}
                  onRefuse={(on) => {
                    const x = payloadNow();
                    setRefusing(on && x && shelfRefused(planner, x) ? r.name : null);
                  }}
                />
              );
            })}
            {b.storyMarkers
              .filter((m) => ownerOf.get(m.id) == null)
              .map((m) => (
                <StoryMarkerChip key={m.id} m={m} h={markers.handlers} />
              ))}
            {markers.active && <MarkerDropZone position={b.slots.length} onDrop={markers.drop} />}
          </div>
        </div>
      </div>
      {shelf.length > 0 && (
        <UnallocatedShelf
          planner={planner}
          slots={shelf}
          collapsed={shelfCollapsed}
          dragging={drag?.kind === "shelf" ? drag.slot : null}
          filterBar={p.orphanFilterBar}
          onNewScene={() => edit((s) => addOrphanCell(s, true))}
          onOpen={(slot) => {
            const r = buildBeatRequest(planner, edit, slot, -1);
            if (r && writer) writer.openBeatWriter(r);
          }}
          onTitle={(slot, t) => edit((s) => setSlotField(s, "slotTitles", slot, t || null))}
          onAct={(slot, a) => edit((s) => setCardAct(s, slot, null, a))}
          onOwnChapter={(slot) => edit((s) => makeOwnChapter(s, slot))}
          onDragStart={(e, slot) => onDragStart(e, { kind: "shelf", slot })}
          onDragEnd={() => hold(null)}
        />
      )}
      <Header
        title="Unallocated Scenes"
        titled
        orphan
        trackIdx={null}
        collapsed={shelfCollapsed}
        active={false}
        onActivate={() => {}}
        onToggle={() => setShelfCollapsed((v) => !v)}
      />
    </div>
  );
}

/** The act button of a chapter: the next zone in order, for the chapter and its slots. */
function nextAct(s: PlannerState, name: string): PlannerState {
  const b = s.board;
  const rec = chapterRecords(b, {}).find((r) => r.name === name);
  if (!rec || !b.actZones.length) return s;
  const cur = zoneOfChapter(rec, b, s.chapterActMap);
  const next = b.actZones[(b.actZones.indexOf(cur) + 1) % b.actZones.length];
  const slotActTags = b.slotActTags.map((a, i) => (rec.orderedSlots.includes(i) ? next : a));
  return {
    ...s,
    chapterActMap: { ...s.chapterActMap, [name]: next },
    board: { ...b, slotActTags },
  };
}

function ZoneEnd({
  zoneIndex,
  addTile,
  onDrop,
  onAdd,
}: {
  zoneIndex: number;
  addTile: boolean;
  onDrop: () => void;
  onAdd: (blank: boolean) => void;
}) {
  const color = ZONE_END_COLORS[zoneIndex % ZONE_END_COLORS.length];

  return (
    <div
      data-zone-end={zoneIndex}
      onDragOver={(e) => e.preventDefault()}
      onDrop={(e) => {
        e.preventDefault();
        e.stopPropagation();
        onDrop();
      }}
      style={{
        flex: "none",
        width: 200,
        minHeight: 160,
        display: "flex",
        flexDirection: "column",
        gap: 8,
      }}
    >
      {addTile && (
        <AddTile
          onBlank={() => onAdd(true)}
          onEmpty={() => onAdd(false)}
          color={color}
          titles={[
            "Add blank scene card chapter to this act zone",
            "Add empty chapter to this act zone",
          ]}
        />
      )}
    </div>
  );
}

/** The view joined to the page: its model, screen flags and the board's card pieces. */
export function PlannerChaptersView({
  model,
  update,
  parts,
  drag,
}: {
  model: import("../screenState").PageModel;
  update: (
    f: (m: import("../screenState").PageModel) => import("../screenState").PageModel,
  ) => void;
  parts?: SceneCardParts;
  drag?: BoardDrag;
}) {
  const p = model.planner;
  const filter = useBeatMatch(model);
  const orphan = useOrphanFilter(model, update, { withRecent: true });
  if (!p) return null;
  const edit = (op: (pl: PlannerState) => PlannerState) =>
    update((m) => (m.planner ? { ...m, planner: op(m.planner) } : m));
  return (
    <ChaptersView
      planner={p}
      edit={edit}
      parts={parts}
      fannedChapters={model.screen.fannedChapters}
      cardHeight={model.screen.cardHeight}
      onToggleFanned={(name) =>
        update((m) => ({
          ...m,
          screen: {
            ...m.screen,
            fannedChapters: { ...m.screen.fannedChapters, [name]: !m.screen.fannedChapters[name] },
          },
        }))
      }
      arcBandOn={model.screen.arcBandOn}
      waveformExpanded={model.screen.waveformExpanded}
      filter={filter}
      orphanFilterBar={orphan?.bar}
      orphanSlotPasses={orphan?.passes}
      recentFirst={orphan?.recentFirst}
      charactersFiltered={model.screen.filters.selChars.length > 0}
      StructureWaveform={ChaptersWaveform}
      waveVis={model.screen.waveVis}
      onWaveVisChange={(waveVis) => update((m) => ({ ...m, screen: { ...m.screen, waveVis } }))}
      boardDrag={drag?.payload}
      dropOnSlot={drag?.boardDrop}
      markerTool={drag && { placing: drag.markerTool, done: drag.end }}
      onShowInDevelop={(slot) => {
        update((m) => ({ ...m, screen: { ...m.screen, chapterView: false, flashSlot: slot } }));
        setTimeout(
          () =>
            document
              .getElementById(`scene-card-${slot}`)
              ?.scrollIntoView({ behavior: "smooth", block: "nearest", inline: "center" }),
          120,
        );
        setTimeout(
          () =>
            update((m) =>
              m.screen.flashSlot === slot ? { ...m, screen: { ...m.screen, flashSlot: null } } : m,
            ),
          2500,
        );
      }}
    />
  );
}
