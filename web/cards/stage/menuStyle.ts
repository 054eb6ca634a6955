import type { CSSProperties } from "react";

/** A small menu fixed 4 px under its button. */
export const menuUnder = (
  at: DOMRect,
  dark: boolean,
  minWidth: number,
  zIndex: number,
): CSSProperties => ({
  position: "fixed",
  top: at.bottom + 4,
  left: at.left,
  minWidth,
  zIndex,
  background: dark ? "#1e2134" : "#fff",
  color: dark ? "#e2e8f0" : "#1b1e28",
  borderRadius: 8,
  padding: 4,
  boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
});

/** One full-width entry of such a menu. */
export const menuItem: CSSProperties = {
  display: "flex",
  alignItems: "center",
  justifyContent: "space-between",
  gap: 6,
  width: "100%",
  border: "none",
  background: "none",
  color: "inherit",
  cursor: "pointer",
  fontSize: 12,
  padding: "3px 6px",
  textAlign: "left",
};
