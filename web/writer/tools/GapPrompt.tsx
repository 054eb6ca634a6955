"use client";
// The small field under a new gap asking what is missing; it answers once.
import { useRef } from "react";

export function GapPrompt({
  x,
  y,
  onAnswer,
}: {
  x: number;
  y: number;
  onAnswer: (label: string | null) => void;
}) {
  const done = useRef(false);
  const answer = (l: string | null) => {
    if (done.current) return;
    done.current = true;
    onAnswer(l);
  };
  return (
    <div
      data-testid="gap-prompt"
      title="Gap"
      style={{
        position: "fixed",
        left: x,
        top: y,
        zIndex: 85,
        display: "flex",
        alignItems: "center",
        gap: 4,
        background: "#1e1e28",
        color: "#e5e7eb",
        borderRadius: 6,
        padding: "3px 6px",
        fontSize: 12,
        boxShadow: "0 6px 20px rgba(0,0,0,0.3)",
      }}
    >
      <input
        autoFocus
        data-testid="gap-label"
        placeholder="What's missing? (optional)"
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            answer(e.currentTarget.value);
          } else if (e.key === "Escape") {
            e.preventDefault();
            e.stopPropagation();
            answer(null);
          }
        }}
        onBlur={(e) => answer(e.currentTarget.value)}
        style={{
          font: "inherit",
          fontSize: 12,
          width: 200,
          background: "transparent",
          color: "inherit",
          border: "none",
          outline: "none",
        }}
      />
      <span style={{ opacity: 0.5 }}>↵</span>
    </div>
  );
}
