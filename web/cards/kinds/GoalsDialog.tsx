"use client";
// "Stack Goals" and "Character Motivations" of one scene in one dialog.
import { useState, type CSSProperties } from "react";
import { characterColor } from "@/templates/characterPalette";
import {
  MOTIVATION_TYPES,
  addMotivation,
  motivationTypeMeta,
  readMotivations,
  type ScenePurpose,
  type SceneMotivations,
} from "./goalsModel";
import { ScenePurposeFields, goalsOverlay } from "./ScenePurposeFields";

export interface GoalsDialogProps {
  onClose: () => void;
  purpose?: unknown;
  onPurposeChange?: (v: ScenePurpose) => void;
  charMotivations?: unknown;
  onCharMotivationsChange?: (m: SceneMotivations) => void;
  chars?: string[];
  onCharsChange?: (names: string[]) => void;
  allChars?: string[];
  charColors?: Record<string, string>;
  title?: string | null;
  cardName?: string | null;
}

const stepCircle = (done: boolean): CSSProperties => ({
  width: 18,
  height: 18,
  borderRadius: 9,
  fontSize: 10,
  display: "inline-flex",
  alignItems: "center",
  justifyContent: "center",
  background: done ? "#10b981" : "#e2e8f0",
  color: done ? "#fff" : "#475569",
  flex: "none",
});

function Step({
  n,
  done,
  title,
  note,
  dim,
  children,
}: {
  n: number;
  done: boolean;
  title: string;
  note?: string;
  dim?: boolean;
  children: React.ReactNode;
}) {
  return (
    <section
      data-step={n}
      style={{ display: "flex", flexDirection: "column", gap: 6, opacity: dim ? 0.45 : 1 }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 12, fontWeight: 700 }}>
        <span style={stepCircle(done)} data-step-done={done ? "" : undefined}>
          {done ? "✓" : n}
        </span>
        {title}
        {note && <span style={{ fontWeight: 400, fontSize: 11, opacity: 0.65 }}>{note}</span>}
      </div>
      {children}
    </section>
  );
}

function EntryRow({
  text,
  color,
  onChange,
  onRemove,
}: {
  text: string;
  color: string;
  onChange: (t: string) => void;
  onRemove: () => void;
}) {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState(text);
  return (
    <div
      data-entry=""
      style={{
        display: "flex",
        alignItems: "center",
        gap: 6,
        padding: "4px 8px",
        borderRadius: 6,
        background: `${color}14`,
        borderLeft: `3px solid ${color}`,
        fontSize: 12,
      }}
    >
      {editing ? (
        <input
          autoFocus
          aria-label="Entry text"
          value={draft}
          onChange={(e) => setDraft(e.currentTarget.value)}
          onBlur={() => (setEditing(false), draft.trim() && onChange(draft.trim()))}
          onKeyDown={(e) => {
            if (e.key === "Enter") e.currentTarget.blur();
            if (e.key === "Escape") (setDraft(text), setEditing(false));
          }}
          style={{ flex: 1, font: "inherit" }}
        />
      ) : (
        <span
          role="button"
          title="Edit"
          onClick={() => (setDraft(text), setEditing(true))}
          style={{ flex: 1, cursor: "text" }}
        >
          {text}
        </span>
      )}
      <button
        type="button"
        onClick={onRemove}
        style={{
          border: "none",
          background: "none",
          cursor: "pointer",
          fontSize: 11,
          color: "#b91c1c",
        }}
      >
        Remove
      </button>
    </div>
  );
}

export function GoalsDialog(p: GoalsDialogProps) {
  const chars = p.chars ?? [];
  const [selected, setSelected] = useState<string | null>(chars[0] ?? null);
  const [type, setType] = useState("what");
  const [entry, setEntry] = useState("");
  const [newChar, setNewChar] = useState("");
  const map = readMotivations(p.charMotivations);
  const meta = motivationTypeMeta(type);
  const close = () => {
    setSelected(null);
    setEntry("");
    setNewChar("");
    p.onClose();
  };
  const shown = [...chars];
  if (
    selected &&
    !shown.includes(selected) &&
    (p.allChars ?? []).includes(selected) &&
    map[selected]?.length
  )
    shown.push(selected);
  const pick = (name: string) => {
    const n = name.trim();
    if (!n) return;
    setSelected(n);
    setNewChar("");
    if (!chars.includes(n)) p.onCharsChange?.([...chars, n]);
  };
  const typed = newChar.trim().toLowerCase();
  const offers = typed
    ? (p.allChars ?? []).filter((c) => c.toLowerCase().includes(typed) && !shown.includes(c))
    : [];
  const exact = (p.allChars ?? []).some((c) => c.toLowerCase() === typed);
  const entries = selected ? (map[selected] ?? []).filter((e) => e.type === type) : [];
  const setEntries = (name: string, list: SceneMotivations[string]) =>
    p.onCharMotivationsChange?.({ ...map, [name]: list });
  const add = () => {
    if (!selected || !entry.trim()) return;
    p.onCharMotivationsChange?.(addMotivation(map, selected, type, entry.trim()));
    setEntry("");
  };

  return (
    <div
      style={goalsOverlay}
      role="presentation"
      onMouseDown={(e) => e.target === e.currentTarget && close()}
    >
      <div
        role="dialog"
        aria-label="Goals and motivations"
        style={{
          width: "min(900px, 95vw)",
          height: "min(640px, 88vh)",
          background: "#fff",
          color: "#1b1e28",
          borderRadius: 14,
          display: "flex",
          overflow: "hidden",
          boxShadow: "0 20px 60px rgba(0,0,0,0.3)",
        }}
      >
        <div
          style={{
            width: 360,
            flex: "none",
            padding: 18,
            display: "flex",
            flexDirection: "column",
            gap: 12,
            borderRight: "1px solid #e2e8f0",
            boxSizing: "border-box",
          }}
        >
          <div style={{ display: "flex", alignItems: "flex-start" }}>
            <div style={{ flex: 1 }}>
              <b style={{ fontSize: 15 }}>{p.title || p.cardName || "Scene"}</b>
              <div style={{ fontSize: 11, opacity: 0.6 }}>Stack Goals</div>
            </div>
            <button
              type="button"
              aria-label="Close"
              onClick={close}
              style={{ border: "none", background: "none", cursor: "pointer" }}
            >
              ✕
            </button>
          </div>
          <ScenePurposeFields purpose={p.purpose} onPurposeChange={p.onPurposeChange} rows={3} />
          <span style={{ flex: 1 }} />
          <button
            type="button"
            onClick={close}
            style={{ alignSelf: "flex-end", padding: "5px 16px" }}
          >
            Done
          </button>
        </div>
        <div
          style={{
            flex: 1,
            padding: 18,
            display: "flex",
            flexDirection: "column",
            gap: 14,
            overflowY: "auto",
            minWidth: 0,
          }}
        >
          <b style={{ fontSize: 15 }}>Character Motivations</b>
          <Step n={1} done={!!selected} title="Character">
            <div style={{ display: "flex", flexWrap: "wrap", gap: 4, alignItems: "center" }}>
              {shown.length === 0 && (
                <span style={{ fontSize: 12, opacity: 0.65 }}>
                  Add characters to this scene to track motivations.
                </span>
              )}
              {shown.map((c) => {
                const n = map[c]?.length ?? 0;
                const col = p.charColors?.[c] ?? characterColor(c, p.charColors);
                return (
                  <button
                    key={c}
                    type="button"
                    aria-pressed={c === selected}
                    onClick={() => setSelected(c)}
                    style={{
                      display: "flex",
                      alignItems: "center",
                      gap: 4,
                      border: `1.5px solid ${c === selected ? col : "#e2e8f0"}`,
                      background: c === selected ? `${col}22` : "#fff",
                      borderRadius: 12,
                      padding: "2px 8px",
                      cursor: "pointer",
                      fontSize: 12,
                    }}
                  >
                    <i style={{ width: 8, height: 8, borderRadius: 4, background: col }} />
                    {c}
                    {n > 0 && <span style={{ fontSize: 10, opacity: 0.6 }}>{n}</span>}
                  </button>
                );
              })}
              <span style={{ position: "relative" }}>
                <input
                  aria-label="Add character"
                  placeholder="+ character"
                  value={newChar}
                  onChange={(e) => setNewChar(e.currentTarget.value)}
                  onKeyDown={(e) => e.key === "Enter" && pick(newChar)}
                  style={{ width: 110, fontSize: 12, padding: "2px 6px" }}
                />
                {typed && (
                  <span
                    role="listbox"
                    style={{
                      position: "absolute",
                      top: "100%",
                      left: 0,
                      zIndex: 2,
                      background: "#fff",
                      boxShadow: "0 6px 18px rgba(0,0,0,0.15)",
                      borderRadius: 6,
                      display: "flex",
                      flexDirection: "column",
                      minWidth: 140,
                    }}
                  >
                    {offers.map((c) => (
                      <button
                        key={c}
                        type="button"
                        role="option"
                        aria-selected={false}
                        onClick={() => pick(c)}
                        style={{
                          border: "none",
                          background: "none",
                          textAlign: "left",
                          padding: "3px 8px",
                          cursor: "pointer",
                        }}
                      >
                        {c}
                      </button>
                    ))}
                    {!exact && (
                      <button
                        type="button"
                        role="option"
                        aria-selected={false}
                        onClick={() => pick(newChar)}
                        style={{
                          border: "none",
                          background: "none",
                          textAlign: "left",
                          padding: "3px 8px",
                          cursor: "pointer",
                        }}
                      >
                        Create “{newChar.trim()}”
                      </button>
                    )}
                  </span>
                )}
              </span>
            </div>
          </Step>
          <Step
            n={2}
            done={!!selected}
            title="Motivation Type"
            note={meta.description}
            dim={!selected}
          >
            <div style={{ display: "flex", flexWrap: "wrap", gap: 4 }}>
              {MOTIVATION_TYPES.map((m) => (
                <button
                  key={m.type}
                  type="button"
                  aria-pressed={m.type === type}
                  onClick={() => selected && setType(m.type)}
                  style={{
                    border: `1px solid ${m.color}`,
                    background: m.type === type ? m.color : "transparent",
                    color: m.type === type ? "#fff" : m.color,
                    borderRadius: 12,
                    padding: "2px 9px",
                    fontSize: 11,
                    cursor: "pointer",
                  }}
                >
                  {m.label}
                </button>
              ))}
            </div>
          </Step>
          <Step
            n={3}
            done={entries.length > 0}
            title={selected ? `${meta.label} — ${selected}` : "Entries"}
            dim={!selected}
          >
            <div style={{ display: "flex", flexDirection: "column", gap: 4 }}>
              {!selected ? (
                <span style={{ fontSize: 12, opacity: 0.65 }}>
                  Select a character above to continue.
                </span>
              ) : entries.length === 0 ? (
                <span style={{ fontSize: 12, opacity: 0.65 }}>
                  {selected} has no {meta.label.toLowerCase()} entries yet — add them below.
                </span>
              ) : (
                entries.map((e) => (
                  <EntryRow
                    key={e.id}
                    text={e.text}
                    color={meta.color}
                    onChange={(t) =>
                      setEntries(
                        selected,
                        (map[selected] ?? []).map((x) => (x.id === e.id ? { ...x, text: t } : x)),
                      )
                    }
                    onRemove={() =>
                      setEntries(
                        selected,
                        (map[selected] ?? []).filter((x) => x.id !== e.id),
                      )
                    }
                  />
                ))
              )}
            </div>
          </Step>
          <span style={{ flex: 1 }} />
          <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
            <i style={{ width: 10, height: 10, borderRadius: 5, background: meta.color }} />
            <input
              aria-label="New entry"
              disabled={!selected}
              value={entry}
              placeholder={
                selected ? `${meta.label} for ${selected}…` : "Select a character first…"
              }
              onChange={(e) => setEntry(e.currentTarget.value)}
              onKeyDown={(e) => e.key === "Enter" && add()}
              style={{ flex: 1, padding: "5px 8px", fontSize: 12 }}
            />
            <button type="button" disabled={!selected} onClick={add}>
              Add
            </button>
          </div>
        </div>
      </div>
    </div>
  );
}
