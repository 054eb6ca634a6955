// Draft Progress: the burn-up of words written against the target and deadline.
import { DAY_MS } from "../model/manuscript";
import { draftProgress, progressBlocker } from "../model/draftProgress";
import { fmt } from "../model/insight";
import {
  Legend,
  Panel,
  ReportEmpty,
  ReportTile,
  ReportViewHeading,
  Tiles,
} from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

export function ProgressView({ m }: ViewProps) {
  const target = m.inputs.targetWordCount;
  const p = draftProgress(m.inputs.wordHistory, target, m.inputs.targetDeadline);
  const blocker = progressBlocker(p.points.length, target);
  return (
    <>
      <ReportViewHeading
        title="Draft Progress"
        sub="Words written over time against your target and deadline, with the pace you need to land it."
      />
      {blocker || !target ? (
        <Panel title="Burn-up to target">
          <ReportEmpty>{blocker}</ReportEmpty>
        </Panel>
      ) : (
        <>
          <Tiles>
            <ReportTile
              lab="Words written"
              big={fmt(p.current)}
              unit={`/${Math.round(target / 1000)}k`}
              sub={`${Math.round((p.current / target) * 100)}% of target`}
            />
            <ReportTile lab="7-day pace" big={fmt(p.pace)} unit="/day" sub="words per day" />
            <ReportTile
              lab="Projected finish"
              big={p.margin === null ? "—" : fmt(Math.abs(p.margin))}
              unit={p.margin === null ? undefined : p.margin >= 0 ? " days early" : " days late"}
              sub="at current pace"
            />
            <ReportTile
              lab="Pace floor"
              big={p.paceFloor === null ? "—" : fmt(p.paceFloor)}
              unit={p.paceFloor === null ? undefined : "/day"}
              sub="to hit the deadline"
            />
          </Tiles>
          <Panel title="Burn-up to target" note={`cumulative words · target ${fmt(target)}`}>
            <BurnUp p={p} target={target} />
            <Legend
              items={[
                ["Written", "#6ea0d8"],
                ["Projected", "#4dbd86"],
                [
                  "Required pace",
                  "repeating-linear-gradient(90deg,#e0726c 0 3px,transparent 3px 5px)",
                ],
              ]}
            />
          </Panel>
        </>
      )}
    </>
  );
}

function BurnUp({ p, target }: { p: ReturnType<typeof draftProgress>; target: number }) {
  const first = p.points[0].instant;
  const last = p.points[p.points.length - 1];
  const daysIn = Math.round((last.instant - first) / DAY_MS);
  const span = p.daysLeft !== null ? Math.max(daysIn + p.daysLeft + 2, 10) : daysIn + 2;
  const x = (days: number) => 46 + (days / span) * 936;
  const y = (w: number) => 18 + (1 - w / target) * 268;
  const at = (t: number) => x((t - first) / DAY_MS);
  const line = p.points.map((q) => `${at(q.instant)},${y(q.words)}`).join(" ");
  const lx = at(last.instant);
  return (
    <div className="rh-dark">
      <svg viewBox="0 0 1000 320" data-chart="burn-up">
        {[0, 0.25, 0.5, 0.75, 1].map((f) => (
          <g key={f}>
            <line
              x1={46}
              x2={982}
              y1={y(f * target)}
              y2={y(f * target)}
              stroke="currentColor"
              strokeOpacity={0.12}
            />
            <text
              x={40}
              y={y(f * target) + 4}
              textAnchor="end"
              fontSize={11}
              fill="currentColor"
              opacity={0.7}
            >
              {`${Math.round((f * target) / 1000)}k`}
            </text>
          </g>
        ))}
        <line
          x1={46}
          x2={982}
          y1={y(target)}
          y2={y(target)}
          stroke="#4dbd86"
          strokeDasharray="6 4"
        />
        {p.daysLeft !== null && (
          <g>
            <line
              x1={x(daysIn + p.daysLeft)}
              x2={x(daysIn + p.daysLeft)}
              y1={18}
              y2={286}
              stroke="#e0726c"
              strokeDasharray="5 4"
            />
            <text
              x={x(daysIn + p.daysLeft)}
              y={300}
              textAnchor="middle"
              fontSize={11}
              fill="#e0726c"
            >
              Deadline
            </text>
            <line
              x1={lx}
              y1={y(last.words)}
              x2={x(daysIn + p.daysLeft)}
              y2={y(target)}
              stroke="#e0726c"
              strokeDasharray="3 3"
            />
          </g>
        )}
        <line x1={lx} x2={lx} y1={18} y2={286} stroke="currentColor" strokeOpacity={0.4} />
        <text x={lx} y={314} textAnchor="middle" fontSize={11} fill="currentColor" opacity={0.8}>
          Today
        </text>
        {p.daysNeeded !== null && (
          <g>
            <line
              x1={lx}
              y1={y(last.words)}
              x2={x(daysIn + p.daysNeeded)}
              y2={y(target)}
              stroke="#4dbd86"
              strokeDasharray="6 4"
            />
            <circle cx={x(daysIn + p.daysNeeded)} cy={y(target)} r={4} fill="#4dbd86" />
          </g>
        )}
        <polygon
          points={`${at(first)},${y(0)} ${line} ${lx},${y(0)}`}
          fill="#6ea0d8"
          opacity={0.15}
        />
        <polyline points={line} fill="none" stroke="#6ea0d8" strokeWidth={2.5} />
        <circle cx={lx} cy={y(last.words)} r={4.5} fill="#6ea0d8" />
      </svg>
    </div>
  );
}
