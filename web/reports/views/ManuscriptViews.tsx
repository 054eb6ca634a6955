// The manuscript views: chapters and words, location usage and story chronology.
import { fmt, pct } from "../model/insight";
import {
  chapterRows,
  chronology,
  chronologySpanText,
  chronologyInsights,
  locationInsights,
  locationSummary,
  singleUseNames,
  UNSPECIFIED,
  wordsInsights,
} from "../model/manuscript";
import { actNumeral, readingTimeLabel, statusLabel } from "../model/sceneModel";
import {
  ActBars,
  Bar,
  Insights,
  Panel,
  ReadingPanel,
  ReportEmpty,
  ReportTile,
  ReportViewHeading,
  Tiles,
} from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

export function ChaptersView({ m, onScene }: ViewProps) {
  const total = m.totalWords;
  const target = m.inputs.targetWordCount;
  const rows = chapterRows(m);
  const top = Math.max(1, ...rows.map((r) => r.words));
  return (
    <>
      <ReportViewHeading
        title="Chapters & Word Count"
        sub="The everyday numbers: words and reading time per chapter and act, what is drafted, and how the book balances."
      />
      {total === 0 ? (
        <ReportEmpty>
          No word counts recorded yet. Word counts populate as you write in the Beat Writer.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile
              lab="Total words"
              big={fmt(total)}
              sub={target ? `of ${fmt(target)} target` : "no target set"}
            />
            <ReportTile lab="Reading time" big={readingTimeLabel(total)} sub="at 250 wpm" />
            <ReportTile
              lab="Drafted"
              big={m.drafted}
              unit={`/${m.n}`}
              sub={`${m.n - m.drafted} to write`}
            />
            <ReportTile
              lab="Avg written scene"
              big={m.drafted ? fmt(total / m.drafted) : "—"}
              sub="words"
            />
          </Tiles>
          <Panel title="By chapter" note="reading order">
            <table className="rh-table">
              <thead>
                <tr>
                  <th>#</th>
                  <th>Chapter</th>
                  <th>Act</th>
                  <th>Words</th>
                  <th />
                  <th>Book</th>
                  <th>Read</th>
                  <th>Status</th>
                </tr>
              </thead>
              <tbody>
                {rows.map((r, k) => {
                  const st = statusLabel(r.status);
                  return (
                    <tr
                      key={k}
                      onClick={r.slot !== null ? () => onScene(r.slot as number) : undefined}
                    >
                      <td>{k + 1}</td>
                      <td>{r.name}</td>
                      <td>{actNumeral(r.act)}</td>
                      <td>{r.words ? fmt(r.words) : "—"}</td>
                      <td style={{ width: 120 }}>
                        <Bar share={r.words / top} />
                      </td>
                      <td>{r.words ? `${pct(r.words, total)}%` : "—"}</td>
                      <td>{r.words ? readingTimeLabel(r.words) : "—"}</td>
                      <td>
                        <span
                          className={`rh-dot ${st.done ? "rh-k-good" : ""}`}
                          style={{
                            display: "inline-block",
                            marginRight: 6,
                            marginTop: 0,
                            background: st.done ? undefined : "var(--rh-faint)",
                          }}
                        />
                        {st.label}
                      </td>
                    </tr>
                  );
                })}
              </tbody>
              <tfoot>
                <tr>
                  <td />
                  <td>{rows.length} chapters</td>
                  <td />
                  <td>{fmt(total)}</td>
                  <td />
                  <td>100%</td>
                  <td>{readingTimeLabel(total)}</td>
                  <td />
                </tr>
              </tfoot>
            </table>
          </Panel>
          <Panel title="Words by act">
            <ActBars actInfo={m.acts} byWords />
            <Insights list={wordsInsights(m)} />
          </Panel>
        </>
      )}
    </>
  );
}

const LOCATION_COLORS = [
  "#4f7cc0",
  "#7a9c5b",
  "#c08a4f",
  "#8a6bbf",
  "#4f9c94",
  "#b25f6f",
  "#6e7282",
];

export function LocationsView({ m, onScene }: ViewProps) {
  const s = locationSummary(m.scenes);
  const first = s.list[0];
  const top = Math.max(1, ...s.list.map((l) => l.slots.length));
  return (
    <>
      <ReportViewHeading
        title="Location Usage"
        sub="Where the book spends its time. Scenes and words per setting, single-use rooms, and scenes with no location set."
      />
      {!s.named.length ? (
        <ReportEmpty>No locations set on scenes yet.</ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile lab="Locations used" big={s.named.length} sub="named settings" />
            <ReportTile lab="Most-used" big={first.slots.length} unit=" sc" sub={first.name} />
            <ReportTile lab="Single-use" big={s.singleUse.length} sub={singleUseNames(s)} />
            <ReportTile
              lab="No location set"
              big={s.unassigned}
              unit=" sc"
              sub="unassigned scenes"
            />
          </Tiles>
          <Panel title="Scenes per location" note="bar = scene count · label = words">
            {s.list.map((l, k) => {
              const color =
                l.name === UNSPECIFIED
                  ? "var(--rh-faint)"
                  : LOCATION_COLORS[k % LOCATION_COLORS.length];
              return (
                <div
                  className="rh-row"
                  key={l.name}
                  style={{ cursor: "pointer", opacity: l.name === UNSPECIFIED ? 0.5 : 1 }}
                  onClick={() => onScene(l.slots[0])}
                >
                  <span className="rh-row-lab">
                    <i
                      style={{
                        display: "inline-block",
                        width: 9,
                        height: 9,
                        borderRadius: "50%",
                        background: color,
                        marginRight: 6,
                      }}
                    />
                    {l.name}
                  </span>
                  <Bar share={l.slots.length / top} color={color} />
                  <span className="rh-row-val">
                    {l.slots.length} sc{l.words ? ` · ${fmt(l.words)} w` : ""}
                  </span>
                </div>
              );
            })}
          </Panel>
          <ReadingPanel list={locationInsights(s, m.n)} />
        </>
      )}
    </>
  );
}

export function ChronologyView({ m, onScene }: ViewProps) {
  const c = chronology(m.scenes);
  return (
    <>
      <ReportViewHeading
        title="Story Chronology"
        sub="Your scenes placed on the in-story calendar from their beat dates. Reveals time gaps, busy days, and whether reading order matches chronological order."
      />
      {!c ? (
        <ReportEmpty>
          Fewer than two scenes have a readable in-story date. Add dates to beats to build the
          timeline.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile
              lab="Story spans"
              big={fmt(c.spanDays)}
              unit=" days"
              sub={chronologySpanText(c)}
            />
            <ReportTile
              lab="Longest gap"
              big={fmt(c.gap)}
              unit=" days"
              sub={c.gapFrom && c.gapTo ? `${c.gapFrom.title} → ${c.gapTo.title}` : "—"}
            />
            <ReportTile
              lab="Reading order"
              big={c.linear ? "Linear" : "Non-linear"}
              sub={c.linear ? "narrative = chronological" : "flashbacks / jumps present"}
            />
            <ReportTile lab="Busiest day" big={c.busiest} unit=" sc" sub="on one story date" />
          </Tiles>
          <Panel title="In-story timeline" note="each mark is a scene">
            <div className="rh-dark">
              <svg viewBox="0 0 1000 190" data-chart="chronology">
                {(() => {
                  const x = (o: number) => 22 + (o / Math.max(1, c.spanDays)) * 956;
                  const stack = new Map<number, number>();
                  return (
                    <>
                      {c.gapFrom && c.gapTo && (
                        <g>
                          <rect
                            x={x(c.gapStart)}
                            y={20}
                            width={x(c.gapEnd) - x(c.gapStart)}
                            height={136}
                            fill="#f0b25a"
                            opacity={0.14}
                          />
                          <text
                            x={(x(c.gapStart) + x(c.gapEnd)) / 2}
                            y={16}
                            textAnchor="middle"
                            fontSize={12}
                            fill="#f0b25a"
                          >
                            {`${c.gap}-day gap`}
                          </text>
                        </g>
                      )}
                      <line
                        x1={22}
                        x2={978}
                        y1={156}
                        y2={156}
                        stroke="currentColor"
                        strokeOpacity={0.35}
                      />
                      {c.points.map((p) => {
                        const k = stack.get(p.offset) ?? 0;
                        stack.set(p.offset, k + 1);
                        const cy = 142 - 15 * k;
                        return (
                          <g
                            key={p.scene.i}
                            style={{ cursor: "pointer" }}
                            onClick={() => onScene(p.scene.i)}
                          >
                            <title>{`${p.scene.title} · ${p.scene.date}`}</title>
                            <line
                              x1={x(p.offset)}
                              x2={x(p.offset)}
                              y1={156}
                              y2={cy}
                              stroke="#6ea0d8"
                              strokeOpacity={0.6}
                            />
                            <circle cx={x(p.offset)} cy={cy} r={5} fill="#6ea0d8" />
                          </g>
                        );
                      })}
                    </>
                  );
                })()}
              </svg>
            </div>
          </Panel>
          <ReadingPanel list={chronologyInsights(c)} />
        </>
      )}
    </>
  );
}
