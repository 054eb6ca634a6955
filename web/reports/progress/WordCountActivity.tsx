// The Word Count panel's deadline and writing-activity sections: the daily quota, words today,
// the streak and the 14-day chart.
import { fortnightBars, type DeadlineQuota, type WordHistory } from "./wordHistory";

const fmt = (n: number) => n.toLocaleString();
const plural = (n: number, one: string, many: string) => (n === 1 ? one : many);

export const wcSection: React.CSSProperties = {
  padding: "10px 14px",
  borderTop: "1px solid rgba(128,128,128,0.2)",
};
export const wcHead: React.CSSProperties = {
  fontSize: 11,
  fontWeight: 700,
  textTransform: "uppercase",
  opacity: 0.7,
  marginBottom: 6,
};

export function DeadlineSection(p: {
  deadline: string | null;
  quota: DeadlineQuota | null;
  onChange: (d: string | null) => void;
}) {
  return (
    <section style={wcSection} data-wc-section="deadline">
      <div style={wcHead}>Deadline</div>
      <input
        type="date"
        value={p.deadline ?? ""}
        aria-label="Deadline"
        onChange={(e) => p.onChange(e.target.value || null)}
      />
      {p.deadline && (
        <button type="button" onClick={() => p.onChange(null)} aria-label="Clear deadline">
          ✕
        </button>
      )}
      {p.quota && (
        <div data-testid="wc-quota" style={{ marginTop: 6, fontSize: 12 }}>
          {p.quota.quota === 0
            ? "Target reached"
            : `${fmt(p.quota.quota)} words/day for ${p.quota.daysLeft} ${plural(p.quota.daysLeft, "day", "days")} to finish on time`}
        </div>
      )}
    </section>
  );
}

export function ActivitySection(p: {
  history: WordHistory;
  written: number;
  today: number;
  streak: number;
  quota: DeadlineQuota | null;
  now: number;
}) {
  const bars = fortnightBars(p.history, p.written, p.now);
  const quota = p.quota && p.quota.quota > 0 ? p.quota.quota : null;
  const met = quota !== null && p.today >= quota;
  return (
    <section style={wcSection} data-wc-section="activity">
      <div style={wcHead}>Writing Activity</div>
      <div style={{ display: "flex", alignItems: "baseline", gap: 8 }}>
        <b data-testid="wc-today" style={{ fontSize: 20, color: met ? "#10b981" : undefined }}>
          {fmt(p.today)}
        </b>
        <span style={{ fontSize: 12 }}>today{quota !== null ? ` / ${fmt(quota)} quota` : ""}</span>
        {p.streak > 0 && (
          <span
            data-testid="wc-streak"
            style={{ marginLeft: "auto", color: "#f59e0b", fontSize: 12 }}
          >
            🔥 {p.streak} {plural(p.streak, "day", "days")}
          </span>
        )}
      </div>
      {quota !== null && (
        <div
          style={{
            height: 4,
            background: "rgba(128,128,128,0.2)",
            borderRadius: 2,
            margin: "6px 0",
          }}
        >
          <div
            style={{
              width: `${Math.min(100, (p.today / quota) * 100)}%`,
              height: "100%",
              background: met ? "#10b981" : "#3b82f6",
              borderRadius: 2,
            }}
          />
        </div>
      )}
      <div
        data-testid="wc-chart"
        style={{ display: "flex", alignItems: "flex-end", gap: 2, height: 36, marginTop: 8 }}
      >
        {bars.map((b) => (
          <div
            key={b.day}
            title={`${b.day}: ${fmt(b.words)} words`}
            style={{
              flex: 1,
              height: b.height,
              borderRadius: 1,
              background: b.words > 0 ? "rgba(59,130,246,0.75)" : "rgba(128,128,128,0.2)",
            }}
          />
        ))}
      </div>
      <div style={{ display: "flex", justifyContent: "space-between", fontSize: 10, opacity: 0.6 }}>
        <span>14 days ago</span>
        <span>today</span>
      </div>
    </section>
  );
}
