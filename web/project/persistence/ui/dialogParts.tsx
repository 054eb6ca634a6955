"use client";
// The frame every dialog of saving, opening and backups is drawn in: a portal over the page,
// a dimmed backdrop and a white card.
import type { CSSProperties, ReactNode } from "react";
import { createPortal } from "react-dom";

export const Z_DIALOG = 9000;

const backdrop: CSSProperties = {
  position: "fixed",
  inset: 0,
  background: "rgba(15, 23, 42, 0.5)",
  backdropFilter: "blur(3px)",
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
  padding: 24,
};

const card: CSSProperties = {
  background: "#fff",
  color: "#1e293b",
  borderRadius: 14,
  boxShadow: "0 24px 64px rgba(0,0,0,0.3)",
  padding: "22px 24px",
  maxHeight: "90vh",
  overflowY: "auto",
  fontSize: 14,
};

export const buttonStyle = (kind: "plain" | "primary" | "danger" = "plain"): CSSProperties => ({
  border: kind === "plain" ? "1px solid #cbd5e1" : 0,
  background: kind === "primary" ? "#1e293b" : kind === "danger" ? "#dc2626" : "#fff",
  color: kind === "plain" ? "#1e293b" : "#fff",
  borderRadius: 8,
  padding: "7px 14px",
  fontWeight: 600,
  cursor: "pointer",
});

export function DialogFrame(props: {
  children: ReactNode;
  width?: number;
  /** Called for a click on the backdrop itself; absent: the backdrop does nothing. */
  onBackdrop?: () => void;
  zIndex?: number;
  closeGuard?: boolean;
  label: string;
}) {
  if (typeof document === "undefined") return null;
  return createPortal(
    <div
      style={{ ...backdrop, zIndex: props.zIndex ?? Z_DIALOG }}
      data-close-guard={props.closeGuard ? "" : undefined}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) props.onBackdrop?.();
      }}
    >
      <div role="dialog" aria-label={props.label} style={{ ...card, width: props.width ?? 440 }}>
        {props.children}
      </div>
    </div>,
    document.body,
  );
}

export const titleStyle: CSSProperties = { fontSize: 17, fontWeight: 700, margin: "0 0 8px" };
export const rowStyle: CSSProperties = {
  display: "flex",
  justifyContent: "flex-end",
  gap: 8,
  marginTop: 18,
};
