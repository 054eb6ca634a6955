// Plot Threads: every plant and question as a span on the scene axis, and the open loops.
import { actBands } from "../model/actBands";
import { actNumeral } from "../model/sceneModel";
import { OpenLoopList, Panel, ReportEmpty, ReportViewHeading } from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

const STATUS_CHIP = {
  paid: ["Resolved", "rh-chip-good"],
  dropped: ["Dropped", ""],
  open: ["Open", "rh-chip-warn"],
} as const;

export function ThreadsView({ m, onScene }: ViewProps) {
  const n = m.n;
  const x = (p: number) => (n > 1 ? (p / (n - 1)) * 100 : 0);
  const bands = actBands(m.inputs.actMarkers, n);
  const node = (pos: number, label: string, fill: string, open = true) => (
    <button
      type="button"
      key={`${label}-${pos}`}
      title={label}
      aria-label={label}
      onClick={open ? () => onScene(pos) : undefined}
      style={{
        position: "absolute",
        left: `${x(pos)}%`,
        top: 3,
        width: 12,
        height: 12,
        marginLeft: -6,
        borderRadius: "50%",
        border: "2px solid #6ea0d8",
        background: fill,
        padding: 0,
        cursor: open ? "pointer" : "default",
      }}
    />
  );
  return (
    <>
      <ReportViewHeading
        title="Plot Threads"
        sub="Every setup and its pay-off from your Plants & Payoffs and Story Questions, plotted against the scene axis."
      />
      {!m.threads.length ? (
        <ReportEmpty>
          No plants, pay-offs or story questions tracked yet. Add them from the board to see thread
          coverage here.
        </ReportEmpty>
      ) : (
        <>
          <Panel title="Open loops" note="unresolved at the final scene">
            {m.loops.length ? (
              <OpenLoopList list={m.loops} scenes={m.scenes} onScene={onScene} />
            ) : (
              <ReportEmpty>No dangling threads — every plant and question resolves.</ReportEmpty>
            )}
          </Panel>
          <Panel
            title="Setup → pay-off distance"
            note={"○ plant\u00a0\u00a0· appearance\u00a0\u00a0● pay-off"}
          >
            <div className="rh-dark">
              <div style={{ display: "flex", fontSize: 11, opacity: 0.75 }}>
                <div style={{ width: 260, flex: "none" }} />
                <div style={{ position: "relative", flex: 1, height: 16 }}>
                  {bands.map((b) => (
                    <span
                      key={b.ordinal}
                      style={{
                        position: "absolute",
                        left: `${x((b.start + b.end - 1) / 2)}%`,
                        transform: "translateX(-50%)",
                      }}
                    >
                      Act {actNumeral(b.ordinal)}
                    </span>
                  ))}
                </div>
              </div>
              {m.threads.map((t) => {
                const [chip, cls] = STATUS_CHIP[t.status];
                const end = t.pay ?? n - 1;
                const lo = Math.min(t.plant, end);
                const hi = Math.max(t.plant, end);
                return (
                  <div
                    key={t.id}
                    style={{ display: "flex", alignItems: "center", padding: "6px 0" }}
                    data-thread={t.id}
                  >
                    <div style={{ width: 260, flex: "none", fontSize: 12.5 }}>
                      <div>
                        {t.name} <span className={`rh-chip ${cls}`}>{chip}</span>
                      </div>
                      <div style={{ opacity: 0.7, fontSize: 11.5 }}>
                        {t.type} · {t.pay === null ? "—" : `${t.pay - t.plant} sc`}
                      </div>
                    </div>
                    <div style={{ position: "relative", flex: 1, height: 18, margin: "0 8px" }}>
                      {bands.slice(1).map((b) => (
                        <span
                          key={b.ordinal}
                          style={{
                            position: "absolute",
                            left: `${x(b.start - 0.5)}%`,
                            top: -6,
                            bottom: -6,
                            borderLeft: "1px solid rgba(255,255,255,.12)",
                          }}
                        />
                      ))}
                      <span
                        style={{
                          position: "absolute",
                          top: 8,
                          height: 3,
                          left: `${x(lo)}%`,
                          width: `${x(hi) - x(lo)}%`,
                          background:
                            t.pay === null
                              ? "repeating-linear-gradient(90deg,#6ea0d8 0 5px,transparent 5px 9px)"
                              : "#6ea0d8",
                        }}
                      />
                      {node(t.plant, "Plant", "transparent")}
                      {t.apps
                        .filter((a) => a < n)
                        .map((a) => node(a, "Appears", "rgba(110,160,216,.5)"))}
                      {t.pay !== null
                        ? node(t.pay, "Pay-off", "#6ea0d8")
                        : node(n - 1, "Unresolved", "#e0726c", false)}
                    </div>
                  </div>
                );
              })}
            </div>
          </Panel>
        </>
      )}
    </>
  );
}
