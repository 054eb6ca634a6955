// The building blocks every report view is made of: heading, tiles, panels, insights, act bars
// and the open-loop list.
import type { ReactNode } from "react";
import type { Insight } from "../model/insight";
import { fmt } from "../model/insight";
import {
  actNumeral,
  statusLabel,
  type ReportAct,
  type ReportScene,
  type ReportThread,
} from "../model/sceneModel";

export function ReportViewHeading({ title, sub }: { title: string; sub: string }) {
  return (
    <>
      <h2 className="rh-h2">{title}</h2>
      <p className="rh-sub">{sub}</p>
    </>
  );
}

export function ReportTile(p: { lab: string; big: ReactNode; unit?: string; sub?: ReactNode }) {
  return (
    <div className="rh-tile" data-tile={p.lab}>
      <div className="rh-tile-lab">{p.lab}</div>
      <div className="rh-tile-big">
        {p.big}
        {p.unit ? <small>{p.unit}</small> : null}
      </div>
      {p.sub !== undefined && <div className="rh-tile-sub">{p.sub}</div>}
    </div>
  );
}

export const Tiles = ({ children }: { children: ReactNode }) => (
  <div className="rh-tiles">{children}</div>
);

export function ReportInsight({ k, bold, text }: Insight) {
  return (
    <div className="rh-insight" data-insight={k}>
      <span className={`rh-dot rh-k-${k}`} />
      <span>
        {bold ? <b>{bold}</b> : null}
        {text}
      </span>
    </div>
  );
}

export const Insights = ({ list }: { list: Insight[] }) => (
  <>
    {list.map((i, k) => (
      <ReportInsight key={k} {...i} />
    ))}
  </>
);

/** The "Reading" panel of a view's insights. */
export const ReadingPanel = ({ list }: { list: Insight[] }) => (
  <Panel title="Reading">
    <Insights list={list} />
  </Panel>
);

/** A row of colour swatches with their labels under a chart. */
export const Legend = ({ items }: { items: [label: string, background: string][] }) => (
  <div className="rh-legend">
    {items.map(([label, background]) => (
      <span key={label}>
        <i style={{ background }} />
        {label}
      </span>
    ))}
  </div>
);

export const ReportEmpty = ({ children }: { children: ReactNode }) => (
  <div className="rh-empty">{children}</div>
);

export function Panel(p: {
  /** Without a title the panel has no header row. */
  title?: string;
  note?: string;
  link?: { label: string; onClick: () => void };
  children: ReactNode;
}) {
  return (
    <section className="rh-panel" data-panel={p.title}>
      {p.title && (
        <div className="rh-panel-head">
          <h3>{p.title}</h3>
          {p.link ? (
            <button type="button" className="rh-link" onClick={p.link.onClick}>
              {p.link.label}
            </button>
          ) : p.note ? (
            <span className="rh-note">{p.note}</span>
          ) : null}
        </div>
      )}
      <div className="rh-panel-body">{p.children}</div>
    </section>
  );
}

export const Bar = ({ share, color }: { share: number; color?: string }) => (
  <span className="rh-bar">
    <i style={{ width: `${Math.max(0, Math.min(1, share)) * 100}%`, background: color }} />
  </span>
);

export function ActBars({ actInfo, byWords }: { actInfo: ReportAct[]; byWords: boolean }) {
  const top = Math.max(1, ...actInfo.map((a) => (byWords ? a.words : a.scenes.length)));
  return (
    <div>
      {actInfo.map((a) => {
        const count = a.scenes.length;
        const done = a.scenes.filter((s) => statusLabel(s.status).done).length;
        if (byWords) {
          const empty = a.words === 0;
          return (
            <div className="rh-row" key={a.a}>
              <span className="rh-row-lab">{a.label}</span>
              <span className="rh-bar">
                <i
                  style={{
                    width: `${empty ? 8 : (a.words / top) * 100}%`,
                    background: empty
                      ? "repeating-linear-gradient(90deg,var(--rh-faint) 0 4px,transparent 4px 8px)"
                      : undefined,
                  }}
                />
              </span>
              <span className="rh-row-val">{empty ? "to write" : fmt(a.words)}</span>
            </div>
          );
        }
        const w = (count / top) * 100;
        return (
          <div className="rh-row" key={a.a}>
            <span className="rh-row-lab">{a.label}</span>
            <span className="rh-bar">
              <i
                style={{
                  width: `${count ? (w * done) / count : 0}%`,
                  background: "var(--rh-good)",
                }}
              />
              <i
                style={{
                  width: `${count ? (w * (count - done)) / count : 0}%`,
                  background: "var(--rh-accent-bg)",
                }}
              />
            </span>
            <span className="rh-row-val">
              {count} sc{a.words > 0 ? ` · ${(a.words / 1000).toFixed(1)}k` : ""}
            </span>
          </div>
        );
      })}
    </div>
  );
}

export function OpenLoopList(p: {
  list: ReportThread[];
  scenes: ReportScene[];
  onScene: (slot: number) => void;
}) {
  if (!p.list.length) return <ReportEmpty>No dangling threads.</ReportEmpty>;
  return (
    <div>
      {p.list.map((t) => {
        const s = p.scenes[t.plant];
        return (
          <button
            type="button"
            key={t.id}
            className="rh-list-row"
            onClick={() => p.onScene(t.plant)}
          >
            <span className="rh-code">{s ? `${actNumeral(s.act)}.${s.i + 1}` : "—"}</span>
            <span style={{ flex: 1 }}>
              <b>{t.name}</b> — {t.kind === "pp" ? "plant" : "question"} with no{" "}
              {t.kind === "pp" ? "pay-off" : "answer"} yet.
            </span>
            <span className="rh-chip rh-chip-crit">Dangling</span>
          </button>
        );
      })}
    </div>
  );
}

/** A ring filled to score / 100 with the score in its middle. */
export function Ring({ score, size, label }: { score: number; size: number; label?: string }) {
  const r = size / 2 - size / 10;
  const c = 2 * Math.PI * r;
  const stroke = size / 8;
  return (
    <svg
      width={size}
      height={size}
      viewBox={`0 0 ${size} ${size}`}
      role="img"
      aria-label={`Readiness ${score}`}
    >
      <circle
        cx={size / 2}
        cy={size / 2}
        r={r}
        fill="none"
        stroke="currentColor"
        strokeOpacity={0.18}
        strokeWidth={stroke}
      />
      <circle
        cx={size / 2}
        cy={size / 2}
        r={r}
        fill="none"
        stroke="var(--rh-good)"
        strokeWidth={stroke}
        strokeDasharray={`${(c * score) / 100} ${c}`}
        transform={`rotate(-90 ${size / 2} ${size / 2})`}
        strokeLinecap="round"
      />
      <text
        x="50%"
        y={label ? "46%" : "50%"}
        textAnchor="middle"
        dominantBaseline="central"
        fontSize={size / 3.2}
        fontWeight={700}
        fill="currentColor"
      >
        {score}
      </text>
      {label ? (
        <text
          x="50%"
          y="66%"
          textAnchor="middle"
          fontSize={size / 13}
          fill="currentColor"
          opacity={0.75}
        >
          {label}
        </text>
      ) : null}
    </svg>
  );
}
