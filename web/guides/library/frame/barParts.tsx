// Pieces shared by the library top bar and the atlas header.
import Link from "next/link";
import type { CSSProperties } from "react";

export const barStyle: CSSProperties = {
  minHeight: 58,
  background: "#353640",
  color: "#e8e9f0",
  boxShadow: "0 2px 8px rgba(0,0,0,0.25)",
  display: "flex",
  alignItems: "center",
  gap: 12,
  padding: "0 16px",
  boxSizing: "border-box",
};

export const titleStyle: CSSProperties = {
  textTransform: "uppercase",
  fontSize: 12,
  fontWeight: 700,
  letterSpacing: "0.09em",
};

export function PlannerLink({ href, label }: { href: string; label: string }) {
  return (
    <Link
      href={href}
      style={{
        color: "inherit",
        textDecoration: "none",
        border: "1px solid #55576a",
        borderRadius: 16,
        padding: "4px 12px",
        fontSize: 12,
      }}
    >
      ‹ {label}
    </Link>
  );
}

export function CloseLink() {
  return (
    <Link
      href="/planner"
      title="Close"
      aria-label="Close"
      style={{
        color: "inherit",
        textDecoration: "none",
        width: 28,
        height: 28,
        borderRadius: 14,
        border: "1px solid #55576a",
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      ×
    </Link>
  );
}
