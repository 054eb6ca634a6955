"use client";
// A date button that opens the system date picker of a hidden date input.
import { forwardRef, useImperativeHandle, useRef, type CSSProperties } from "react";
import { dateLabel } from "./timeCraftDates";
import { stopDown } from "@/cards/scene/useOutsideClose";

/** The calendar mark of the date buttons. */
export function CalendarIcon({ size = 12 }: { size?: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 16 16" aria-hidden fill="none">
      <rect x="1.5" y="3" width="13" height="11.5" rx="2" stroke="currentColor" strokeWidth="1.4" />
      <path d="M1.5 6.5h13" stroke="currentColor" strokeWidth="1.4" />
      <path d="M5 1.5v3M11 1.5v3" stroke="currentColor" strokeWidth="1.4" strokeLinecap="round" />
      <rect x="4" y="8.5" width="2" height="2" rx="0.4" fill="currentColor" />
      <rect x="7" y="8.5" width="2" height="2" rx="0.4" fill="currentColor" />
      <rect x="10" y="8.5" width="2" height="2" rx="0.4" fill="currentColor" />
    </svg>
  );
}

export interface DatePickerHandle {
  open: () => void;
}

/** Opens the system picker; an engine without showPicker gets a focused input instead. */
export function openDateInput(input: HTMLInputElement | null) {
  if (!input) return;
  try {
    input.showPicker();
  } catch {
    input.focus();
    input.click();
  }
}

const hidden: CSSProperties = {
  position: "absolute",
  opacity: 0,
  width: 1,
  height: 1,
  border: 0,
  padding: 0,
  pointerEvents: "none",
};

export const TimeCraftDatePicker = forwardRef<
  DatePickerHandle,
  { label: string; value: string; onChange: (iso: string) => void; color?: string }
>(function TimeCraftDatePicker({ label, value, onChange, color }, ref) {
  const input = useRef<HTMLInputElement>(null);
  useImperativeHandle(ref, () => ({ open: () => openDateInput(input.current) }), []);
  const shown = dateLabel(value);
  return (
    <div style={{ position: "relative", display: "flex", flexDirection: "column", gap: 2 }}>
      <span style={{ fontSize: 9, fontWeight: 700, opacity: 0.6, textTransform: "uppercase" }}>
        {label}
      </span>
      <span style={{ display: "flex", alignItems: "center", gap: 4 }}>
        <button
          type="button"
          data-date-button={label}
          onMouseDown={stopDown}
          onClick={() => openDateInput(input.current)}
          style={{
            display: "flex",
            alignItems: "center",
            gap: 5,
            flex: 1,
            border: `1px solid ${color ?? "#94a3b8"}55`,
            borderRadius: 6,
            background: "transparent",
            color: "inherit",
            padding: "3px 6px",
            fontSize: 11,
            cursor: "pointer",
          }}
        >
          <CalendarIcon />
          {shown ?? "Add date…"}
        </button>
        {value && (
          <button
            type="button"
            title="Clear date"
            aria-label="Clear date"
            onMouseDown={stopDown}
            onClick={() => onChange("")}
            style={{ border: "none", background: "none", cursor: "pointer", color: "inherit" }}
          >
            ✕
          </button>
        )}
      </span>
      <input
        ref={input}
        type="date"
        aria-label={label}
        tabIndex={-1}
        value={value}
        onChange={(e) => onChange(e.currentTarget.value)}
        style={hidden}
      />
    </div>
  );
});
