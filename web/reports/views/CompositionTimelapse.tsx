// The replay of the manuscript's growth: total words by day, frame by frame.
import { useEffect, useState } from "react";
import { fmt } from "../model/insight";
import { parseIsoDay } from "../dayText";
import { timelapseStepMs } from "../record/recordCalendar";

export interface TimelapsePoint {
  day: string;
  total: number;
}

const mediumDate = (day: string) =>
  parseIsoDay(day)?.toLocaleDateString(undefined, {
    year: "numeric",
    month: "short",
    day: "numeric",
  }) ?? day;

export function CompositionTimelapse({ points }: { points: TimelapsePoint[] }) {
  const s = points.length;
  const [frame, setF] = useState(Math.max(0, s - 1));
  const [playing, setPlaying] = useState(false);
  // A new list of days (the demo's, then the project's own) starts on its last day; until the
  // reset lands, the frame is clamped so it never points past the list.
  const days = points.map((p) => p.day).join();
  useEffect(() => {
    setF(Math.max(0, s - 1));
    setPlaying(false);
  }, [days, s]);
  const f = Math.min(frame, Math.max(0, s - 1));
  useEffect(() => {
    if (!playing) return;
    if (f >= s - 1) {
      setPlaying(false);
      return;
    }
    const t = setTimeout(() => setF((k) => k + 1), timelapseStepMs(s));
    return () => clearTimeout(t);
  }, [playing, f, s]);

  if (s < 2)
    return (
      <div className="rh-empty">
        Write across more than one day with tracking on, and your manuscript’s growth will replay
        here.
      </div>
    );
  const T = points[s - 1].total || 1;
  const x = (k: number) => 6 + (k / (s - 1)) * 888;
  const y = (total: number) => 10 + (1 - total / T) * 198;
  const shown = points.slice(0, f + 1);
  const line = shown
    .map((p, k) => `${k ? "L" : "M"}${x(k).toFixed(1)},${y(p.total).toFixed(1)}`)
    .join("");
  const area = `${line}L${x(f).toFixed(1)},208L${x(0).toFixed(1)},208Z`;
  const last = f === s - 1;
  const press = () => {
    if (last) setF(0);
    setPlaying((p) => (last ? true : !p));
  };
  return (
    <div className="rh-timelapse">
      <div className="rh-timelapse-head">
        <b>{fmt(points[f].total)} words</b> <span>{mediumDate(points[f].day)}</span>{" "}
        <span>
          day {f + 1} of {s}
        </span>
      </div>
      <svg viewBox="0 0 900 230" preserveAspectRatio="none" style={{ width: "100%", height: 200 }}>
        <path d={area} fill="var(--rh-accent-bg)" />
        <path d={line} fill="none" stroke="var(--rh-accent)" strokeWidth={2} />
        <line x1={x(f)} x2={x(f)} y1={6} y2={212} stroke="var(--rh-faint)" strokeWidth={1} />
      </svg>
      <div className="rh-timelapse-controls">
        <button type="button" className="rh-btn" onClick={press}>
          {playing ? "❚❚ Pause" : last ? "↺ Replay" : "▶ Play"}
        </button>
        <input
          type="range"
          min={0}
          max={s - 1}
          value={f}
          aria-label="Day"
          onChange={(e) => {
            setPlaying(false);
            setF(Number(e.target.value));
          }}
        />
      </div>
    </div>
  );
}
