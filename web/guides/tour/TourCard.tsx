// The tour's card: progress, the step's icon, title and text, and the buttons that move on.
import { forwardRef, type CSSProperties } from "react";
import { CARD_WIDTH, type CardPosition } from "./cardPlacement";

const ACCENT = "#365690";

export interface TourCardProps {
  index: number;
  total: number;
  title: string;
  body: string;
  icon?: string;
  divider?: boolean;
  /** Null while the card waits for its target. */
  position: CardPosition | null;
  onSkip: () => void;
  onBack: () => void;
  onNext: () => void;
}

const button = (primary: boolean): CSSProperties => ({
  border: primary ? "none" : "1px solid #cbd5e1",
  background: primary ? ACCENT : "#fff",
  color: primary ? "#fff" : "#334155",
  borderRadius: 10,
  padding: "8px 16px",
  fontSize: 13,
  fontWeight: 600,
  cursor: "pointer",
});

export const TourCard = forwardRef<HTMLDivElement, TourCardProps>(function TourCard(p, ref) {
  const last = p.index === p.total - 1;
  return (
    <div
      ref={ref}
      role="dialog"
      aria-label={p.title}
      data-tour-card=""
      data-shown={p.position ? "true" : "false"}
      style={{
        position: "fixed",
        zIndex: 10060,
        top: p.position?.top ?? 0,
        left: p.position?.left ?? 0,
        visibility: p.position ? "visible" : "hidden",
        width: CARD_WIDTH,
        maxHeight: "calc(100vh - 24px)",
        overflowY: "auto",
        boxSizing: "border-box",
        background: "#fff",
        color: "#1e293b",
        borderRadius: 20,
        padding: "18px 22px",
        boxShadow: "0 24px 60px rgba(0,0,0,0.35)",
        fontFamily: "Inter, system-ui, sans-serif",
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 8, marginBottom: 14 }}>
        <div style={{ display: "flex", flexWrap: "wrap", gap: 3, flex: 1 }} aria-hidden>
          {Array.from({ length: p.total }, (_, i) => (
            <span
              key={i}
              style={{
                width: i === p.index ? 20 : 5,
                height: 5,
                borderRadius: 3,
                background: i === p.index ? ACCENT : "#cbd5e1",
              }}
            />
          ))}
        </div>
        <span style={{ fontSize: 12, color: "#64748b", whiteSpace: "nowrap" }}>
          {p.index + 1} / {p.total}
        </span>
      </div>
      {p.divider && (
        <span
          style={{
            display: "inline-block",
            marginBottom: 8,
            padding: "3px 10px",
            borderRadius: 999,
            background: "rgba(54,86,144,0.12)",
            color: ACCENT,
            fontSize: 11,
            fontWeight: 700,
            letterSpacing: 0.4,
          }}
        >
          New Section
        </span>
      )}
      <div style={{ display: "flex", alignItems: "center", gap: 10, marginBottom: 8 }}>
        {p.icon && (
          <span
            style={{
              width: 40,
              height: 40,
              borderRadius: 10,
              background: "rgba(54,86,144,0.10)",
              display: "inline-flex",
              alignItems: "center",
              justifyContent: "center",
              flexShrink: 0,
            }}
          >
            <img src={p.icon} alt="" width={28} height={28} />
          </span>
        )}
        <h2 style={{ margin: 0, fontSize: p.divider ? 22 : 19, lineHeight: 1.25 }}>{p.title}</h2>
      </div>
      <p style={{ margin: "0 0 18px", fontSize: 14, lineHeight: 1.55, color: "#334155" }}>
        {p.body}
      </p>
      <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
        <span style={{ flex: 1 }}>
          {!last && (
            <button
              type="button"
              onClick={p.onSkip}
              style={{ ...button(false), border: "none", color: "#64748b", padding: "8px 0" }}
            >
              Skip tour
            </button>
          )}
        </span>
        {p.index > 0 && (
          <button type="button" onClick={p.onBack} style={button(false)}>
            Back
          </button>
        )}
        <button type="button" onClick={p.onNext} style={button(true)}>
          {last ? "Get Started" : "Next →"}
        </button>
      </div>
    </div>
  );
});
