"use client";
// Where a card is already used on the writer's boards.
import Link from "next/link";
import { useEffect, useRef, useState } from "react";
import type { CardUsage } from "@/frame/providers/cardUsage";

export const usageLabel = (u: CardUsage) => u.slotTitle?.trim() || `Scene ${u.slotIndex + 1}`;

const pill = {
  fontSize: 10,
  padding: "2px 8px",
  borderRadius: 10,
  background: "#eef2ff",
  color: "#3730a3",
  border: "none",
  textDecoration: "none",
  cursor: "pointer",
};

export function CardUsagePill({ usages, block }: { usages: CardUsage[]; block?: boolean }) {
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    if (!open) return;
    const close = (e: MouseEvent) => !box.current?.contains(e.target as Node) && setOpen(false);
    document.addEventListener("click", close);
    return () => document.removeEventListener("click", close);
  }, [open]);
  if (!usages.length) return null;
  const shape = { ...pill, display: block ? "block" : "inline-block" };
  if (usages.length === 1)
    return (
      <Link
        href="/planner"
        title={`In arc: ${usages[0].plannerName}`}
        style={shape}
        onClick={(e) => e.stopPropagation()}
      >
        ▸ {usageLabel(usages[0])}
      </Link>
    );
  return (
    <span ref={box} style={{ position: "relative", display: block ? "block" : "inline-block" }}>
      <button
        type="button"
        style={{ ...shape, width: block ? "100%" : undefined, textAlign: "left" }}
        onClick={(e) => (e.stopPropagation(), setOpen(!open))}
      >
        ▸ In Arc · {usages.length} ▾
      </button>
      {open && (
        <span
          role="menu"
          style={{
            position: "absolute",
            zIndex: 5,
            top: "100%",
            left: 0,
            background: "#fff",
            border: "1px solid #e2e8f0",
            borderRadius: 8,
            padding: 4,
            display: "flex",
            flexDirection: "column",
            minWidth: 160,
          }}
        >
          {usages.map((u, i) => (
            <Link
              key={i}
              href="/planner"
              role="menuitem"
              style={{ fontSize: 11, padding: 4, textDecoration: "none", color: "inherit" }}
              onClick={(e) => (e.stopPropagation(), setOpen(false))}
            >
              {usageLabel(u)} <span style={{ opacity: 0.6 }}>{u.plannerName}</span>
            </Link>
          ))}
        </span>
      )}
    </span>
  );
}
