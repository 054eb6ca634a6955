"use client";
// The pill in the guide window's bar that keeps the guide above the planner.

const TIP_ON = "The guide stays above the planner. Click to turn off.";
const TIP_OFF = "Keep the guide above the planner while you work.";

function PinIcon({ filled }: { filled: boolean }) {
  return (
    <svg width="13" height="13" viewBox="0 0 24 24" aria-hidden="true">
      <path
        d="M15 3l6 6-3 1-4 4 1 5-2 2-4-4-5 5-1-1 5-5-4-4 2-2 5 1 4-4z"
        fill={filled ? "currentColor" : "none"}
        stroke="currentColor"
        strokeWidth="1.8"
        strokeLinejoin="round"
      />
    </svg>
  );
}

export function KeepOnTopToggle({ on, onToggle }: { on: boolean; onToggle: () => void }) {
  return (
    <button
      type="button"
      data-keep-on-top=""
      aria-pressed={on}
      title={on ? TIP_ON : TIP_OFF}
      onClick={onToggle}
      style={{
        display: "inline-flex",
        alignItems: "center",
        gap: 6,
        padding: "5px 12px",
        borderRadius: 999,
        border: "1px solid #55576a",
        fontSize: 12,
        cursor: "pointer",
        background: on ? "#2c3e50" : "rgba(255,255,255,0.08)",
        color: on ? "#fff" : "#c9cbd6",
        fontWeight: on ? 700 : 400,
      }}
    >
      <PinIcon filled={on} />
      Keep on top
    </button>
  );
}
