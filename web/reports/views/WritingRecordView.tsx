// Reports ▸ Writing Record: tracking state, the chain's integrity, development and writing
// time, the writing-days calendar, the time-lapse, gaps and flags, and the session log.
import { useEffect, useMemo, useState } from "react";
import { Panel, ReportInsight, ReportTile, ReportViewHeading, Tiles } from "../hub/reportParts";
import { fmt } from "../model/insight";
import { demoWritingRecord } from "../record/demoRecord";
import { recordCalendar } from "../record/recordCalendar";
import {
  dailyWords,
  formatDuration,
  writingRecordStats,
  type WritingRecordStats,
} from "../record/recordStats";
import { asWritingRecord, verifyWritingRecord, type WritingRecord } from "../record/writingRecord";
import { CompositionTimelapse } from "./CompositionTimelapse";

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

type Integrity = { kind: "none" } | { kind: "intact" } | { kind: "broken"; seq: number };

const shortDate = (ms: number) => new Date(ms).toLocaleDateString();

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

function StatusPanel(
  p: WritingRecordViewProps & { tracking: boolean; toggle: (on: boolean) => void },
) {
  const [confirm, setConfirm] = useState(false);
  if (p.demo)
    return (
      <Panel>
        <span className="rh-badge rh-badge-on">Example data</span>
        <p>
          This is a demonstration Writing Record with sample data, not your project. Turn tracking
          on to start building your own.
        </p>
        {!p.embedded && (
          <>
            <button type="button" className="rh-btn" onClick={() => p.onDemo(false)}>
              Exit demo
            </button>
            <button
              type="button"
              className="rh-btn rh-btn-accent"
              onClick={() => {
                p.onDemo(false);
                p.toggle(true);
              }}
            >
              Turn it on
            </button>
          </>
        )}
      </Panel>
    );
  return (
    <Panel>
      <span className={`rh-badge${p.tracking ? " rh-badge-on" : ""}`}>
        {p.tracking ? "Tracking on" : "Tracking paused"}
      </span>
      <p>
        {p.tracking
          ? "Every writing and development session is being recorded on this device."
          : "Tracking is off. Any writing done now is not recorded and will show as a gap in the record."}
      </p>
      {p.tracking ? (
        confirm ? (
          <p>
            <b>Stop tracking?</b> Work done while off is not recorded and appears as a gap.{" "}
            <button
              type="button"
              className="rh-btn rh-btn-crit"
              onClick={() => {
                setConfirm(false);
                p.toggle(false);
              }}
            >
              Stop tracking
            </button>
            <button type="button" className="rh-btn" onClick={() => setConfirm(false)}>
              Keep tracking
            </button>
          </p>
        ) : (
          <button type="button" className="rh-btn" onClick={() => setConfirm(true)}>
            Pause tracking
          </button>
        )
      ) : (
        <button type="button" className="rh-btn rh-btn-accent" onClick={() => p.toggle(true)}>
          Resume tracking
        </button>
      )}
      <button type="button" className="rh-link" onClick={() => p.onDemo(true)}>
        View demo
      </button>
    </Panel>
  );
}

function IntegrityPanel({ integrity, count }: { integrity: Integrity; count: number }) {
  const [mark, bold, text] =
    integrity.kind === "broken"
      ? [
          "✕",
          "Chain broken: record was altered",
          `Tampering detected at entry #${integrity.seq}. The record can no longer be trusted end to end.`,
        ]
      : integrity.kind === "intact"
        ? [
            "✓",
            "Verified: chain intact",
            `${fmt(count)} linked entries, unbroken from the first. Any edit or backdate would break this chain.`,
          ]
        : ["·", "No entries yet", "Start writing with tracking on to build the record."];
  return (
    <Panel title="Record integrity" note="SHA-256 hash chain · on-device">
      <div
        className={`rh-integrity rh-integrity-${integrity.kind}`}
        data-integrity={integrity.kind}
      >
        <span className="rh-integrity-mark">{mark}</span>
        <div>
          <b>{bold}</b>
          <div>{text}</div>
        </div>
      </div>
    </Panel>
  );
}

function ProvenancePanel({ stats }: { stats: WritingRecordStats }) {
  const figures: [string, string][] = [
    [formatDuration(stats.activeDevSec), "Time developing"],
    [fmt(stats.devChanges), "Development edits"],
    [fmt(stats.devKinds["plant-paid"] ?? 0), "Plants paid off"],
    [fmt(stats.devKinds["question-answered"] ?? 0), "Questions answered"],
    [fmt(stats.devKinds["relationship-linked"] ?? 0), "Relationships forged"],
  ];
  return (
    <Panel title="Provenance of development" note="what was built, not just typed">
      <p>
        This project was <b>developed</b>, not only typed. These are the authorial decisions
        recorded in the chain.
      </p>
      <div className="rh-figures">
        {figures.map(([big, lab]) => (
          <div key={lab} data-figure={lab}>
            <b>{big}</b>
            <span>{lab}</span>
          </div>
        ))}
      </div>
    </Panel>
  );
}

function RecordTiles({ stats }: { stats: WritingRecordStats }) {
  const typed = stats.inserts + stats.deletes + stats.pasteChars;
  const pasted = typed ? Math.round((stats.pasteChars / typed) * 100) : 0;
  return (
    <Tiles>
      <ReportTile
        lab="Writing days"
        big={fmt(stats.writingDays.size)}
        sub={stats.createdAt !== null ? `since ${shortDate(stats.createdAt)}` : ""}
      />
      <ReportTile
        lab="Time writing"
        big={formatDuration(stats.activeWriteSec)}
        sub="active, idle-filtered"
      />
      <ReportTile
        lab="Time developing"
        big={formatDuration(stats.activeDevSec)}
        sub="planning & structure"
      />
      <ReportTile
        lab="Typed vs pasted"
        big={`${pasted}%`}
        sub={`${fmt(stats.pasteCount)} ${stats.pasteCount === 1 ? "paste" : "pastes"} logged`}
      />
    </Tiles>
  );
}

function CalendarPanel({
  stats,
  history,
}: {
  stats: WritingRecordStats;
  history: Record<string, number>;
}) {
  const daily = useMemo(() => dailyWords(history), [history]);
  const cal = recordCalendar(stats.createdAt, daily, stats.writingDays);
  const days = Object.keys(history).sort();
  const total = days.length ? history[days[days.length - 1]] : 0;
  return (
    <Panel title="Writing days" note="darker = more words that day">
      <div className="rh-calendar">
        {Array.from({ length: cal.lead }, (_, k) => (
          <i key={`lead${k}`} className="rh-cal-blank" />
        ))}
        {cal.days.map((d) => (
          <i
            key={d.day}
            title={`${d.day}: ${fmt(d.words)} words`}
            data-day={d.day}
            style={{
              background:
                d.mix !== null
                  ? `color-mix(in srgb, var(--rh-accent) ${d.mix}%, var(--rh-bg-deep))`
                  : d.writing
                    ? "var(--rh-accent-bg)"
                    : "var(--rh-bg-deep)",
            }}
          />
        ))}
      </div>
      <div className="rh-cal-foot">
        Total {fmt(total)} words · {fmt(stats.writingDays.size)} writing days ·{" "}
        {fmt(stats.keystrokes)} keystrokes
      </div>
    </Panel>
  );
}

function FlagsPanel({ stats }: { stats: WritingRecordStats }) {
  if (!stats.offPeriods.length && !stats.anomalies.length) return null;
  return (
    <Panel title="Gaps & flags" note="shown openly, not hidden">
      {stats.offPeriods.map((o, k) => (
        <ReportInsight
          key={`off${k}`}
          k="warn"
          bold="Tracking was off"
          text={` from ${shortDate(o.from)} ${o.to !== null ? `to ${shortDate(o.to)}` : "(still off)"}. Work done in this window is not recorded.`}
        />
      ))}
      {stats.anomalies.map((a, k) => (
        <ReportInsight key={`an${k}`} k="crit" bold="" text={a} />
      ))}
    </Panel>
  );
}

const SESSION_ROWS = 60;

function SessionLog({ stats }: { stats: WritingRecordStats }) {
  const rows = [...stats.sessions].reverse().slice(0, SESSION_ROWS);
  return (
    <Panel title="Session log" note="most recent first">
      {rows.length === 0 ? (
        <div className="rh-empty">No writing sessions recorded yet.</div>
      ) : (
        <table className="rh-table">
          <thead>
            <tr>
              <th>Date</th>
              <th>Active</th>
              <th>Keystrokes</th>
              <th>Net characters</th>
              <th>Pastes</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((s, k) => (
              <tr key={k}>
                <td>{new Date(s.start).toLocaleString()}</td>
                <td>{formatDuration(s.activeSec)}</td>
                <td>{fmt(s.keystrokes)}</td>
                <td>{(s.net >= 0 ? "+" : "") + fmt(s.net)}</td>
                <td>{s.pasteCount ? `${s.pasteCount} (${s.pasteChars}c)` : "—"}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Panel>
  );
}
