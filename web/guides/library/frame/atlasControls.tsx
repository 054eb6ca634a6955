"use client";
// The atlas's small controls: segmented switch, search box, goal pill and fold-down panel.
import type { ReactNode } from "react";

// Inactive goal pills and the fold-down panel follow the theme.
const ATLAS_CSS = `.atlas-goal-pill{background:#e5e7eb;color:#1f2937}
.theme-obsidian .atlas-goal-pill{background:rgba(255,255,255,0.08);color:#e5e7eb}
.atlas-dropdown{background:#fff}
.theme-obsidian .atlas-dropdown{background:#17181c}`;
const AtlasStyles = () => (
  <style href="atlas-controls" precedence="default">
    {ATLAS_CSS}
  </style>
);

export function AtlasSegmented<T extends string>({
  options,
  value,
  onChange,
  accent = "#365690",
}: {
  options: { value: T; label: string; title?: string }[];
  value: T;
  onChange: (v: T) => void;
  accent?: string;
}) {
  return (
    <span
      role="group"
      style={{ display: "inline-flex", background: "rgba(255,255,255,0.08)", borderRadius: 8 }}
    >
      {options.map((o) => {
        const on = o.value === value;
        return (
          <button
            key={o.value}
            type="button"
            title={o.title}
            aria-label={o.title}
            aria-pressed={on}
            onClick={() => onChange(o.value)}
            style={{
              border: "none",
              borderRadius: 7,
              padding: "4px 10px",
              cursor: "pointer",
              background: on ? accent : "transparent",
              color: on ? "#fff" : "inherit",
              fontWeight: on ? 700 : 400,
            }}
          >
            {o.label}
          </button>
        );
      })}
    </span>
  );
}

export function AtlasSearch({
  value,
  onChange,
  placeholder = "Search…",
}: {
  value: string;
  onChange: (v: string) => void;
  placeholder?: string;
}) {
  const filled = value !== "";
  return (
    <span style={{ position: "relative", display: "inline-flex", alignItems: "center" }}>
      {!filled && (
        <span aria-hidden style={{ position: "absolute", left: 8, opacity: 0.6 }}>
          ⌕
        </span>
      )}
      <input
        type="search"
        data-own-clear=""
        value={value}
        placeholder={placeholder}
        aria-label={placeholder}
        onChange={(e) => onChange(e.target.value)}
        style={{
          width: 160,
          padding: "5px 24px",
          borderRadius: 8,
          border: `1px solid ${filled ? "#60a5fa" : "#55576a"}`,
          background: filled ? "rgba(96,165,250,0.15)" : "rgba(255,255,255,0.06)",
          color: "inherit",
        }}
      />
      {filled && (
        <button
          type="button"
          aria-label="Clear search"
          onClick={() => onChange("")}
          style={{
            position: "absolute",
            right: 4,
            border: "none",
            background: "none",
            color: "inherit",
            cursor: "pointer",
          }}
        >
          ✕
        </button>
      )}
    </span>
  );
}

export function AtlasGoalPill({
  icon,
  label,
  active,
  onClick,
  accent = "#365690",
}: {
  icon?: string;
  label: string;
  active: boolean;
  onClick: () => void;
  accent?: string;
}) {
  return (
    <button
      type="button"
      aria-pressed={active}
      onClick={onClick}
      className={active ? undefined : "atlas-goal-pill"}
      style={{
        fontSize: 13,
        border: "none",
        borderRadius: 16,
        padding: "5px 12px",
        cursor: "pointer",
        background: active ? accent : undefined,
        color: active ? "#fff" : undefined,
        fontWeight: active ? 700 : 400,
      }}
    >
      <AtlasStyles />
      {icon && <span style={{ marginRight: 6 }}>{icon}</span>}
      {label}
    </button>
  );
}

export function AtlasDropdown({
  open,
  title,
  children,
}: {
  open: boolean;
  title?: string;
  children: ReactNode;
}) {
  return (
    <div
      aria-hidden={!open}
      className="atlas-dropdown"
      style={{
        display: "grid",
        gridTemplateRows: open ? "1fr" : "0fr",
        transition: "grid-template-rows 0.28s",
      }}
    >
      <AtlasStyles />
      <div style={{ overflow: "hidden", visibility: open ? "visible" : "hidden" }}>
        <div style={{ padding: "12px 16px", boxShadow: "inset 0 4px 6px -4px rgba(0,0,0,0.2)" }}>
          {title && (
            <div
              style={{ fontSize: 10, textTransform: "uppercase", opacity: 0.6, marginBottom: 8 }}
            >
              {title}
            </div>
          )}
          <div style={{ display: "flex", flexWrap: "wrap", gap: 8 }}>{children}</div>
        </div>
      </div>
    </div>
  );
}
