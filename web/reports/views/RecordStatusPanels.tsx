// The Writing Record view's upper panels: tracking status, chain integrity, development
// provenance and the summary tiles.
import { useState } from "react";
import { Panel, ReportTile, Tiles } from "../hub/reportParts";
import { fmt } from "../model/insight";
import { formatDuration, type WritingRecordStats } from "../record/recordStats";
import type { WritingRecordViewProps } from "./WritingRecordView";

export type Integrity = { kind: "none" } | { kind: "intact" } | { kind: "broken"; seq: number };

export const shortDate = (ms: number) => new Date(ms).toLocaleDateString();

export function StatusPanel(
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

export function IntegrityPanel({ integrity, count }: { integrity: Integrity; count: number }) {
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

export function ProvenancePanel({ stats }: { stats: WritingRecordStats }) {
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

export function RecordTiles({ stats }: { stats: WritingRecordStats }) {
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
