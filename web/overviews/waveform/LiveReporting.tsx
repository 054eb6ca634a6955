"use client";
// The "Reporting" pill of the waveform panel and its popover of story-health signals.
import { useEffect, useRef, useState } from "react";
import type { StoryHealthWarning } from "@/reports/storyAlerts";
import { PulseIcon } from "../icons";

export interface LiveReportingProps {
  on: boolean;
  warnings: readonly StoryHealthWarning[];
  onToggle: (on: boolean) => void;
  /** Centres the board on a signal's first slot. */
  onJump: (slot: number) => void;
  /** Opens the reports hub on its health view. */
  onDetailed: () => void;
}

const AMBER = "#d97706";

export function pillTitle(on: boolean, count: number): string {
  if (!on) return "Live Reporting — off";
  if (!count) return "Live Reporting — nothing to flag";
  return `Live Reporting — ${count} ${count === 1 ? "signal" : "signals"}`;
}

export function LiveReporting(p: LiveReportingProps) {
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLSpanElement>(null);
  const count = p.on ? p.warnings.length : 0;
  const warn = p.on && p.warnings.some((w) => w.severity === "warn");
  useEffect(() => {
    if (!open) return;
    const down = (e: MouseEvent) => {
      if (!box.current?.contains(e.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", down);
    return () => document.removeEventListener("mousedown", down);
  }, [open]);
  return (
    <span ref={box} style={{ position: "relative", display: "inline-flex" }}>
      <button
        type="button"
        data-live-reporting=""
        title={pillTitle(p.on, count)}
        aria-expanded={open}
        onClick={() => setOpen(!open)}
        style={{
          display: "inline-flex",
          alignItems: "center",
          gap: 5,
          fontSize: 11,
          borderRadius: 999,
          padding: "2px 10px",
          cursor: "pointer",
          border: `1px solid ${warn ? AMBER : "rgba(100,116,139,0.35)"}`,
          background: "transparent",
          color: "inherit",
        }}
      >
        <PulseIcon size={13} /> Reporting
        {count > 0 && (
          <b data-signal-count="" style={{ color: warn ? AMBER : undefined }}>
            {count}
          </b>
        )}
      </button>
      {open && (
        <div
          role="dialog"
          aria-label="Live Reporting"
          style={{
            position: "absolute",
            right: 0,
            top: "100%",
            marginTop: 6,
            minWidth: 500,
            maxHeight: 440,
            overflowY: "auto",
            zIndex: 70,
            background: "var(--surface, #fff)",
            color: "var(--text, #1e293b)",
            border: "1px solid rgba(100,116,139,0.3)",
            borderRadius: 10,
            boxShadow: "0 12px 36px rgba(0,0,0,.2)",
            padding: 12,
            fontSize: 13,
          }}
        >
          <div style={{ display: "flex", alignItems: "center", marginBottom: 8 }}>
            <b style={{ flex: 1 }}>Live Reporting</b>
            <button
              type="button"
              role="switch"
              aria-checked={p.on}
              onClick={() => p.onToggle(!p.on)}
              style={{
                fontSize: 12,
                borderRadius: 999,
                padding: "2px 10px",
                cursor: "pointer",
                border: "1px solid rgba(100,116,139,0.35)",
                background: p.on ? "#dcfce7" : "transparent",
              }}
            >
              {p.on ? "On" : "Off"}
            </button>
          </div>
          {!p.on ? (
            <div style={{ opacity: 0.75 }}>
              Live Reporting is off. Nothing is being watched while you write.
            </div>
          ) : !p.warnings.length ? (
            <div style={{ opacity: 0.75 }}>Nothing to flag right now.</div>
          ) : (
            p.warnings.map((w, i) => (
              <div key={i}>
                {(i === 0 || p.warnings[i - 1].category !== w.category) && (
                  <div
                    style={{
                      fontSize: 11,
                      textTransform: "uppercase",
                      letterSpacing: ".06em",
                      opacity: 0.6,
                      margin: "8px 0 4px",
                    }}
                  >
                    {w.category}
                  </div>
                )}
                <button
                  type="button"
                  data-signal={w.ruleId}
                  onClick={() => {
                    setOpen(false);
                    p.onJump(w.fromSlot);
                  }}
                  style={{
                    display: "flex",
                    gap: 8,
                    alignItems: "center",
                    width: "100%",
                    textAlign: "left",
                    border: "none",
                    background: "none",
                    padding: "4px 2px",
                    cursor: "pointer",
                    color: "inherit",
                    font: "inherit",
                  }}
                >
                  <span
                    style={{
                      width: 8,
                      height: 8,
                      borderRadius: 8,
                      flex: "none",
                      background: w.severity === "warn" ? AMBER : "#0ea5e9",
                    }}
                  />
                  <b>{w.subject}</b>
                  <span style={{ opacity: 0.75 }}>{w.detail}</span>
                </button>
              </div>
            ))
          )}
          <button
            type="button"
            onClick={() => {
              setOpen(false);
              p.onDetailed();
            }}
            style={{
              marginTop: 10,
              border: "none",
              background: "none",
              color: "#4f46e5",
              cursor: "pointer",
              padding: 0,
              font: "inherit",
            }}
          >
            View detailed reporting →
          </button>
        </div>
      )}
    </span>
  );
}
