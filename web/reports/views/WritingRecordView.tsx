// Reports ▸ Writing Record: tracking state, the chain's integrity, development and writing
// time, the writing-days calendar, the time-lapse, gaps and flags, and the session log.
import { useEffect, useMemo, useState } from "react";
import { Panel, ReportInsight, ReportViewHeading } from "../hub/reportParts";
import { demoWritingRecord } from "../record/demoRecord";
import { writingRecordStats } from "../record/recordStats";
import { asWritingRecord, verifyWritingRecord, type WritingRecord } from "../record/writingRecord";
import { CompositionTimelapse } from "./CompositionTimelapse";
import { CalendarPanel, FlagsPanel, SessionLog } from "./RecordHistoryPanels";
import {
  IntegrityPanel,
  ProvenancePanel,
  RecordTiles,
  StatusPanel,
  type Integrity,
} from "./RecordStatusPanels";

export interface RecordViewInputs {
  writingRecord: unknown;
  trackWritingRecord: boolean;
  /** Appends are failing and waiting to be retried. */
  recordFailing?: boolean;
  onToggleTracking?: (on: boolean) => void;
}

export interface WritingRecordViewProps extends RecordViewInputs {
  wordHistory: Record<string, number>;
  demo: boolean;
  embedded: boolean;
  onDemo: (on: boolean) => void;
}

export const RECORD_FAILING = "Recording is failing: recent entries could not be added.";

function useIntegrity(record: WritingRecord | null, demo: boolean): Integrity {
  const [v, setV] = useState<Integrity>({ kind: "none" });
  useEffect(() => {
    let live = true;
    setV({ kind: "none" });
    if (demo) setV({ kind: "intact" });
    else if (record && record.entries.length)
      verifyWritingRecord(record).then(
        (r) => live && setV(r.ok ? { kind: "intact" } : { kind: "broken", seq: r.brokenAt ?? 0 }),
        () => {},
      );
    return () => {
      live = false;
    };
  }, [record, demo]);
  return v;
}

export function WritingRecordView(p: WritingRecordViewProps) {
  const example = useMemo(() => (p.demo ? demoWritingRecord() : null), [p.demo]);
  const own = useMemo(() => asWritingRecord(p.writingRecord), [p.writingRecord]);
  const record = example ? example.record : own;
  const history = example ? example.history : p.wordHistory;
  const tracking = !p.demo && p.trackWritingRecord;
  const stats = useMemo(() => writingRecordStats(record), [record]);
  const integrity = useIntegrity(record, p.demo);
  const toggle = (on: boolean) => p.onToggleTracking?.(on);

  const heading = (
    <ReportViewHeading
      title="Writing Record"
      sub="A continuous, on-device, tamper-evident record of how this project was written and developed. Opt-in and private. The record travels inside the .tlwp file."
    />
  );
  if (!p.demo && !tracking && !record?.entries.length)
    return (
      <>
        {heading}
        <Panel>
          <div className="rh-record-invite">
            <h3>Show how you wrote it.</h3>
            <p>
              Turn on the Writing Record to keep a private, on-device log of how this project is
              written and developed: writing days, active time, keystrokes vs. pastes, and
              development activity. Your writing and this record never leave your machine, and the
              record is saved inside your .tlwp so it follows the project. It is tamper-evident: any
              later edit to the log is detectable.
            </p>
            <button type="button" className="rh-btn rh-btn-accent" onClick={() => toggle(true)}>
              Start tracking this project
            </button>
            <button type="button" className="rh-btn" onClick={() => p.onDemo(true)}>
              View demo
            </button>
          </div>
        </Panel>
      </>
    );

  return (
    <>
      {heading}
      <StatusPanel {...p} tracking={tracking} toggle={toggle} />
      {p.recordFailing && !p.demo ? <ReportInsight k="crit" bold={RECORD_FAILING} text="" /> : null}
      <IntegrityPanel integrity={integrity} count={record?.entries.length ?? 0} />
      <ProvenancePanel stats={stats} />
      <RecordTiles stats={stats} />
      <CalendarPanel stats={stats} history={history} />
      <Panel title="Composition time-lapse" note="word counts only · never your text">
        <CompositionTimelapse
          points={Object.keys(history)
            .sort()
            .map((day) => ({ day, total: history[day] }))}
        />
      </Panel>
      <FlagsPanel stats={stats} />
      <SessionLog stats={stats} />
    </>
  );
}
