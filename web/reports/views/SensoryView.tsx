// Sensory Signature: the five senses book-wide and the written scenes that engage none.
import { fmt, pct } from "../model/insight";
import { sensoryInsights, sensorySummary } from "../model/senses";
import {
  Bar,
  Panel,
  ReadingPanel,
  ReportEmpty,
  ReportTile,
  ReportViewHeading,
  Tiles,
} from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

export function SensoryView({ m, onScene }: ViewProps) {
  const s = sensorySummary(m);
  const sub = (t: number) => `${pct(t, s.grand)}% of sensory words`;
  return (
    <>
      <ReportViewHeading
        title="Sensory Signature"
        sub="Which of the five senses your prose leans on, book-wide and scene by scene, with the scenes that run sensory-dry. Most drafts over-index on sight; this shows the imbalance so you can vary the texture."
      />
      {s.grand === 0 ? (
        <ReportEmpty>
          No sensory language detected yet. Sensory texture is read automatically from the prose you
          write in the Beat Writer, so this fills in as you draft.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile lab="Dominant sense" big={s.dominant.label} sub={sub(s.dominant.total)} />
            <ReportTile lab="Quietest sense" big={s.weakest.label} sub={sub(s.weakest.total)} />
            <ReportTile lab="Sensory words" big={fmt(s.grand)} sub="across the book" />
            <ReportTile
              lab="Sensory-dry scenes"
              big={s.dry.length}
              sub={s.dry.length ? "written, but no sense" : "all written scenes engage a sense"}
            />
          </Tiles>
          <Panel title="The five senses, book-wide">
            {s.totals.map((t) => (
              <div className="rh-row" key={t.key}>
                <span className="rh-row-lab" style={{ color: t.color, fontWeight: 600 }}>
                  {t.label}
                </span>
                <Bar share={t.total / s.grand} color={t.color} />
                <span className="rh-row-val">{pct(t.total, s.grand)}%</span>
              </div>
            ))}
          </Panel>
          {s.dry.length > 0 && (
            <Panel title="Sensory-dry scenes" note="written, but no sense engaged · click to open">
              {s.dry.map((d) => (
                <button type="button" key={d.i} className="rh-btn" onClick={() => onScene(d.i)}>
                  {d.title || `Scene ${d.i + 1}`}
                </button>
              ))}
            </Panel>
          )}
          <ReadingPanel list={sensoryInsights(s)} />
        </>
      )}
    </>
  );
}
