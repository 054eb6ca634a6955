"use client";
// The waveform panel under the planner toolbar while the waveform is open (not in the Chapters
// view or Glance), with the Live Reporting signals of the active board.
import { useEffect, useMemo } from "react";
import { lazyPart } from "@/frame/lazyPart";
import { ORPHAN_TRACK } from "@/planner/model/boardState";
import { trackGroupsOf } from "@/planner/model/slotOps";
import { senseReading } from "@/reports/model/senseReading";
import { pacingCounts, storyHealthWarnings } from "@/reports/storyAlerts";
import { scrollToSceneCard } from "@/story/entries/scrollToSceneCard";
import { panelInputs, stepTrack } from "@/overviews/waveform/panelInputs";
import { SENSES } from "@/overviews/waveform/waveModel";
import { SprintClock } from "@/reports/sprint/pixelClock";
import { threadPressure } from "./chapters/chaptersModel";
import { boardScrollLeft, subscribeBoardScroll } from "./boardScroll";
import { useBeatMatch } from "./filterMount";
import type { PlannerHostProps } from "./PlannerPage";
import { usePlannerSprint, waveformShown } from "./sprintMount";
import { GoalFireworks } from "@/reports/sprint/GoalFireworks";

const WaveformPanel = lazyPart(() =>
  import("@/overviews/waveform/WaveformPanel").then((m) => m.WaveformPanel),
);

export const LIVE_REPORTING_KEY = "qx-live-reporting-v1";

export function readLiveReporting(): boolean {
  try {
    return window.localStorage.getItem(LIVE_REPORTING_KEY) !== "0";
  } catch {
    return true;
  }
}

function writeLiveReporting(on: boolean) {
  try {
    window.localStorage.setItem(LIVE_REPORTING_KEY, on ? "1" : "0");
  } catch {
    // A refused write keeps the flag for this session.
  }
}

const curveOf = (v: unknown): (number | null)[] | null =>
  Array.isArray(v) ? v.map((x) => (typeof x === "number" && Number.isFinite(x) ? x : null)) : null;

export function WaveformMount({ model, update }: PlannerHostProps) {
  const s = model.screen;
  const p = model.planner;
  const shown = waveformShown(model);
  const match = useBeatMatch(model);
  const sprint = usePlannerSprint();
  useEffect(() => {
    const on = readLiveReporting();
    update((m) =>
      m.screen.liveReporting === on ? m : { ...m, screen: { ...m.screen, liveReporting: on } },
    );
  }, [update]);

  const b = p?.board ?? null;
  const story = p?.story ?? null;
  const live = s.liveReporting;
  const warnings = useMemo(
    () =>
      b && story && shown
        ? storyHealthWarnings(
            {
              slots: b.slots,
              slotChars: b.slotChars,
              slotLocations: b.slotLocations,
              plantPayoffs: story.plantPayoffs,
            },
            live,
          )
        : [],
    [b, story, live, shown],
  );
  const anySense = SENSES.some(([k]) => s.waveVis[k]);
  const senses = useMemo(
    () =>
      b && shown && anySense
        ? senseReading({ notes: b.slotNotes, synopses: b.slotSynopses, stackNotes: b.stackNotes })
            .senseData
        : null,
    [b, shown, anySense],
  );
  const pressure = useMemo(
    () => (b && story && shown ? threadPressure(story, b.slots.length) : null),
    [b, story, shown],
  );
  if (!p || !b || !shown) return null;

  const groups = trackGroupsOf(p);
  const lanes = groups.filter((g) => g.title !== ORPHAN_TRACK);
  const tracks = lanes.map((g) => ({ title: g.title, slotIndices: g.slotIndices }));
  const activeGroup = p.view.activeTrack != null ? groups[p.view.activeTrack] : undefined;
  const chosenLane = activeGroup && activeGroup.title != null ? lanes.indexOf(activeGroup) : -1;
  const chosen = chosenLane >= 0 ? chosenLane : null;
  const fanned = new Set([...p.view.fannedSlots, ...(match?.slotsWithMatchingStack ?? [])]);
  const stackLength = (slot: number) => b.stacks[slot]?.length ?? 0;
  const inp = panelInputs(tracks, chosen, b.slots, stackLength, fanned, b.storyMarkers);
  const guide = curveOf(b.extra.guideCurve);
  const choose = (lane: number | null) =>
    update((m) =>
      m.planner
        ? {
            ...m,
            planner: {
              ...m.planner,
              view: {
                ...m.planner.view,
                activeTrack: lane == null ? null : groups.indexOf(lanes[lane]),
              },
            },
          }
        : m,
    );
  const setScreen = (over: Partial<typeof s>) =>
    update((m) => ({ ...m, screen: { ...m.screen, ...over } }));

  return (
    <WaveformPanel
      wave={{
        slots: inp.columns.map((c) => c.card),
        sourceSlots: b.slots,
        guideCurve: guide ? inp.columns.map((c) => guide[c.slot] ?? null) : null,
        trackGroups: inp.others,
        activeTrackIdx: inp.activeIdx,
        trackInlineOffsets: inp.inlineOffsets,
        markerXOffsets: inp.columns.map((c) => c.offset),
        pressureData: pressure ? inp.columns.map((c) => pressure[c.slot] ?? null) : null,
        senseData: senses
          ? Object.fromEntries(
              SENSES.map(([k]) => [
                k,
                inp.columns.map((c) => senses[k as keyof typeof senses]?.[c.slot] ?? null),
              ]),
            )
          : null,
      }}
      heatSlots={b.slots}
      actMarkers={b.actMarkers}
      actLabels={b.actLabels}
      subscribeScroll={subscribeBoardScroll}
      scrollLeft={boardScrollLeft}
      heatBandOn={s.heatBandOn}
      onHeatBand={(on) => setScreen({ heatBandOn: on })}
      waveVis={s.waveVis}
      onWaveVis={(v) => setScreen({ waveVis: v })}
      pacing={pacingCounts(b.slots)}
      undoDepth={p.undo.length}
      overlay={
        <>
          {s.sprintOpen && sprint.ctx && <SprintClock ctx={sprint.ctx} arcH={140} />}
          {sprint.fireworks && (
            <div style={{ position: "absolute", inset: 0, pointerEvents: "none", zIndex: 2 }}>
              <GoalFireworks onDone={sprint.endFireworks} />
            </div>
          )}
        </>
      }
      tracks={
        tracks.some((t) => t.title != null)
          ? {
              title: chosen != null ? tracks[chosen].title : null,
              allTracks: chosen == null,
              onPrev: () => choose(stepTrack(tracks, chosen, -1)),
              onNext: () => choose(stepTrack(tracks, chosen, 1)),
            }
          : null
      }
      reporting={{
        on: live,
        warnings,
        onToggle: (on) => {
          writeLiveReporting(on);
          setScreen({ liveReporting: on });
        },
        onJump: (slot) =>
          scrollToSceneCard(slot, { behavior: "smooth", block: "nearest", inline: "center" }),
        onDetailed: () => setScreen({ reportsOpen: true, reportsView: "health" }),
      }}
    />
  );
}
