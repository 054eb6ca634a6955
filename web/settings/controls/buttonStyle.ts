import type { CSSProperties } from "react";

export const buttonStyle: CSSProperties = {
  padding: "6px 12px",
  borderRadius: 6,
  border: "1px solid rgba(44,62,80,0.2)",
  background: "#fff",
  color: "#2c3e50",
  cursor: "pointer",
  fontSize: 13,
};
