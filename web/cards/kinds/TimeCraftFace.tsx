"use client";
// The full-height face of a Time Craft card: its date blocks and its direction strip.
import { useRef } from "react";
import { dateBlock, directionMarks } from "./timeCraftDates";
import { openDateInput } from "./TimeCraftDatePicker";
import { stopDown } from "@/cards/scene/useOutsideClose";

function DateBlock({
  label,
  iso,
  onChange,
  color,
}: {
  label?: string;
  iso: string;
  onChange: (iso: string) => void;
  color: string;
}) {
  const input = useRef<HTMLInputElement>(null);
  const b = dateBlock(iso);
  if (!b) return null;
  return (
    <button
      type="button"
      data-date-block={label ?? "date"}
      title="Change date"
      onMouseDown={stopDown}
      onClick={() => openDateInput(input.current)}
      style={{
        position: "relative",
        flex: 1,
        border: "none",
        borderRadius: 8,
        background: `${color}14`,
        color: "inherit",
        padding: "4px 2px",
        cursor: "pointer",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        lineHeight: 1.15,
      }}
    >
      {label && <span style={{ fontSize: 8, fontWeight: 700, color }}>{label}</span>}
      <span style={{ fontSize: 8, letterSpacing: 0.5, opacity: 0.7 }}>{b.weekday}</span>
      <span style={{ fontSize: 11, fontWeight: 700 }}>{b.dayMonth}</span>
      <span style={{ fontSize: 20, fontWeight: 800 }}>{b.year}</span>
      <input
        ref={input}
        type="date"
        tabIndex={-1}
        aria-hidden
        value={iso}
        onChange={(e) => onChange(e.currentTarget.value)}
        style={{ position: "absolute", opacity: 0, width: 1, height: 1, pointerEvents: "none" }}
      />
    </button>
  );
}

export function TimeCraftDates(p: {
  subType: string;
  dateFrom: string;
  dateTo: string;
  onFrom: (iso: string) => void;
  onTo: (iso: string) => void;
  color: string;
}) {
  if (p.subType === "Timeframe") {
    if (!p.dateFrom && !p.dateTo) return null;
    return (
      <div data-date-display="" style={{ display: "flex", alignItems: "center", gap: 4 }}>
        {p.dateFrom && (
          <DateBlock label="FROM" iso={p.dateFrom} onChange={p.onFrom} color={p.color} />
        )}
        {p.dateFrom && p.dateTo && <span aria-hidden>→</span>}
        {p.dateTo && <DateBlock label="TO" iso={p.dateTo} onChange={p.onTo} color={p.color} />}
      </div>
    );
  }
  if (!p.dateFrom) return null;
  return (
    <div data-date-display="" style={{ display: "flex" }}>
      <DateBlock iso={p.dateFrom} onChange={p.onFrom} color={p.color} />
    </div>
  );
}

/** Five marks, 28 wide at 32 px steps, in a 156 × 38 drawing. */
export function DirectionStrip({ subType, color }: { subType: string; color: string }) {
  return (
    <svg
      width={156}
      height={38}
      viewBox="0 0 156 38"
      data-direction={directionMarks(subType).join(",")}
      aria-hidden
      style={{ alignSelf: "center" }}
    >
      {directionMarks(subType).map((m, k) => {
        const x = k * 32;
        const d =
          m === "diamond"
            ? `M${x + 14} 7 L${x + 26} 19 L${x + 14} 31 L${x + 2} 19 Z`
            : m === "back"
              ? `M${x + 22} 7 L${x + 8} 19 L${x + 22} 31`
              : `M${x + 6} 7 L${x + 20} 19 L${x + 6} 31`;
        return (
          <path
            key={k}
            d={d}
            fill={m === "diamond" ? color : "none"}
            stroke={color}
            strokeWidth={4}
            strokeLinejoin="round"
            strokeLinecap="round"
            opacity={0.35 + 0.13 * (m === "back" ? 4 - k : k)}
          />
        );
      })}
    </svg>
  );
}
