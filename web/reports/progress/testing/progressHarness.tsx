// A bare page around the writing-progress surfaces for the browser tests: the Writing Record
// view in the hub over a real chained record, the Word Count panel over a small board, and the
// sprint bar with its timer. What the callbacks receive is recorded.
import { useState } from "react";
import { createRoot } from "react-dom/client";
import { StoryReportsHub } from "../../hub/StoryReportsHub";
import { EMPTY_REPORT_INPUTS } from "../../model/reportInputs";
import {
  appendWritingRecordEntry,
  createWritingRecord,
  type WritingRecord,
} from "../../record/writingRecord";
import { SprintBar } from "../../sprint/SprintBar";
import { useSprintTimer } from "../../sprint/useSprintTimer";
import { addDaysIsoDay, formatIsoDay } from "../../dayText";
import { WordCountPanel } from "../WordCountPanel";

interface Opening {
  kind: "record" | "panel" | "sprint";
  /** Entries of the record (a mark, then sessions); the one at `tamper` gets its ts changed. */
  entries?: number;
  tamper?: number;
  demo?: boolean;
  /** Word history by day offset from today ("-1": yesterday's total). */
  history?: Record<string, number>;
}
interface HarnessApi {
  open: (o: Opening) => Promise<void>;
  toggles: boolean[];
  targets: (number | null)[];
  sceneTargets: [number, number | null][];
  deadlines: (string | null)[];
}
declare global {
  interface Window {
    __progress: HarnessApi;
  }
}

const api = { toggles: [], targets: [], sceneTargets: [], deadlines: [] } as unknown as HarnessApi;
window.__progress = api;

async function chained(n: number, tamper?: number): Promise<WritingRecord> {
  const day = 86_400_000;
  const t0 = Date.now() - n * day;
  let r = createWritingRecord(t0);
  r = await appendWritingRecordEntry(r, "mark", { event: "tracking-on" }, t0);
  for (let i = 1; i < n; i++) {
    const start = t0 + i * day;
    r = await appendWritingRecordEntry(
      r,
      "session",
      {
        start,
        end: start + 600_000,
        activeSec: 540,
        keystrokes: 900,
        inserts: 800,
        deletes: 100,
        pasteCount: 0,
        pasteChars: 0,
        cadence: [1, 2, 3, 4, 5, 6, 7, 8],
      },
      start + 600_000,
    );
  }
  if (tamper !== undefined)
    r.entries[tamper] = { ...r.entries[tamper], ts: r.entries[tamper].ts + 1 };
  return r;
}

function Sprint() {
  const ctx = useSprintTimer();
  return <SprintBar ctx={ctx} onClose={() => {}} wordsInSprint={0} waveformOpen={false} />;
}

const slots = [{ id: 1 }, { id: 2 }, null, { id: 3 }];

function Page() {
  const [o, setO] = useState<(Opening & { record?: WritingRecord | null }) | null>(null);
  const [target, setTarget] = useState<number | null>(null);
  const [sceneTargets, setSceneTargets] = useState<(number | null)[]>([1000, null, null, 500]);
  api.open = async (next) => {
    const record = next.entries ? await chained(next.entries, next.tamper) : null;
    const today = formatIsoDay();
    const history = Object.fromEntries(
      Object.entries(next.history ?? {}).map(([k, n]) => [addDaysIsoDay(today, Number(k)), n]),
    );
    setO({ ...next, history, record });
  };
  if (!o) return null;
  if (o.kind === "record")
    return (
      <StoryReportsHub
        {...EMPTY_REPORT_INPUTS}
        wordHistory={o.history ?? {}}
        initialView="record"
        initialRecDemo={o.demo}
        writingRecord={o.record ?? null}
        trackWritingRecord={!!o.record}
        onToggleTracking={(on) => api.toggles.push(on)}
        onClose={() => {}}
        onOpenBeat={() => {}}
        onPrint={async () => true}
      />
    );
  if (o.kind === "sprint") return <Sprint />;
  return (
    <WordCountPanel
      slotModes={[null, null, null, "research"]}
      slotWordCounts={sceneTargets}
      stackWordCounts={[[200], null, null, null]}
      slotActualWordCounts={[1200, 300, null, 800]}
      stackActualWordCounts={[[100], null, null, null]}
      displaySlots={slots}
      displayTitles={["Arrival", null, null, "Notes"]}
      displayStackSlots={[[{}], null, null, null]}
      displayStackTitles={[[null], null, null, null]}
      chapterGroups={[
        { chapterIdx: 0, title: "Part One", slotIndices: [0, 1] },
        { chapterIdx: 2, title: "", slotIndices: [2, 3] },
      ]}
      onSlotWordCountChange={(slot, v) => {
        api.sceneTargets.push([slot, v]);
        setSceneTargets((t) => t.map((x, i) => (i === slot ? v : x)));
      }}
      onStackWordCountChange={() => {}}
      targetWordCount={target}
      onTargetChange={(v) => {
        api.targets.push(v);
        setTarget(v);
      }}
      targetDeadline={null}
      onDeadlineChange={(d) => api.deadlines.push(d)}
      wordHistory={o.history ?? {}}
      onClose={() => {}}
    />
  );
}

createRoot(document.getElementById("root")!).render(<Page />);
