// Reader Debt: open promises carried at every scene, and the shape of that line.
import { readerDebtInsights, readerDebtSeries } from "../model/readerDebt";
import {
  Panel,
  ReadingPanel,
  ReportEmpty,
  ReportTile,
  ReportViewHeading,
  Tiles,
} from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

export function ReaderDebtView({ m, onScene }: ViewProps) {
  const d = readerDebtSeries(m.inputs, m.n);
  const quiet = (a: number) => d.flatLen >= 4 && a >= d.flatFrom && a < d.flatFrom + d.flatLen;
  return (
    <>
      <ReportViewHeading
        title="Reader Debt"
        sub="How many unresolved promises the reader is carrying at each scene: open plants and unanswered questions, as each is raised and paid off. The shape of the line is the shape of the reader's suspense."
      />
      {!d.items.length ? (
        <ReportEmpty>
          No plants, pay-offs or story questions with a raised scene yet. Add them from the board
          and mark where each is planted and paid off.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile lab="Peak debt" big={d.peak} sub={`at scene ${d.peakAt + 1}`} />
            <ReportTile
              lab="Unresolved at the end"
              big={d.endDebt}
              sub={d.endDebt === 0 ? "everything resolves" : "loops still open"}
            />
            <ReportTile lab="Promises tracked" big={d.items.length} sub="plants + questions" />
            <ReportTile
              lab="Longest quiet run"
              big={d.flatLen}
              unit={d.flatLen === 1 ? " scene" : " scenes"}
              sub={d.flatLen >= 4 ? "no new promise raised" : "healthy cadence"}
            />
          </Tiles>
          <Panel
            title="Open promises across the book"
            note="taller = the reader is holding more · click a scene"
          >
            <div className="rh-dark rh-scroll">
              <div style={{ display: "flex", alignItems: "flex-end", gap: 3, height: 200 }}>
                {d.debt.map((v, a) => (
                  <button
                    type="button"
                    key={a}
                    title={`Scene ${a + 1} · ${v} open`}
                    aria-label={`Scene ${a + 1} · ${v} open`}
                    onClick={() => onScene(a)}
                    style={{
                      flex: "1 0 16px",
                      minWidth: 16,
                      height: "100%",
                      border: 0,
                      padding: 0,
                      background: quiet(a) ? "rgba(240,178,90,.10)" : "transparent",
                      display: "flex",
                      flexDirection: "column",
                      justifyContent: "flex-end",
                      alignItems: "center",
                      cursor: "pointer",
                    }}
                  >
                    {d.opened[a] > 0 && (
                      <span
                        style={{
                          width: 5,
                          height: 5,
                          borderRadius: "50%",
                          background: "#eceef5",
                          marginBottom: 3,
                        }}
                      />
                    )}
                    <span
                      style={{
                        width: "100%",
                        height: v > 0 ? `max(3px, ${Math.round((v / d.max) * 100)}%)` : 0,
                        background: v >= d.peak && d.peak > 0 ? "#f0b25a" : "#4f7bb0",
                        borderRadius: "3px 3px 0 0",
                      }}
                    />
                  </button>
                ))}
              </div>
            </div>
            <div
              style={{
                display: "flex",
                justifyContent: "space-between",
                fontSize: 11.5,
                color: "var(--rh-mute)",
                marginTop: 4,
              }}
            >
              <span>Scene 1</span>
              <span>Scene {m.n}</span>
            </div>
          </Panel>
          <ReadingPanel list={readerDebtInsights(d)} />
        </>
      )}
    </>
  );
}
