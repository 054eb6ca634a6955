// The dialog's head: its icon, title and board name, the close button and the three tabs.
import type { Tone } from "./dialogStyles";

export type Tab = "contents" | "matter" | "formatting";
const TABS: [Tab, string][] = [
  ["contents", "Contents"],
  ["matter", "Front & Back Matter"],
  ["formatting", "Formatting"],
];

export function DialogHeader(props: {
  tone: Tone;
  boardName: string;
  onClose(): void;
  tab: Tab;
  onTab(tab: Tab): void;
}) {
  const tone = props.tone;
  return (
    <>
      <header style={{ display: "flex", alignItems: "center", gap: 10, padding: "14px 18px 0" }}>
        <svg
          width="22"
          height="22"
          viewBox="0 0 24 24"
          aria-hidden="true"
          fill="none"
          stroke="currentColor"
          strokeWidth="1.6"
        >
          <path d="M6 2h8l4 4v16H6z" />
          <path d="M14 2v4h4M9 11h6M9 15h6M9 19h4" />
        </svg>
        <div style={{ flex: 1 }}>
          <div style={{ fontWeight: 700, fontSize: 16 }}>Compile Manuscript</div>
          <div style={{ fontSize: 12, color: tone.muted }}>{props.boardName}</div>
        </div>
        <button
          type="button"
          aria-label="Close"
          onClick={props.onClose}
          style={{
            background: "none",
            border: "none",
            color: tone.fg,
            fontSize: 20,
            cursor: "pointer",
          }}
        >
          ×
        </button>
      </header>
      <nav
        role="tablist"
        style={{
          display: "flex",
          gap: 4,
          padding: "10px 18px 0",
          borderBottom: `1px solid ${tone.line}`,
        }}
      >
        {TABS.map(([id, text]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={props.tab === id}
            onClick={() => props.onTab(id)}
            style={{
              padding: "6px 10px",
              border: "none",
              borderBottom: `2px solid ${props.tab === id ? tone.accent : "transparent"}`,
              background: "none",
              color: props.tab === id ? tone.fg : tone.muted,
              cursor: "pointer",
              font: "inherit",
            }}
          >
            {text}
          </button>
        ))}
      </nav>
    </>
  );
}
