"use client";
import { useEffect, useRef, useState } from "react";
import { dotColumn, sdtRows } from "./sdtLevels";
import type { SdtStep } from "@/cards/model/sdt";

export interface SdtBadgeProps {
  speedValue: number;
  weightValue: number;
  tensionValue: number;
}

function Dots({ step, color }: { step: SdtStep; color: string }) {
  return (
    <span style={{ display: "inline-flex", gap: 2 }}>
      {Array.from({ length: step }, (_, i) => (
        <i key={i} style={{ width: 6, height: 6, borderRadius: 3, background: color }} />
      ))}
    </span>
  );
}

/** Speed, Demand and Tension as dots; hovering or clicking explains each level. */
export function SdtBadge({ speedValue, weightValue, tensionValue }: SdtBadgeProps) {
  const rows = sdtRows(speedValue, weightValue, tensionValue);
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    if (!open) return;
    const away = (e: Event) => {
      if (box.current && !box.current.contains(e.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", away);
    document.addEventListener("touchstart", away);
    return () => {
      document.removeEventListener("mousedown", away);
      document.removeEventListener("touchstart", away);
    };
  }, [open]);
  if (!rows.length) return null;
  return (
    <span
      ref={box}
      style={{ position: "relative", display: "inline-block" }}
      onMouseEnter={() => setOpen(true)}
      onMouseLeave={() => setOpen(false)}
    >
      <button
        type="button"
        aria-label="View Speed, Demand and Tension"
        onClick={(e) => {
          e.stopPropagation();
          setOpen(true);
        }}
        style={{
          display: "flex",
          flexDirection: "column",
          gap: 3,
          padding: "4px 6px",
          border: "1px solid rgba(148,163,184,0.4)",
          borderRadius: 6,
          background: "transparent",
          cursor: "pointer",
        }}
      >
        {rows.map((r) => (
          <Dots key={r.key} step={r.step} color={r.color} />
        ))}
      </button>
      {open && (
        <div
          role="tooltip"
          data-sdt-panel=""
          style={{
            position: "absolute",
            right: 0,
            top: "100%",
            marginTop: 6,
            width: 280,
            zIndex: 50,
            background: "#1e1e24",
            color: "#e2e8f0",
            borderRadius: 10,
            padding: 12,
            fontSize: 12,
            boxShadow: "0 8px 24px rgba(0,0,0,0.35)",
          }}
        >
          {rows.map((r) => (
            <div key={r.key} style={{ marginBottom: 8 }}>
              <div style={{ display: "flex", alignItems: "center", gap: 6 }}>
                <span style={{ display: "inline-flex", gap: 2 }}>
                  {dotColumn(r.step)
                    .slice()
                    .reverse()
                    .map((on, i) => (
                      <i
                        key={i}
                        style={{
                          width: 6,
                          height: 6,
                          borderRadius: 3,
                          background: on ? r.color : "rgba(148,163,184,0.3)",
                        }}
                      />
                    ))}
                </span>
                <span>{r.name}</span>
                <b style={{ color: r.color }}>{r.label}</b>
              </div>
              <div style={{ opacity: 0.8, marginTop: 2 }}>{r.description}</div>
            </div>
          ))}
          <div style={{ opacity: 0.6, fontSize: 11 }}>
            These guide technique placement in the Planner
          </div>
        </div>
      )}
    </span>
  );
}
