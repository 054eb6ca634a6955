// Structure vs Template and Craft Deployment.
import {
  craftInsights,
  craftSummary,
  matchTemplate,
  STRUCTURE_BEAT_TEMPLATES,
} from "../model/structure";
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

export function StructureView({
  m,
  onScene,
  template,
  onTemplate,
}: ViewProps & { template: number; onTemplate: (k: number) => void }) {
  const tpl = STRUCTURE_BEAT_TEMPLATES[template] ?? STRUCTURE_BEAT_TEMPLATES[0];
  const fit = m.n ? matchTemplate(tpl, m.scenes) : null;
  return (
    <>
      <ReportViewHeading
        title="Structure vs Template"
        sub="Your book laid over a proven story shape, with a fit score and any expected beats that have no developed scene. A guide, not a rule: departures can be deliberate."
      />
      {!fit ? (
        <ReportEmpty>
          No scenes on the board yet. Add scenes and act markers, then give them titles or purposes
          so beats can be matched.
        </ReportEmpty>
      ) : (
        <>
          <div style={{ marginBottom: 16 }}>
            {STRUCTURE_BEAT_TEMPLATES.map((t, k) => (
              <button
                type="button"
                key={t.name}
                className={`rh-btn${k === template ? " rh-btn-on" : ""}`}
                aria-pressed={k === template}
                onClick={() => onTemplate(k)}
              >
                {t.name}
              </button>
            ))}
          </div>
          <Tiles>
            <ReportTile lab="Structural fit" big={fit.fit} unit="%" sub={fit.name} />
            <ReportTile
              lab="Beats developed"
              big={fit.coveredN}
              unit={`/${fit.total}`}
              sub="have a real scene"
            />
            <ReportTile
              lab="Missing beats"
              big={fit.total - fit.coveredN}
              sub={fit.total === fit.coveredN ? "full coverage" : "no scene yet"}
            />
          </Tiles>
          <Panel title={`${fit.name} beats`} note="expected position across the book">
            {fit.beats.map((b) => (
              <div
                key={b.label}
                className="rh-row"
                style={{ cursor: b.covered ? "pointer" : "default" }}
                onClick={b.covered ? () => onScene(b.atScene) : undefined}
                data-beat={b.label}
              >
                <span
                  style={{
                    width: 18,
                    height: 18,
                    borderRadius: "50%",
                    display: "grid",
                    placeItems: "center",
                    fontSize: 11,
                    color: "#fff",
                    background: b.covered ? "var(--rh-good)" : "transparent",
                    border: b.covered ? "0" : "2px dashed var(--rh-warn)",
                  }}
                >
                  {b.covered ? "✓" : ""}
                </span>
                <span style={{ flex: 1, color: b.covered ? undefined : "var(--rh-mute)" }}>
                  {b.label}
                </span>
                <span
                  style={{ fontSize: 12, color: b.covered ? "var(--rh-mid)" : "var(--rh-warn)" }}
                >
                  {b.covered ? `≈ scene ${b.atScene + 1}` : `no scene ≈ ${b.target + 1}`}
                </span>
              </div>
            ))}
          </Panel>
        </>
      )}
    </>
  );
}

export function CraftView({ m }: ViewProps) {
  const c = craftSummary(m.scenes);
  return (
    <>
      <ReportViewHeading
        title="Craft Deployment"
        sub="How your scene techniques and their categories spread across the book, and where the same move clusters. It reveals over-reliance on one technique and long stretches running on a single note."
      />
      {!c.used ? (
        <ReportEmpty>
          No techniques assigned to scenes yet. Assign a technique card to each scene on the board
          to see how your craft is distributed.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile
              lab="Scenes with a technique"
              big={c.used}
              unit={`/${c.total}`}
              sub={`${Math.round((c.used / Math.max(1, c.total)) * 100)}% covered`}
            />
            <ReportTile lab="Distinct techniques" big={c.distinct} sub="in play across the book" />
            <ReportTile
              lab="Variety"
              big={Math.round(100 * c.variety)}
              unit="%"
              sub="unique per tagged scene"
            />
            <ReportTile
              lab="Clusters"
              big={c.clusters.length}
              sub={c.clusters.length ? "same move, 3+ in a row" : "none repeat 3+"}
            />
          </Tiles>
          <div className="rh-two">
            <Panel title="By category">
              {c.categories.map((x) => (
                <div className="rh-row" key={x.name}>
                  <span className="rh-row-lab">{x.name}</span>
                  <Bar share={x.count / c.used} />
                  <span className="rh-row-val" style={{ width: 40 }}>
                    {x.count}
                  </span>
                </div>
              ))}
            </Panel>
            <Panel title="Most-used techniques">
              {c.techniques.slice(0, 12).map((x) => (
                <div className="rh-row" key={x.name}>
                  <span style={{ flex: 1 }}>{x.name}</span>
                  <span className="rh-row-val">{x.count}×</span>
                </div>
              ))}
            </Panel>
          </div>
          <ReadingPanel list={craftInsights(c)} />
        </>
      )}
    </>
  );
}
