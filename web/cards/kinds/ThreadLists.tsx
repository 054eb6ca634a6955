"use client";
// The story threads a scene card lists under its location row.
import type { ArcElement, KnowledgeItem, PlantPayoff, StoryQuestion } from "@/story/model/records";
import { linkedRows, type LinkedRow } from "@/cards/stack/linkedRows";
import { stopDown } from "@/cards/scene/useOutsideClose";

export interface ThreadListsProps {
  uid?: string | null;
  slotIndex?: number;
  title?: string | null;
  povChar?: string | null;
  storyQuestions?: StoryQuestion[];
  plantPayoffs?: PlantPayoff[];
  knowledgeItems?: KnowledgeItem[];
  /** Time Craft cards: anchored threads only, no knowledge, tinted rows. */
  anchoredOnly?: boolean;
  dark?: boolean;
  onOpenSqPath?: (el: ArcElement) => void;
  onOpenPpPath?: (el: ArcElement) => void;
  onOpenKnPath?: (el: ArcElement) => void;
}

/** The rows the card lists, by the scene card's link rule. */
export function sceneThreadRows(p: ThreadListsProps) {
  return linkedRows(
    p.uid,
    {
      storyQuestions: p.storyQuestions,
      plantPayoffs: p.slotIndex != null ? p.plantPayoffs : null,
      knowledgeItems: p.slotIndex != null && !p.anchoredOnly ? p.knowledgeItems : null,
    },
    { slotIndex: p.slotIndex, names: p.anchoredOnly ? [] : [p.title, p.povChar] },
  );
}

function Section(props: {
  kind: string;
  color: string;
  label: string;
  rows: LinkedRow[];
  tinted?: boolean;
  dark?: boolean;
  onOpen?: (el: ArcElement) => void;
}) {
  if (!props.rows.length) return null;
  return (
    <div data-thread-list={props.kind} className="qx-tl-section">
      <div className="qx-tl-head">
        <i className="qx-tl-key" style={{ background: props.color }} />
        {props.label}
        <span className="qx-tl-quiet">{props.rows.length}</span>
      </div>
      {props.rows.map((r) => {
        const quiet = r.done || r.dropped;
        const tint = props.tinted || (r.kind === "sq" && quiet);
        return (
          <button
            key={r.id}
            type="button"
            title={r.tooltip}
            onMouseDown={stopDown}
            onClick={() => props.onOpen?.(r.element)}
            className="qx-tl-row"
            style={{
              border: tint ? "none" : "1px solid rgba(100,116,139,0.25)",
              borderLeft: props.tinted ? `3px solid ${r.color}` : undefined,
              background: tint ? `${r.color}${props.dark ? "18" : "10"}` : "transparent",
              cursor: props.onOpen ? "pointer" : "default",
            }}
          >
            <span className="qx-tl-words">
              <span
                className="qx-tl-text"
                style={r.dropped ? { textDecoration: "line-through" } : undefined}
              >
                {r.text}
              </span>
              <span className="qx-tl-caption">{r.caption}</span>
            </span>
            {quiet && (
              <span style={{ color: r.done ? "#10b981" : "#94a3b8" }}>{r.done ? "✓" : "–"}</span>
            )}
          </button>
        );
      })}
    </div>
  );
}

export function ThreadLists(p: ThreadListsProps) {
  const rows = sceneThreadRows(p);
  return (
    <div className="qx-tl">
      {p.storyQuestions && (
        <Section
          kind="sq"
          color="#365690"
          label="Questions"
          rows={rows.sq}
          tinted={p.anchoredOnly}
          dark={p.dark}
          onOpen={p.onOpenSqPath}
        />
      )}
      <Section
        kind="pp"
        color="#0d9488"
        label="Plants & Payoffs"
        rows={rows.pp}
        tinted={p.anchoredOnly}
        dark={p.dark}
        onOpen={p.onOpenPpPath}
      />
      <Section
        kind="kn"
        color="#a86e2d"
        label="Knowledge"
        rows={rows.kn}
        dark={p.dark}
        onOpen={p.onOpenKnPath}
      />
    </div>
  );
}
