// Story Health: the readiness gauge, its factors, the pacing fingerprint and what to look at.
import { actBands } from "../model/actBands";
import { healthInsights } from "../model/health";

import { readinessLabel } from "../model/reportModel";
import { actNumeral, peakScenes } from "../model/sceneModel";
import {
  ActBars,
  Bar,
  Insights,
  OpenLoopList,
  Panel,
  ReportEmpty,
  ReportTile,
  ReportViewHeading,
  Ring,
  Tiles,
} from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

function PacingFingerprint({ m, onScene }: Pick<ViewProps, "m" | "onScene">) {
  const n = m.n;
  const x = (k: number) => (n > 1 ? 34 + (950 * k) / (n - 1) : 34);
  const y = (v: number) => 12 + ((100 - v) / 100) * 156;
  const pts = m.scenes.map((s, k) => [x(k), y(s.intensity ?? 50)] as const);
  const peak = peakScenes(m.scenes);
  const hi = peak ? peak.at[peak.at.length - 1].i : -1;
  const bands = actBands(m.inputs.actMarkers, n);
  const edge = (k: number) => (k <= 0 ? 0 : k >= n ? x(n - 1) + 16 : (x(k - 1) + x(k)) / 2);
  const line = pts.map(([a, b]) => `${a},${b}`).join(" ");
  return (
    <div className="rh-dark">
      <svg viewBox="0 0 1000 200" data-chart="pacing">
        {bands.map((b, k) => (
          <g key={b.ordinal}>
            {k % 2 === 1 && (
              <rect
                x={edge(b.start)}
                y={0}
                width={edge(b.end) - edge(b.start)}
                height={180}
                fill="currentColor"
                opacity={0.05}
              />
            )}
            <text
              x={(edge(b.start) + edge(b.end)) / 2}
              y={194}
              textAnchor="middle"
              fontSize={11}
              fill="currentColor"
              opacity={0.7}
            >
              Act {actNumeral(b.ordinal)}
            </text>
          </g>
        ))}
        {[0, 25, 50, 75, 100].map((v) => (
          <line
            key={v}
            x1={0}
            x2={1000}
            y1={y(v)}
            y2={y(v)}
            stroke="currentColor"
            strokeOpacity={0.12}
          />
        ))}
        <polygon
          points={`${x(0)},${y(0)} ${line} ${x(n - 1)},${y(0)}`}
          fill="#6ea0d8"
          opacity={0.15}
        />
        <polyline points={line} fill="none" stroke="#6ea0d8" strokeWidth={2} />
        {m.scenes.map((s, k) => (
          <circle
            key={s.i}
            cx={pts[k][0]}
            cy={pts[k][1]}
            r={s.i === hi ? 6 : 3.5}
            fill={s.i === hi ? "#f0b25a" : "#6ea0d8"}
            style={{ cursor: "pointer" }}
            onClick={() => onScene(s.i)}
          >
            <title>{`${s.title} · intensity ${s.intensity ?? 50}`}</title>
          </circle>
        ))}
      </svg>
    </div>
  );
}

export function HealthView({ m, onScene, go }: ViewProps) {
  const r = m.readiness;
  const onPage = new Set(m.scenes.flatMap((s) => s.chars)).size;
  return (
    <>
      <ReportViewHeading
        title="Story Health"
        sub="One read on the whole book, computed from everything you have mapped. Every figure opens the scenes behind it."
      />
      <Panel>
        <div style={{ display: "flex", gap: 28, alignItems: "center" }}>
          <Ring score={r.score} size={130} label={readinessLabel(r.score)} />
          <div style={{ flex: 1 }}>
            {r.factors.map((f) => (
              <div
                className="rh-row"
                key={f.label}
                style={{ opacity: f.on ? 1 : 0.4 }}
                data-factor={f.label}
              >
                <span className="rh-row-lab">{f.label}</span>
                <Bar share={f.on ? f.value / 100 : 0} />
                <span className="rh-row-val">
                  {f.on ? `${f.value}%` : "—"} · {f.note}
                </span>
              </div>
            ))}
          </div>
        </div>
      </Panel>
      <Tiles>
        <ReportTile
          lab="Manuscript readiness"
          big={r.score}
          unit="/100"
          sub={readinessLabel(r.score)}
        />
        <ReportTile
          lab="Drafted"
          big={m.drafted}
          unit={`/${m.n}`}
          sub={`${m.n - m.drafted} scenes to write`}
        />
        <ReportTile
          lab="Open loops"
          big={m.loops.length}
          sub={`${m.threads.length} threads tracked`}
        />
        <ReportTile
          lab="Characters"
          big={m.inputs.allChars.length}
          sub={`${onPage} appear on the page`}
        />
      </Tiles>
      <div className="rh-two">
        <Panel
          title="Pacing fingerprint"
          link={{ label: "Open report →", onClick: () => go("experience") }}
        >
          {m.hasCurve ? (
            <PacingFingerprint m={m} onScene={onScene} />
          ) : (
            <ReportEmpty>No guide curve set yet.</ReportEmpty>
          )}
        </Panel>
        <Panel title="Open loops" link={{ label: "Open report →", onClick: () => go("threads") }}>
          <OpenLoopList list={m.loops} scenes={m.scenes} onScene={onScene} />
        </Panel>
      </div>
      <div className="rh-two">
        <Panel title="Act balance" note="scenes · words">
          <ActBars actInfo={m.acts} byWords={false} />
        </Panel>
        <Panel title="What to look at">
          <Insights list={healthInsights(m)} />
        </Panel>
      </div>
    </>
  );
}
