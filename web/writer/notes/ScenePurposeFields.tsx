"use client";
// The scene's goal, conflict and outcome: shown as typed, stored 500 ms after the last change,
// and at once on a flush request or when the panel closes.
import { useEffect, useRef, useState } from "react";
import { onFlushPendingEdits } from "@/cards/scene/pendingEdits";

export type PurposeField = "goal" | "conflict" | "outcome";
export type Purpose = Record<PurposeField, string | null>;

const FIELDS: { id: PurposeField; label: string; hint: string }[] = [
  { id: "goal", label: "Scene Goal", hint: "What does the protagonist want in this scene?" },
  { id: "conflict", label: "Scene Conflict", hint: "What stands in the way?" },
  { id: "outcome", label: "Scene Outcome", hint: "What changes by the end of this scene?" },
];
const STORE_MS = 500;

export function ScenePurposeFields(p: {
  purpose: Purpose | null;
  onChange: (field: PurposeField, text: string) => void;
  colors: Record<PurposeField, string>;
  columns: number;
}) {
  const [text, setText] = useState<Purpose>(() => ({
    goal: p.purpose?.goal ?? "",
    conflict: p.purpose?.conflict ?? "",
    outcome: p.purpose?.outcome ?? "",
  }));
  const pending = useRef(new Map<PurposeField, { t: ReturnType<typeof setTimeout>; v: string }>());
  const onChange = useRef(p.onChange);
  onChange.current = p.onChange;
  const flush = useRef(() => {
    for (const [f, { t, v }] of pending.current) {
      clearTimeout(t);
      onChange.current(f, v);
    }
    pending.current.clear();
  });
  useEffect(() => {
    const f = flush.current;
    const off = onFlushPendingEdits(f);
    return () => {
      off();
      f();
    };
  }, []);
  const edit = (f: PurposeField, v: string) => {
    setText((t) => ({ ...t, [f]: v }));
    const was = pending.current.get(f);
    if (was) clearTimeout(was.t);
    const t = setTimeout(() => {
      pending.current.delete(f);
      onChange.current(f, v);
    }, STORE_MS);
    pending.current.set(f, { t, v });
  };
  return (
    <div style={{ display: "grid", gridTemplateColumns: `repeat(${p.columns}, 1fr)`, gap: 8 }}>
      {FIELDS.map((f) => (
        <label key={f.id} style={{ display: "grid", gap: 3, fontSize: 11 }}>
          <span style={{ color: p.colors[f.id], fontWeight: 700 }}>{f.label}</span>
          <textarea
            aria-label={f.label}
            placeholder={f.hint}
            value={text[f.id] ?? ""}
            onChange={(e) => edit(f.id, e.target.value)}
            rows={3}
            style={{
              font: "inherit",
              fontSize: 12,
              resize: "vertical",
              height: "100%",
              border: `1px solid ${p.colors[f.id]}66`,
              borderLeft: `3px solid ${p.colors[f.id]}`,
              borderRadius: 6,
              padding: 6,
              background: "transparent",
              color: "inherit",
            }}
          />
        </label>
      ))}
    </div>
  );
}
