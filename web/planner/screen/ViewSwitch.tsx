"use client";
// Develop · Chapters · Manuscript: the three views of the board area.
import type { CSSProperties } from "react";
import { GROUP_LABEL, isScriptLike, type WritingStyle } from "@/writer/format";
import { boardStyle } from "@/planner/model/boardState";
import { chapterNamesInOrder } from "@/planner/model/chapterTagging";
import type { PlannerHostProps } from "./PlannerPage";
import { enterManuscript, showChapters, showDevelop, type ScreenState } from "./screenState";

export interface ViewSwitchProps {
  style: WritingStyle;
  chapterView: boolean;
  manuscriptView: boolean;
  /** Chapter names of the order and of the slot tags. */
  chapterCount: number;
  onDevelop: () => void;
  onChapters: () => void;
  onManuscript: () => void;
}

const maskIcon = (src: string): CSSProperties => ({
  display: "inline-block",
  width: 16,
  height: 16,
  background: "currentColor",
  WebkitMask: `url(${src}) center / contain no-repeat`,
  mask: `url(${src}) center / contain no-repeat`,
});

function Bars() {
  return (
    <span
      aria-hidden
      style={{ display: "inline-flex", alignItems: "flex-end", gap: 2, height: 14 }}
    >
      {[8, 14, 11].map((h, i) => (
        <i key={i} style={{ width: 3, height: h, background: "currentColor", borderRadius: 1 }} />
      ))}
    </span>
  );
}

export function ViewSwitch(p: ViewSwitchProps) {
  const many = GROUP_LABEL[p.style]?.many ?? "Chapters";
  const button = (active: boolean): CSSProperties => ({
    display: "inline-flex",
    alignItems: "center",
    gap: 4,
    border: "none",
    borderRadius: 8,
    padding: "5px 7px",
    fontSize: 11,
    fontWeight: 600,
    cursor: "pointer",
    color: active ? "#fff" : "inherit",
    background: active ? "#4f46e5" : "transparent",
  });
  const develop = !p.chapterView && !p.manuscriptView;
  const chapters = p.chapterView && !p.manuscriptView;
  return (
    <div
      role="group"
      aria-label="Views"
      data-tour="view-controls"
      style={{
        display: "inline-flex",
        gap: 2,
        padding: 2,
        borderRadius: 10,
        background: "rgba(100,116,139,0.12)",
      }}
    >
      <button
        type="button"
        aria-pressed={develop}
        title="Develop: arrange your story across tracks"
        onClick={p.onDevelop}
        style={button(develop)}
      >
        Develop
      </button>
      <button
        type="button"
        aria-pressed={chapters}
        title={`Beat cards grouped by ${many.toLowerCase()}`}
        onClick={p.onChapters}
        style={button(chapters)}
      >
        {p.style === "play" ? (
          <span aria-hidden style={maskIcon("/icons/theatre.png")} />
        ) : isScriptLike(p.style) ? (
          <span aria-hidden style={maskIcon("/icons/clapperboard.png")} />
        ) : (
          <Bars />
        )}
        {many}
        {p.chapterCount > 0 && (
          <span
            data-chapter-count=""
            style={{
              fontSize: 10,
              borderRadius: 999,
              padding: "0 6px",
              background: "rgba(100,116,139,0.25)",
            }}
          >
            {p.chapterCount}
          </span>
        )}
      </button>
      <button
        type="button"
        aria-pressed={p.manuscriptView}
        title="Manuscript: all beats as flowing prose"
        onClick={p.onManuscript}
        style={button(p.manuscriptView)}
      >
        <span aria-hidden style={maskIcon("/icons/manuscript.png")} />
        Manuscript
      </button>
    </div>
  );
}

/** The switch wired to the page: the board's writing style and chapter count, the view flags. */
export function HeaderViewSwitch({ model, update }: PlannerHostProps) {
  const p = model.planner;
  if (!p) return null;
  const set = (f: (s: ScreenState) => ScreenState) =>
    update((m) => ({ ...m, screen: f(m.screen) }));
  return (
    <div style={{ padding: "6px 39px 0" }}>
      <ViewSwitch
        style={boardStyle(p.board)}
        chapterView={model.screen.chapterView}
        manuscriptView={model.screen.manuscriptView}
        chapterCount={chapterNamesInOrder(p.board).length}
        onDevelop={() => set(showDevelop)}
        onChapters={() => set(showChapters)}
        onManuscript={() => set(enterManuscript)}
      />
    </div>
  );
}
