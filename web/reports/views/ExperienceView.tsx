// Reader Experience: five lanes on one scene axis, and the Reading panel.
import { SDT } from "@/cards/model/sdt";
import { peakScenes, type ReportScene } from "../model/sceneModel";
import {
  REPORT_SENSES,
  STEP_NAMES,
  experienceInsights,
  hasSenseValue,
  sceneDemand,
  sceneSpeed,
  sceneTension,
  senseAt,
  senseFigures,
} from "../model/senses";
import { Legend, Panel, ReadingPanel, ReportEmpty, ReportViewHeading } from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

const COL = 48;
const cx = (k: number) => 16 + (k + 0.5) * COL;

function Lane(p: {
  caption: string;
  note: string;
  height: number;
  width: number;
  empty: string | null;
  seps: number[];
  children?: React.ReactNode;
}) {
  return (
    <>
      <div className="rh-lane-cap">
        {p.caption}
        <span>{p.note}</span>
      </div>
      {p.empty ? (
        <div style={{ fontSize: 12, opacity: 0.6, padding: "6px 0" }}>{p.empty}</div>
      ) : (
        <svg
          width={p.width}
          height={p.height}
          viewBox={`0 0 ${p.width} ${p.height}`}
          data-lane={p.caption}
        >
          {p.seps.map((k) => (
            <line
              key={k}
              x1={16 + COL * k}
              x2={16 + COL * k}
              y1={0}
              y2={p.height}
              stroke="currentColor"
              strokeOpacity={0.15}
            />
          ))}
          {p.children}
        </svg>
      )}
    </>
  );
}

type Pick = (s: ReportScene) => number;
function StepBars(p: {
  scenes: ReportScene[];
  step: Pick;
  colors: string[];
  name: string;
  onScene: (i: number) => void;
}) {
  return (
    <>
      {p.scenes.map((s, k) => {
        const st = p.step(s);
        const h = st > 0 ? Math.max(3, (st / 3) * 56) : 0;
        return (
          <rect
            key={s.i}
            x={cx(k) - 13}
            y={60 - h}
            width={26}
            height={h}
            fill={p.colors[st] ?? "transparent"}
            style={{ cursor: "pointer" }}
            onClick={() => p.onScene(s.i)}
          >
            <title>{`${s.title} · ${p.name}: ${STEP_NAMES[st]}`}</title>
          </rect>
        );
      })}
    </>
  );
}

export function ExperienceView({ m, onScene }: ViewProps) {
  const sc = m.scenes;
  const n = sc.length;
  const width = 32 + COL * n;
  const seps = sc.flatMap((s, k) => (k > 0 && s.act !== sc[k - 1].act ? [k] : []));
  const y = (v: number) => 12 + ((100 - v) / 100) * 126;
  const peak = peakScenes(sc);
  const hi = peak ? peak.at[peak.at.length - 1].i : -1;
  const rated = sc.map((s, k) => ({ s, k })).filter((x) => x.s.intensity !== null);
  const line = rated.map(({ s, k }) => `${cx(k)},${y(s.intensity!)}`).join(" ");
  const anySpeed = sc.some((s) => sceneSpeed(s));
  const anyDemand = sc.some((s) => sceneDemand(s) > 0);
  const anyTension = sc.some((s) => sceneTension(s) > 0);
  const senses = hasSenseValue(m) ? senseFigures(m) : null;
  const p = Math.max(
    1,
    ...sc.flatMap((s) => REPORT_SENSES.map((x) => senseAt(senses, x.key, s.i))),
  );
  const acts = m.acts.filter((a) => a.scenes.length);
  const longest = Math.max(0, ...acts.map((a) => a.label.length));
  const upright = acts.length > 6 || longest > 10;
  const labelH = upright ? Math.min(300, 26 + 7 * longest) : 22;
  return (
    <>
      <ReportViewHeading
        title="Reader Experience"
        sub="What each scene does to the reader, read down one shared axis: dramatic intensity, Speed, Demand, Tension, and sensory texture. Where the tracks agree, you have a signal."
      />
      <Panel title="Scene signals" note="aligned by scene · click a scene to open it">
        {!n ? (
          <ReportEmpty>No scenes yet.</ReportEmpty>
        ) : (
          <div className="rh-dark rh-scroll">
            <div style={{ width }}>
              <Lane
                caption="Dramatic intensity"
                note={m.hasCurve ? "0–100 · guide curve" : "no curve set"}
                height={150}
                width={width}
                empty={m.hasCurve ? null : "No guide curve set yet"}
                seps={seps}
              >
                {[0, 50, 100].map((v) => (
                  <line
                    key={v}
                    x1={0}
                    x2={width}
                    y1={y(v)}
                    y2={y(v)}
                    stroke="currentColor"
                    strokeOpacity={0.12}
                  />
                ))}
                {rated.length > 0 && (
                  <>
                    <polygon
                      points={`${cx(rated[0].k)},${y(0)} ${line} ${cx(rated[rated.length - 1].k)},${y(0)}`}
                      fill="#6ea0d8"
                      opacity={0.15}
                    />
                    <polyline points={line} fill="none" stroke="#6ea0d8" strokeWidth={2} />
                  </>
                )}
                {rated.map(({ s, k }) => (
                  <circle
                    key={s.i}
                    cx={cx(k)}
                    cy={y(s.intensity!)}
                    r={s.i === hi ? 5.5 : 3.2}
                    fill={s.i === hi ? "#f0b25a" : "#6ea0d8"}
                    style={{ cursor: "pointer" }}
                    onClick={() => onScene(s.i)}
                  >
                    <title>{`${s.title} · ${s.intensity}`}</title>
                  </circle>
                ))}
              </Lane>
              <Lane
                caption={SDT.S.name}
                note={anySpeed ? "▲ Acceleration · — Static · ▼ Deceleration" : "no Speed data"}
                height={46}
                width={width}
                empty={anySpeed ? null : "Speed comes from the technique on each card"}
                seps={seps}
              >
                {sc.map((s, k) => {
                  const v = sceneSpeed(s);
                  const x = cx(k);
                  const mark =
                    v === "Acceleration" ? (
                      <polygon points={`${x - 8},31 ${x + 8},31 ${x},15`} fill="#22c55e" />
                    ) : v === "Deceleration" ? (
                      <polygon points={`${x - 8},15 ${x + 8},15 ${x},31`} fill="#f59e0b" />
                    ) : v === "Static" ? (
                      <rect x={x - 8} y={22} width={16} height={3} fill="currentColor" />
                    ) : (
                      <circle cx={x} cy={23} r={2} fill="currentColor" opacity={0.25} />
                    );
                  return (
                    <g key={s.i} style={{ cursor: "pointer" }} onClick={() => onScene(s.i)}>
                      <title>{`${s.title} · Speed: ${v ?? "none"}`}</title>
                      <rect x={x - 20} y={0} width={40} height={46} fill="transparent" />
                      {mark}
                    </g>
                  );
                })}
              </Lane>
              <Lane
                caption={SDT.D.name}
                note={anyDemand ? "Low · Medium · High, per scene" : "no Demand data"}
                height={70}
                width={width}
                empty={anyDemand ? null : "Demand comes from the technique on each card"}
                seps={seps}
              >
                <StepBars
                  scenes={sc}
                  step={sceneDemand}
                  name="Demand"
                  colors={["", "#bcd3ee", "#6ea0d8", "#f59e0b"]}
                  onScene={onScene}
                />
              </Lane>
              <Lane
                caption={SDT.T.name}
                note={anyTension ? "Low · Medium · High, per scene" : "no Tension data"}
                height={70}
                width={width}
                empty={anyTension ? null : "Tension comes from the technique on each card"}
                seps={seps}
              >
                <StepBars
                  scenes={sc}
                  step={sceneTension}
                  name="Tension"
                  colors={["", "#f7c2c2", "#f38b8b", SDT.T.color]}
                  onScene={onScene}
                />
              </Lane>
              <Lane
                caption="Sensory texture"
                note={senses ? "words per sense, per scene" : "no sensory detail yet"}
                height={104}
                width={width}
                empty={senses ? null : "Write scenes with sensory detail to populate this"}
                seps={seps}
              >
                {sc.map((s, k) => {
                  const vals = REPORT_SENSES.map((x) => senseAt(senses, x.key, s.i));
                  const sum = vals.reduce((a, b) => a + b, 0);
                  return REPORT_SENSES.map((x, j) => {
                    const v = vals[j];
                    const h = v > 0 ? Math.max(2.5, (v / p) * 82) : 2;
                    return (
                      <rect
                        key={`${s.i}-${x.key}`}
                        x={cx(k) - 19 + j * 7.9}
                        y={94 - h}
                        width={6.4}
                        height={h}
                        fill={x.color}
                        opacity={v > 0 ? 1 : 0.25}
                        style={{ cursor: "pointer" }}
                        onClick={() => onScene(s.i)}
                      >
                        <title>{`${s.title} · ${x.label}: ${v} word${v === 1 ? "" : "s"}${sum > 0 ? ` (${sum} sensory total)` : ""}`}</title>
                      </rect>
                    );
                  });
                })}
              </Lane>
              <svg
                width={width}
                height={labelH}
                viewBox={`0 0 ${width} ${labelH}`}
                data-lane="acts"
              >
                {acts.map((a) => {
                  const first = sc.indexOf(a.scenes[0]);
                  const last = sc.indexOf(a.scenes[a.scenes.length - 1]);
                  const mid = (cx(first) + cx(last)) / 2;
                  return upright ? (
                    <text
                      key={a.a}
                      x={mid}
                      y={6}
                      fontSize={11}
                      fill="currentColor"
                      transform={`rotate(90 ${mid} 6)`}
                    >
                      {a.label}
                    </text>
                  ) : (
                    <text
                      key={a.a}
                      x={mid}
                      y={15}
                      fontSize={11}
                      textAnchor="middle"
                      fill="currentColor"
                    >
                      {a.label}
                    </text>
                  );
                })}
              </svg>
            </div>
          </div>
        )}
        <Legend
          items={[
            ["Intensity", "#6ea0d8"],
            ["Speed: Acceleration", "#22c55e"],
            ["High Demand", "#f59e0b"],
            ["High Tension", SDT.T.color],
            ...REPORT_SENSES.map((x): [string, string] => [x.label, x.color]),
          ]}
        />
      </Panel>
      <ReadingPanel list={experienceInsights(m)} />
    </>
  );
}
