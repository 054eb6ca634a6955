"use client";
// The "Senses" row: presence and counts of each sense in the live text, a highlight navigator,
// and the warning when a long beat carries no sensory detail.
import { useEffect, useRef, useState } from "react";
import {
  countAllSenseWords,
  SENSE_COLORS,
  SENSE_META,
  SENSES,
  type Sense,
} from "@/writer/format/senses";
import { htmlToPlainText } from "@/writer/format/noteText";
import { highlightSense, paintSenseCurrent, SENSE_HI, unwrapAll } from "./highlights";

export interface SensesRowProps {
  editor: () => HTMLElement | null;
  /** Raised by the writer's statistics step; each raise recounts and clears the highlights. */
  statsTick: number;
  words: number;
  threshold: number;
}

export function SensesRow({ editor, statsTick, words, threshold }: SensesRowProps) {
  const [counts, setCounts] = useState<Record<Sense, number>>(() => ({
    sight: 0,
    sound: 0,
    smell: 0,
    taste: 0,
    touch: 0,
  }));
  const [active, setActive] = useState<Sense | null>(null);
  const [nav, setNav] = useState({ idx: 0, count: 0 });
  const marks = useRef<HTMLElement[]>([]);

  const reset = () => {
    const ed = editor();
    if (ed) unwrapAll(ed, SENSE_HI);
    marks.current = [];
    setActive(null);
    setNav({ idx: 0, count: 0 });
  };

  useEffect(() => {
    const ed = editor();
    // Paragraphs set apart, so words at their edges are not fused.
    const text = ed ? htmlToPlainText(ed.innerHTML) : "";
    setCounts({ ...countAllSenseWords(text) });
    reset();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [statsTick]);

  const show = (sense: Sense, idx: number) => {
    paintSenseCurrent(marks.current, idx, sense);
    marks.current[idx]?.scrollIntoView?.({ block: "nearest", behavior: "smooth" });
    setNav({ idx, count: marks.current.length });
  };

  const press = (sense: Sense) => {
    if (active === sense) return reset();
    const ed = editor();
    if (!ed) return;
    marks.current = highlightSense(ed, sense);
    setActive(sense);
    if (marks.current.length) show(sense, 0);
    else setNav({ idx: 0, count: 0 });
  };

  const none = SENSES.every((s) => counts[s] === 0);
  const btn: React.CSSProperties = {
    font: "inherit",
    fontSize: 12,
    padding: "1px 6px",
    borderRadius: 6,
    background: "transparent",
    color: "inherit",
    cursor: "pointer",
    border: "1px solid transparent",
  };
  return (
    <div
      data-testid="senses-row"
      style={{ display: "flex", alignItems: "center", gap: 4, padding: "2px 16px", fontSize: 11 }}
    >
      <span style={{ opacity: 0.55, marginRight: 4 }}>Senses</span>
      {SENSES.map((s) => {
        const n = counts[s];
        const m = SENSE_META[s];
        const on = active === s;
        return (
          <button
            key={s}
            data-testid={`sense-${s}`}
            title={
              n
                ? `${m.label} — ${n} ${n === 1 ? "occurrence" : "occurrences"}. Click to highlight.`
                : `${m.label} — not found`
            }
            onMouseDown={(e) => e.preventDefault()}
            onClick={() => press(s)}
            style={{
              ...btn,
              opacity: n ? 1 : 0.22,
              filter: n ? undefined : "grayscale(1)",
              background: on ? SENSE_COLORS[s].bg : "transparent",
              borderColor: on ? SENSE_COLORS[s].outline : "transparent",
            }}
          >
            {m.icon}
            {n > 0 && ` ${n}`}
          </button>
        );
      })}
      {active && nav.count > 0 && (
        <span data-testid="sense-nav" style={{ display: "flex", gap: 2, alignItems: "center" }}>
          <button style={btn} disabled={nav.idx === 0} onClick={() => show(active, nav.idx - 1)}>
            ‹
          </button>
          {nav.idx + 1}/{nav.count}
          <button
            style={btn}
            disabled={nav.idx >= nav.count - 1}
            onClick={() => show(active, nav.idx + 1)}
          >
            ›
          </button>
        </span>
      )}
      {none && words > threshold && (
        <span style={{ color: "#f59e0b" }}>· No sensory detail detected</span>
      )}
    </div>
  );
}
