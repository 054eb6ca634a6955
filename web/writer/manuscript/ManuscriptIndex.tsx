"use client";
// The index column: the board's totals and target, then every chapter and beat with its words.
import { useEffect, useRef } from "react";
import type { ManuscriptBeat } from "./beatList";
import { targetProgress } from "./viewLayout";

export interface ManuscriptIndexProps {
  boardName: string;
  beats: readonly ManuscriptBeat[];
  words: readonly number[];
  target: number | null;
  current: number;
  filterActive: boolean;
  chapters: readonly string[];
  width: number;
  dark: boolean;
  onPick: (index: number) => void;
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export function ManuscriptIndex(p: ManuscriptIndexProps) {
  const total = p.words.reduce((a, b) => a + b, 0);
  const progress = targetProgress(total, p.target);
  const currentRef = useRef<HTMLButtonElement | null>(null);
  useEffect(() => {
    currentRef.current?.scrollIntoView?.({ block: "center" });
  }, [p.current]);
  const chapterWords = (name: string) =>
    p.beats.reduce((sum, b, i) => (b.chapter === name ? sum + (p.words[i] ?? 0) : sum), 0);
  const shownChapters = p.chapters.filter(
    (c) => !p.filterActive || p.beats.some((b) => b.chapter === c),
  );
  return (
    <nav
      aria-label="Manuscript index"
      data-testid="doc-index"
      style={{
        width: p.width,
        flexShrink: 0,
        overflowY: "auto",
        padding: "16px 14px",
        borderRight: "1px solid rgba(127,127,127,0.2)",
        fontSize: 13,
      }}
    >
      <div style={{ fontWeight: 700, fontSize: 15 }}>{p.boardName || "Untitled"}</div>
      <div data-testid="doc-total">{plural(total, "word", "words")}</div>
      {progress && p.target && (
        <div style={{ margin: "6px 0" }}>
          <div style={{ fontSize: 12, opacity: 0.75 }}>
            {total} / {p.target} words · {progress.percent}%
          </div>
          <div
            style={{
              height: 5,
              borderRadius: 3,
              background: "rgba(127,127,127,0.2)",
              marginTop: 3,
            }}
          >
            <div
              data-testid="doc-target-bar"
              style={{
                width: `${progress.percent}%`,
                height: "100%",
                borderRadius: 3,
                background: progress.reached ? "#10b981" : "#3b82f6",
              }}
            />
          </div>
        </div>
      )}
      <div style={{ fontSize: 12, opacity: 0.65, marginBottom: 10 }}>
        {plural(p.chapters.length, "chapter", "chapters")} ·{" "}
        {plural(p.beats.length, "beat", "beats")}
      </div>
      {shownChapters.map((c) => (
        <div key={c} style={{ marginBottom: 8 }}>
          <div style={{ display: "flex", fontWeight: 600 }}>
            <span style={{ flex: 1 }}>{c}</span>
            <span style={{ opacity: 0.6, fontWeight: 400 }}>{chapterWords(c)}</span>
          </div>
          {p.beats.map((b, i) =>
            b.chapter !== c ? null : (
              <button
                key={b.id}
                ref={i === p.current ? currentRef : undefined}
                onClick={() => p.onPick(i)}
                aria-current={i === p.current}
                style={{
                  display: "block",
                  width: "100%",
                  textAlign: "left",
                  border: "none",
                  font: "inherit",
                  color: "inherit",
                  cursor: "pointer",
                  padding: "2px 6px",
                  borderRadius: 4,
                  background:
                    i === p.current
                      ? p.dark
                        ? "rgba(255,255,255,0.08)"
                        : "rgba(59,130,246,0.1)"
                      : "transparent",
                }}
              >
                <span style={{ display: "flex", gap: 4 }}>
                  {b.stack !== null && <span style={{ opacity: 0.5 }}>↳</span>}
                  <span style={{ flex: 1 }}>{b.title}</span>
                  <span style={{ opacity: 0.55 }}>{p.words[i] ?? 0}</span>
                </span>
                {b.synopsis && (
                  <span style={{ display: "block", fontSize: 11, opacity: 0.6 }}>{b.synopsis}</span>
                )}
              </button>
            ),
          )}
        </div>
      ))}
    </nav>
  );
}
