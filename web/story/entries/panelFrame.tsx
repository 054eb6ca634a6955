// The frame both element engines share: a fixed-width dark column with a header.
import { useState, type ReactNode } from "react";

export type EngineState = "closed" | "partial" | "full";

export const panelWidthOf = (state: EngineState, fixed?: number) =>
  state === "closed" ? 0 : (fixed ?? (state === "full" ? 400 : 268));

export function PanelFrame(p: {
  title: string;
  icon: string;
  closeTitle: string;
  width: number;
  tour?: string;
  tools?: ReactNode;
  onClose: () => void;
  children: ReactNode;
}) {
  return (
    <aside
      className="qx-engine"
      data-tour={p.tour}
      aria-label={p.title}
      style={{
        width: p.width,
        flexShrink: 0,
        position: "sticky",
        top: 28,
        height: "calc(100vh - 28px)",
        overflowY: "auto",
        background: "#0f172a",
        color: "#e2e8f0",
        borderRight: "1px solid #1e293b",
        fontSize: 13,
        display: "flex",
        flexDirection: "column",
      }}
    >
      <header style={{ display: "flex", alignItems: "center", gap: 6, padding: "8px 10px" }}>
        <img src={p.icon} alt="" width={18} height={18} />
        <strong style={{ flex: 1 }}>{p.title}</strong>
        {p.tools}
        <button
          type="button"
          title={p.closeTitle}
          onClick={p.onClose}
          style={{ background: "none", border: "none", color: "inherit", cursor: "pointer" }}
        >
          ✕
        </button>
      </header>
      {p.children}
    </aside>
  );
}

/** "+ Add …" that turns into a name field: Enter or leaving adds the trimmed, new name. */
export function AddNameField(p: {
  label: string;
  placeholder: string;
  existing: readonly string[];
  onAdd?: (name: string) => void;
}) {
  return p.onAdd ? <AddName {...p} onAdd={p.onAdd} /> : null;
}

function AddName(p: {
  label: string;
  placeholder: string;
  existing: readonly string[];
  onAdd: (name: string) => void;
}) {
  const [open, setOpen] = useState(false);
  const [v, setV] = useState("");
  const done = (keep: boolean) => {
    const t = v.trim();
    if (keep && t && !p.existing.includes(t)) p.onAdd(t);
    setV("");
    setOpen(false);
  };
  if (!open)
    return (
      <button type="button" className="qx-add-name" onClick={() => setOpen(true)} style={ADD}>
        {p.label}
      </button>
    );
  return (
    <input
      autoFocus
      placeholder={p.placeholder}
      value={v}
      onChange={(e) => setV(e.target.value)}
      onBlur={() => done(true)}
      onKeyDown={(e) => {
        if (e.key === "Enter") done(true);
        else if (e.key === "Escape") done(false);
      }}
      style={{ margin: 8 }}
    />
  );
}

const ADD = {
  margin: 8,
  background: "rgba(255,255,255,0.08)",
  border: "1px dashed rgba(255,255,255,0.25)",
  color: "inherit",
  borderRadius: 6,
  padding: "5px 8px",
  cursor: "pointer",
} as const;

/** The name as a button that becomes a rename field. */
export function RenameField(p: {
  name: string;
  onRename?: (to: string) => void;
  onEditing?: (editing: boolean) => void;
}) {
  const [editing, setEditing] = useState(false);
  const [v, setV] = useState(p.name);
  const set = (e: boolean) => {
    setEditing(e);
    p.onEditing?.(e);
  };
  if (!editing)
    return (
      <button
        type="button"
        title="Click to rename"
        onClick={() => {
          setV(p.name);
          set(true);
        }}
        style={{
          background: "none",
          border: "none",
          color: "inherit",
          font: "inherit",
          fontWeight: 700,
          fontSize: 16,
          cursor: "text",
        }}
      >
        {p.name}
      </button>
    );
  const commit = () => {
    const t = v.trim();
    set(false);
    if (t && t !== p.name) p.onRename?.(t);
  };
  return (
    <input
      autoFocus
      className="qx-rename"
      value={v}
      onChange={(e) => setV(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === "Enter") commit();
        else if (e.key === "Escape") set(false);
      }}
    />
  );
}

/** "Remove …" with its question and "Permanently Delete". */
export function RemoveButton(p: {
  label: string;
  name: string;
  body: string;
  onDelete: () => void;
}) {
  const [asking, setAsking] = useState(false);
  if (!asking)
    return (
      <button type="button" onClick={() => setAsking(true)} style={{ ...ADD, color: "#f87171" }}>
        {p.label}
      </button>
    );
  return (
    <div
      role="alertdialog"
      style={{ margin: 8, padding: 8, border: "1px solid #7f1d1d", borderRadius: 6 }}
    >
      <strong>Remove “{p.name}”?</strong>
      <p>{p.body}</p>
      <div style={{ display: "flex", gap: 6 }}>
        <button type="button" onClick={() => setAsking(false)} style={ADD}>
          Cancel
        </button>
        <button type="button" onClick={p.onDelete} style={{ ...ADD, color: "#f87171" }}>
          Permanently Delete
        </button>
      </div>
    </div>
  );
}
