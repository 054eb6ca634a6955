// Draft Comparison: an earlier saved project file, read on this device, against the open board.
import { useRef } from "react";
import { compareVersions, type EarlierVersion } from "../model/comparison";
import { fmt } from "../model/insight";
import { Panel, ReportEmpty, ReportTile, ReportViewHeading, Tiles } from "../hub/reportParts";
import type { ViewProps } from "./viewProps";

const signed = (v: number) => `${v >= 0 ? "+" : ""}${fmt(v)}`;

export function DiffView(
  p: ViewProps & {
    earlier: EarlierVersion | null;
    error: string | null;
    onFile: (file: File) => void;
  },
) {
  const input = useRef<HTMLInputElement>(null);
  const c = p.earlier ? compareVersions(p.m, p.earlier) : null;
  return (
    <>
      <ReportViewHeading
        title="Draft Comparison"
        sub="Compare the open project against an earlier saved version to see exactly what changed: scenes added, cut, or grown, and threads opened or resolved. This view stays on screen; it is not part of the PDF export."
      />
      <Panel title="Earlier version">
        <button
          type="button"
          className="rh-btn rh-btn-accent"
          onClick={() => input.current?.click()}
        >
          Choose an earlier .tlwp…
        </button>
        <input
          ref={input}
          type="file"
          accept=".tlwp,application/json"
          hidden
          data-testid="compare-file"
          onChange={(e) => {
            const f = e.target.files?.[0];
            e.target.value = "";
            if (f) p.onFile(f);
          }}
        />
        {p.earlier && (
          <span style={{ fontSize: 13 }}>
            Comparing against <b>{p.earlier.name}</b>
          </span>
        )}
        {p.error && <div className="rh-error">{p.error}</div>}
      </Panel>
      {!c || !p.earlier ? (
        <ReportEmpty>
          Choose an earlier saved <b>.tlwp</b> file above to compare it against the project you have
          open. Nothing is uploaded; the file is read on your device.
        </ReportEmpty>
      ) : (
        <>
          <Tiles>
            <ReportTile
              lab="Word change"
              big={signed(c.wordDelta)}
              sub={`${c.earlierScenes} → ${c.currentScenes} scenes`}
            />
            <ReportTile
              lab="Scenes added"
              big={c.added.length}
              sub={`${c.removed.length} removed`}
            />
            <ReportTile lab="Threads" big={signed(c.threadsDelta)} sub="plants + questions" />
            <ReportTile lab="Newly resolved" big={c.newlyResolved} sub="paid off / answered" />
          </Tiles>
          <div className="rh-two">
            <Panel title="Added scenes" note={String(c.added.length)}>
              {!c.added.length ? (
                <ReportEmpty>No new scenes since that draft.</ReportEmpty>
              ) : (
                c.added.map((s) => (
                  <div className="rh-row" key={s.key}>
                    <span style={{ color: "var(--rh-good)" }}>+ </span>
                    {s.title}
                  </div>
                ))
              )}
            </Panel>
            <Panel title="Removed scenes" note={String(c.removed.length)}>
              {!c.removed.length ? (
                <ReportEmpty>No scenes were cut.</ReportEmpty>
              ) : (
                c.removed.map((s) => (
                  <div className="rh-row" key={s.key}>
                    <span style={{ color: "var(--rh-crit)" }}>− </span>
                    <s>{s.title}</s>
                  </div>
                ))
              )}
            </Panel>
          </div>
          {c.grew.length > 0 && (
            <Panel title="Scenes that changed length" note="kept scenes, word delta">
              {c.grew.slice(0, 25).map((g) => (
                <div className="rh-row" key={g.key}>
                  <span style={{ flex: 1 }}>{g.title}</span>
                  <span style={{ color: g.delta >= 0 ? "var(--rh-good)" : "var(--rh-crit)" }}>
                    {signed(g.delta)}w
                  </span>
                </div>
              ))}
            </Panel>
          )}
        </>
      )}
    </>
  );
}
