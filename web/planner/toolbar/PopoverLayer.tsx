"use client";
// A toolbar pop-over: a full-window layer that closes it on a press outside, and the panel
// itself, where presses stay. Both go to the document's body: the toolbar sits in the
// planner's header, whose backdrop blur would hold fixed boxes to the header's own.
import { useRef, type CSSProperties, type ReactNode } from "react";
import { createPortal } from "react-dom";

export const panelStyle: CSSProperties = {
  position: "fixed",
  zIndex: 61,
  background: "var(--qx-popover-bg, #fff)",
  color: "var(--qx-popover-fg, #1e293b)",
  border: "1px solid rgba(100,116,139,0.25)",
  borderRadius: 12,
  boxShadow: "0 18px 48px rgba(15,23,42,0.25)",
  padding: 14,
  fontSize: 13,
  maxHeight: "calc(100vh - 90px)",
  overflowY: "auto",
};

export const headStyle: CSSProperties = {
  fontSize: 11,
  fontWeight: 700,
  letterSpacing: "0.08em",
  opacity: 0.7,
};

export const linkButton: CSSProperties = {
  border: "none",
  background: "transparent",
  color: "inherit",
  cursor: "pointer",
  font: "inherit",
  padding: "2px 6px",
  borderRadius: 6,
};

export const smallButton: CSSProperties = {
  ...linkButton,
  border: "1px solid rgba(100,116,139,0.35)",
  fontSize: 12,
};

export function PopoverLayer(props: {
  onClose: () => void;
  box: { top: number; left?: number; right?: number; width: number };
  label: string;
  /** Dims the page behind the pop-over. */
  dim?: boolean;
  children: ReactNode;
}) {
  return createPortal(
    <>
      <div
        data-popover-layer=""
        onMouseDown={props.onClose}
        style={{
          position: "fixed",
          inset: 0,
          zIndex: 60,
          background: props.dim ? "rgba(15,23,42,0.18)" : "transparent",
        }}
      />
      <div role="dialog" aria-label={props.label} style={{ ...panelStyle, ...props.box }}>
        {props.children}
      </div>
    </>,
    document.body,
  );
}

/** A row's name that turns into a field while it is renamed. */
export function RenameField(props: {
  value: string;
  onChange: (v: string) => void;
  onCommit: () => void;
  onCancel: () => void;
  placeholder?: string;
}) {
  // Escape unmounts the field, which blurs it: only the first of the two answers counts.
  const done = useRef(false);
  const once = (f: () => void) => () => {
    if (done.current) return;
    done.current = true;
    f();
  };
  return (
    <input
      className="board-rename-input"
      autoFocus
      value={props.value}
      placeholder={props.placeholder}
      onChange={(e) => props.onChange(e.target.value)}
      onBlur={once(props.onCommit)}
      onKeyDown={(e) => {
        if (e.key === "Enter") once(props.onCommit)();
        else if (e.key === "Escape") once(props.onCancel)();
      }}
      style={{ flex: 1, minWidth: 0, font: "inherit", padding: "2px 6px" }}
    />
  );
}
