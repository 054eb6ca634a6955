"use client";
// Pieces the technique card and the psychology card share.
import type { CSSProperties, ReactNode } from "react";

/** Alpha suffix for a #rrggbb colour; other colour forms are left opaque-free (no tint). */
export function withAlpha(color: string | null | undefined, alphaHex: string): string | null {
  return color && /^#[0-9a-f]{6}$/i.test(color) ? `${color}${alphaHex}` : null;
}

/** A bottom-up tint of `color` fading out at `stop` %, or none when the colour cannot carry alpha. */
export function tintFromBottom(
  color: string | null | undefined,
  alphaHex: string,
  stop: number,
): string | undefined {
  const c = withAlpha(color, alphaHex);
  return c ? `linear-gradient(to top, ${c} 0%, transparent ${stop}%)` : undefined;
}

export function LogoMark({ size = 56 }: { size?: number }) {
  return (
    <img
      src="/talewright-logo.png"
      alt=""
      aria-hidden="true"
      width={size}
      height={size}
      style={{ position: "absolute", right: 12, bottom: 12, opacity: 0.85, pointerEvents: "none" }}
    />
  );
}

export function CloseButton({ onClose, dark }: { onClose: () => void; dark?: boolean }) {
  return (
    <button
      type="button"
      aria-label="Close"
      onClick={onClose}
      style={{
        border: "none",
        background: "transparent",
        fontSize: 22,
        lineHeight: 1,
        cursor: "pointer",
        color: dark ? "#e2e8f0" : "#334155",
      }}
    >
      ×
    </button>
  );
}

export function Chips({ steps, color }: { steps: string[]; color?: string }) {
  return (
    <div style={{ display: "flex", flexWrap: "wrap", alignItems: "center", gap: 4 }}>
      {steps.map((s, i) => (
        <span key={i} style={{ display: "contents" }}>
          {i > 0 && <span aria-hidden="true">→</span>}
          <span
            data-chip=""
            style={{
              border: `1px solid ${color ?? "rgba(148,163,184,0.5)"}`,
              borderRadius: 999,
              padding: "2px 8px",
              fontSize: "0.9em",
            }}
          >
            {s}
          </span>
        </span>
      ))}
    </div>
  );
}

export function Block({
  title,
  color,
  mark,
  children,
  style,
}: {
  title: string;
  color?: string;
  mark?: string;
  children: ReactNode;
  style?: CSSProperties;
}) {
  return (
    <section style={{ marginTop: 14, ...style }}>
      <h4
        style={{
          margin: "0 0 4px",
          fontSize: "0.78em",
          letterSpacing: "0.06em",
          textTransform: "uppercase",
          color,
        }}
      >
        {mark ? `${mark} ` : ""}
        {title}
      </h4>
      {children}
    </section>
  );
}

/** Bullets for a text with line breaks, a paragraph otherwise. */
export function LinesOrParagraph({
  lines,
  text,
  bullet,
}: {
  lines: string[] | null;
  text: string;
  bullet?: string;
}) {
  if (!lines) return <p style={{ margin: 0 }}>{text}</p>;
  return (
    <ul style={{ margin: 0, paddingLeft: bullet ? 0 : 18, listStyle: bullet ? "none" : undefined }}>
      {lines.map((l, i) => (
        <li key={i}>
          {bullet ? `${bullet} ` : ""}
          {l}
        </li>
      ))}
    </ul>
  );
}
