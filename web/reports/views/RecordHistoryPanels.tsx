// The Writing Record view's history panels: the writing-days calendar, gaps and flags, and the
// session log.
import { useMemo } from "react";
import { Panel, ReportInsight } from "../hub/reportParts";
import { fmt } from "../model/insight";
import { recordCalendar } from "../record/recordCalendar";
import { dailyWords, formatDuration, type WritingRecordStats } from "../record/recordStats";
import { shortDate } from "./RecordStatusPanels";

export function CalendarPanel({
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

export function FlagsPanel({ stats }: { stats: WritingRecordStats }) {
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

export function SessionLog({ stats }: { stats: WritingRecordStats }) {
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
