"use client";
// The small toggles of a note: the bloom heart of stems and the important pin of notes and tasks.
import type { MouseEvent } from "react";

const stop = (f: () => void) => (e: MouseEvent) => {
  e.stopPropagation();
  e.preventDefault();
  f();
};

export function HeartIcon({ on, size }: { on: boolean; size: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 24 24" aria-hidden>
      <path
        d="M12 20.5s-7.5-4.6-7.5-10.2A4.3 4.3 0 0 1 12 7.6a4.3 4.3 0 0 1 7.5 2.7c0 5.6-7.5 10.2-7.5 10.2z"
        fill={on ? "#e11d48" : "none"}
        stroke={on ? "#e11d48" : "currentColor"}
        strokeWidth={1.8}
        strokeLinejoin="round"
      />
    </svg>
  );
}

export function PinIcon({ on, size }: { on: boolean; size: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 24 24" aria-hidden>
      <circle
        cx="12"
        cy="8"
        r="4.5"
        fill={on ? "#dc2626" : "none"}
        stroke={on ? "#dc2626" : "currentColor"}
        strokeWidth={1.8}
      />
      <path d="M12 12.5V21" stroke={on ? "#7f1d1d" : "currentColor"} strokeWidth={1.8} />
    </svg>
  );
}

export function CheckIcon({ size = 12 }: { size?: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 24 24" aria-hidden>
      <path d="M5 12.5l4.5 4.5L19 7.5" fill="none" stroke="currentColor" strokeWidth={3} />
    </svg>
  );
}

const button = {
  border: "none",
  background: "transparent",
  padding: 0,
  cursor: "pointer",
  lineHeight: 0,
  color: "inherit",
} as const;

export function BloomToggle({
  on,
  onToggle,
  size = 18,
}: {
  on: boolean;
  onToggle: () => void;
  size?: number;
}) {
  return (
    <button
      type="button"
      aria-label={on ? "Remove bloom" : "Mark as a bloom"}
      title={
        on
          ? "In bloom — a line a reader would stop at"
          : "Bloom this: a line a reader would highlight"
      }
      aria-pressed={on}
      onMouseDown={(e) => e.stopPropagation()}
      onClick={stop(onToggle)}
      style={{ ...button, opacity: on ? 1 : 0.55 }}
    >
      <HeartIcon on={on} size={size} />
    </button>
  );
}

/** Shown while on; otherwise faint when `alwaysShow`, else only while its card is hovered. */
export function ImportantToggle({
  on,
  onToggle,
  size = 18,
  alwaysShow = false,
}: {
  on: boolean;
  onToggle: () => void;
  size?: number;
  alwaysShow?: boolean;
}) {
  return (
    <button
      type="button"
      className={on || alwaysShow ? undefined : "qx-hover-show"}
      aria-label={on ? "Remove important" : "Mark as important"}
      title={
        on
          ? "Important — kept at the top of the tray"
          : "Mark important: keeps it at the top of the tray"
      }
      aria-pressed={on}
      onMouseDown={(e) => e.stopPropagation()}
      onClick={stop(onToggle)}
      style={{ ...button, opacity: on ? 1 : alwaysShow ? 0.35 : undefined }}
    >
      <PinIcon on={on} size={size} />
    </button>
  );
}
