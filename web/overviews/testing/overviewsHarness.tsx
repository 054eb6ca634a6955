// A bare page around the story overviews for the browser tests: the arcs overview, the beat
// filter dialog, Probe, the story timeline and the waveform panel over one small fixture story,
// with every callback recorded.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import { BLANK_SCENE_CARD, type Card } from "@/cards/model";
import type { PlantPayoff, StoryQuestion } from "@/story/model/records";
import { ArcsOverview } from "../arcs/ArcsOverview";
import type { ArcsView } from "../arcs/arcRows";
import { BeatFilterDialog } from "../filter/BeatFilterDialog";
import { ProbeSearch } from "../probe/ProbeSearch";
import type { ProbeBoard } from "../probe/probeModel";
import { StoryTimelinePanel } from "../timeline/StoryTimelinePanel";
import type { StoryDateZone } from "../timeline/timelineModel";
import { WaveformPanel } from "../waveform/WaveformPanel";
import { DEFAULT_WAVE_VISIBILITY } from "../waveform/waveModel";
import { storyHealthWarnings, pacingCounts } from "@/reports/storyAlerts";
import { EMPTY_BEAT_FILTER } from "@/planner/model/beatFilter";

type Surface = "arcs" | "filter" | "probe" | "timeline" | "waveform";
interface Opening {
  surface: Surface;
  view?: ArcsView;
  empty?: boolean;
}
interface HarnessApi {
  open: (o: Opening) => void;
  calls: unknown[][];
  setScroll: (left: number) => void;
}
declare global {
  interface Window {
    __overviews: HarnessApi;
  }
}
const api = { calls: [] } as unknown as HarnessApi;
window.__overviews = api;
const record =
  (name: string) =>
  (...args: unknown[]) =>
    api.calls.push([name, ...args]);

const PACE: Card["pacingDelta"][] = [
  "Static",
  "Static",
  "Static",
  "Acceleration",
  "Deceleration",
  null,
  "Static",
  "Acceleration",
  null,
  "Static",
];
const LOAD: Card["cognitiveLoad"][] = [
  "High",
  "Low",
  "Medium",
  null,
  "High",
  "Low",
  "Medium",
  "High",
  null,
  "Low",
];
const slots: (Card | null)[] = PACE.map((pacingDelta, i) =>
  i === 8
    ? null
    : {
        ...BLANK_SCENE_CARD,
        id: -1,
        uid: `u${i}`,
        pacingDelta,
        cognitiveLoad: LOAD[i],
        powerSuspense: (i % 5) + 1,
        lensColor: i % 2 ? "#6366f1" : "#f59e0b",
      },
);
const titles = [
  "Arrival",
  "The letter",
  "Market",
  "Storm",
  "Lighthouse",
  "Confession",
  "Return",
  "Wreck",
  null,
  "Dawn",
];
const questions: StoryQuestion[] = [
  {
    id: "q1",
    type: "central",
    status: "open",
    text: "Who sent the letter?",
    raisedAt: 1,
    stages: [3, 5],
    answeredAt: 7,
    charNames: ["Ana"],
    arcNotes: {
      "1": { note: "First hint", color: "#3b82f6" },
      "7": { note: "Revealed", color: "#dc2626" },
    },
  },
  {
    id: "q2",
    type: "theme",
    status: "open",
    text: "Will the town forgive her?",
    raisedAt: 2,
    stages: [],
    answeredAt: null,
    charNames: ["Ben"],
  },
  {
    id: "q3",
    type: "subplot",
    status: "dropped",
    text: "The missing boat",
    raisedAt: 0,
    stages: [],
    answeredAt: 0,
  },
];
const plants: PlantPayoff[] = [
  {
    id: "p1",
    type: "object",
    status: "open",
    name: "The brass key",
    plantedAt: 0,
    appearances: [4],
    payoffAt: null,
  },
  {
    id: "p2",
    type: "phrase",
    status: "paid-off",
    name: "Red sky at night",
    plantedAt: 3,
    appearances: [],
    payoffAt: 9,
  },
];
const n = slots.length;
const nul = <T,>() => Array.from({ length: n }, () => null as T | null);
const probeBoards: ProbeBoard[] = [
  {
    id: "a",
    name: "Harbour",
    chapterTitles: ["Part one", ...nul<string>().slice(1)],
    slotTitles: titles,
    slotNotes: titles.map((t) =>
      t ? `<p><span style="x">The ${t.toLowerCase()} scene.</span></p>` : null,
    ),
    slotChars: titles.map((_, i) => (i % 2 ? ["Ana"] : ["Ben"])),
    slotLocations: nul(),
    slotBeatDescs: nul(),
    slotPovChars: nul(),
    slotColors: nul(),
    stackTitles: nul(),
    stackNotes: nul(),
    stackChars: nul(),
    slotPurposes: nul(),
    slotCharMotivations: nul(),
  } as ProbeBoard,
  {
    id: "b",
    name: "Inland",
    chapterTitles: [null],
    slotTitles: ["Farmhouse"],
    slotNotes: ["<p>Ploughing in the rain.</p>"],
    slotChars: [null],
    slotLocations: [null],
    slotBeatDescs: [null],
    slotPovChars: [null],
    slotColors: [null],
    stackTitles: [null],
    stackNotes: [null],
    stackChars: [null],
    slotPurposes: [null],
    slotCharMotivations: [null],
  } as ProbeBoard,
];
const zones0: StoryDateZone[] = [
  { id: "zone-1", name: "The trial", color: "#6366f1", sortKey: 10 },
  { id: "zone-2", name: "Childhood", color: "#ef4444", sortKey: 20 },
];
let scroll = 0;
const scrollers = new Set<(l: number) => void>();
api.setScroll = (l) => {
  scroll = l;
  scrollers.forEach((f) => f(l));
};

function Page() {
  const [o, setO] = useState<Opening | null>(null);
  const [filters, setFilters] = useState(EMPTY_BEAT_FILTER);
  const [zones, setZones] = useState(zones0);
  const [slotDates, setSlotDates] = useState<(string | null)[]>([
    "zone-1",
    "zone-2",
    "zone-1",
    null,
    null,
    null,
    null,
    null,
    null,
    null,
  ]);
  const [heat, setHeat] = useState(false);
  const [vis, setVis] = useState(DEFAULT_WAVE_VISIBILITY);
  const [live, setLive] = useState(true);
  api.open = (next) => setO({ ...next });
  if (!o) return null;
  const close = () => {
    record("close")();
    setO(null);
  };
  const board = o.empty ? [] : slots;
  if (o.surface === "arcs")
    return (
      <ArcsOverview
        storyQuestions={questions}
        plantPayoffs={plants}
        knowledgeItems={[]}
        slotTitles={o.empty ? [] : titles}
        stackTitles={o.empty ? [] : nul()}
        cardUidToPos={new Map()}
        allChars={["Ana", "Ben"]}
        actMarkers={[4, 8]}
        actLabels={["Setup", "Confrontation", "Resolution"]}
        initialView={o.view}
        onClose={close}
        onOpenBeat={record("openBeat")}
        onUpdateArcNote={record("arcNote")}
        onBuildArcStep={record("buildStep")}
        onEditArc={record("editArc")}
      />
    );
  if (o.surface === "filter")
    return (
      <BeatFilterDialog
        filters={filters}
        onChange={(f) => {
          setFilters(f);
          record("filters")(f);
        }}
        onClose={close}
        characters={["Ana", "Ben"]}
        locations={["Docks"]}
        acts={["Setup"]}
        colors={["fill:#ff0000"]}
        matchCount={filters.selChars.length ? 1 : 2}
        total={2}
      />
    );
  if (o.surface === "probe")
    return (
      <ProbeSearch
        open
        onClose={close}
        boards={probeBoards}
        storyQuestions={questions}
        charProfiles={{ Ana: [{ text: "Wants to find the storm's sender" }] }}
        charFacts={{}}
        charBackstory={{ Ben: [{ text: "Lost a boat in a storm" }] }}
        onNavigate={record("navigate")}
        onOpenChar={record("openChar")}
      />
    );
  if (o.surface === "timeline")
    return (
      <StoryTimelinePanel
        open
        onClose={close}
        zones={zones}
        onZonesChange={setZones}
        slotDates={slotDates}
        onSlotDatesChange={setSlotDates}
        slotTitles={titles}
        slotNotes={nul()}
        slotIds={slots.map((c) => c?.id ?? null)}
        slotDateValues={[
          "2026-12-15",
          "0950-03-02",
          "1850-01-01",
          null,
          null,
          null,
          null,
          null,
          null,
          null,
        ]}
        stackDateValues={nul()}
        stackSlotIds={nul()}
        stackTitles={nul()}
      />
    );
  const warnings = storyHealthWarnings(
    { slots: board, slotChars: nul(), slotLocations: nul(), plantPayoffs: plants },
    live,
  );
  return (
    <div style={{ width: 1400 }}>
      <WaveformPanel
        wave={{
          slots: board,
          guideCurve: board.map((_, i) => i / Math.max(1, n - 1)),
          markerXOffsets: board.map((_, i) => (i >= 5 ? 28 : 0)),
        }}
        heatSlots={board}
        actMarkers={[4, 8]}
        actLabels={null}
        subscribeScroll={(l) => {
          scrollers.add(l);
          return () => scrollers.delete(l);
        }}
        scrollLeft={() => scroll}
        heatBandOn={heat}
        onHeatBand={setHeat}
        waveVis={vis}
        onWaveVis={setVis}
        pacing={pacingCounts(board)}
        undoDepth={2}
        tracks={null}
        reporting={{
          on: live,
          warnings,
          onToggle: setLive,
          onJump: record("jump"),
          onDetailed: record("detailed"),
        }}
      />
    </div>
  );
}

createRoot(document.getElementById("root")!).render(<Page />);
