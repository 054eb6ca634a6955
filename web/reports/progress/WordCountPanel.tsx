// The Word Count side panel: the written total against targets, the project target with its
// presets, the deadline's quota, the day's words and streak, and the per-scene lists.
import { useEffect, useState } from "react";
import { ActivitySection, DeadlineSection, wcHead, wcSection } from "./WordCountActivity";
import { WordCountScenes, type WordCountScenesProps } from "./WordCountScenes";
import { projectProgress, targetTotal, writtenTotal } from "./wordCountFigures";
import {
  deadlineQuota,
  pagesAndReading,
  readTarget,
  TARGET_PRESETS,
  wordsToday,
  writingStreak,
  type WordHistory,
} from "./wordHistory";

export interface WordCountPanelProps extends WordCountScenesProps {
  onClose?: () => void;
  targetWordCount: number | null;
  onTargetChange: (value: number | null) => void;
  targetDeadline?: string | null;
  /** Absent: the panel has no deadline section. */
  onDeadlineChange?: (day: string | null) => void;
  /** Absent: the panel has no activity section. */
  wordHistory?: WordHistory;
  panelWidth?: number;
  now?: number;
}

const fmt = (n: number) => n.toLocaleString();

export function WordCountPanel(p: WordCountPanelProps) {
  const now = p.now ?? Date.now();
  const W = writtenTotal(p);
  const T = targetTotal(p);
  const [targetText, setTargetText] = useState(p.targetWordCount ? String(p.targetWordCount) : "");
  // A target set elsewhere (the dashboard window) shows here too.
  useEffect(
    () => setTargetText(p.targetWordCount ? String(p.targetWordCount) : ""),
    [p.targetWordCount],
  );
  const quota = deadlineQuota(p.targetWordCount, p.targetDeadline ?? null, W, now);
  const progress = projectProgress(W, p.targetWordCount);
  const { pages, reading } = pagesAndReading(W);
  const scenes = p.displaySlots.filter(Boolean).length;
  const setTarget = (v: number | null) => {
    setTargetText(v ? String(v) : "");
    p.onTargetChange(v);
  };
  return (
    <aside
      data-testid="word-count-panel"
      data-tour="wc-panel"
      style={{
        width: p.panelWidth ?? 400,
        flex: "none",
        overflowY: "auto",
        fontSize: 13,
        borderRight: "1px solid rgba(128,128,128,0.25)",
      }}
    >
      <header style={{ display: "flex", alignItems: "center", gap: 8, padding: "10px 14px" }}>
        <span aria-hidden>∑</span>
        <b style={{ flex: 1 }}>Word Count</b>
        {p.onClose && (
          <button type="button" aria-label="Close Word Count" onClick={p.onClose}>
            ✕
          </button>
        )}
      </header>
      <section style={wcSection} data-wc-section="summary">
        <b data-testid="wc-written" style={{ fontSize: 26 }}>
          {fmt(W)}
        </b>{" "}
        words written
        {T > 0 && <span> / {fmt(T)} target</span>}
        {W > 0 && (
          <div style={{ fontSize: 12, opacity: 0.75 }}>
            {fmt(pages)} pages · {reading} reading · {scenes} scenes
          </div>
        )}
      </section>
      <section style={wcSection} data-wc-section="target">
        <div style={wcHead}>Project Target</div>
        <input
          type="number"
          placeholder="e.g. 85000"
          aria-label="Project target"
          value={targetText}
          onChange={(e) => setTargetText(e.target.value)}
          onBlur={() => setTarget(readTarget(targetText))}
        />
        <button type="button" aria-label="Clear target" onClick={() => setTarget(null)}>
          ✕
        </button>
        <div style={{ display: "flex", gap: 4, marginTop: 6 }}>
          {TARGET_PRESETS.map((t) => (
            <button key={t.label} type="button" onClick={() => setTarget(t.words)}>
              {t.label}
            </button>
          ))}
        </div>
        {progress && p.targetWordCount && (
          <div style={{ marginTop: 6 }}>
            <div style={{ height: 6, background: "rgba(128,128,128,0.2)", borderRadius: 3 }}>
              <div
                style={{
                  width: `${progress.p}%`,
                  height: "100%",
                  borderRadius: 3,
                  background: progress.done ? "#4ade80" : "#3b82f6",
                }}
              />
            </div>
            <div data-testid="wc-progress" style={{ fontSize: 12 }}>
              {progress.p}% · {fmt(W)} / {fmt(p.targetWordCount)} written
              {progress.done ? "" : ` · ${fmt(progress.toGo)} to go`}
            </div>
          </div>
        )}
      </section>
      {p.onDeadlineChange && (
        <DeadlineSection
          deadline={p.targetDeadline ?? null}
          quota={quota}
          onChange={p.onDeadlineChange}
        />
      )}
      {p.wordHistory && (
        <ActivitySection
          history={p.wordHistory}
          written={W}
          today={wordsToday(p.wordHistory, W, now)}
          streak={writingStreak(p.wordHistory, W, now)}
          quota={quota}
          now={now}
        />
      )}
      <WordCountScenes {...p} />
    </aside>
  );
}
