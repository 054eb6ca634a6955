"use client";
// "Save current project as template": name, optional description and whether the scene cards
// go with it. Opens empty each time, with the name field focused.
import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import { smallButton } from "./TemplateTiles";

export function SaveTemplateRow(p: {
  onSave: (name: string, description: string, includeCards: boolean) => void;
  onClose: () => void;
  dark: boolean;
}) {
  const [name, setName] = useState("");
  const [description, setDescription] = useState("");
  const [includeCards, setIncludeCards] = useState(false);
  const nameRef = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const t = window.setTimeout(() => nameRef.current?.focus(), 40);
    return () => window.clearTimeout(t);
  }, []);
  const blank = !name.trim();
  const save = () => {
    if (blank) return;
    p.onSave(name.trim(), description.trim(), includeCards);
    p.onClose();
  };
  const onKey = (e: KeyboardEvent) => {
    if (e.key === "Enter") save();
    else if (e.key === "Escape") p.onClose();
  };
  const field = {
    fontSize: 12,
    padding: "4px 8px",
    borderRadius: 6,
    border: `1px solid ${p.dark ? "#334155" : "#cbd5e1"}`,
    background: p.dark ? "#0f172a" : "#fff",
    color: "inherit",
  };
  return (
    <div
      data-save-template=""
      style={{
        display: "flex",
        gap: 8,
        alignItems: "center",
        padding: "8px 16px",
        flexWrap: "wrap",
      }}
    >
      <input
        ref={nameRef}
        placeholder="Template name…"
        value={name}
        onChange={(e) => setName(e.target.value)}
        onKeyDown={onKey}
        style={{ ...field, width: 170 }}
      />
      <input
        placeholder="Short description (optional)…"
        value={description}
        onChange={(e) => setDescription(e.target.value)}
        onKeyDown={onKey}
        style={{ ...field, flex: 1, minWidth: 160 }}
      />
      <label style={{ fontSize: 12, display: "flex", gap: 4, alignItems: "center" }}>
        <input
          type="checkbox"
          checked={includeCards}
          onChange={(e) => setIncludeCards(e.target.checked)}
        />
        Include scene cards
      </label>
      <button
        onClick={save}
        disabled={blank}
        style={{
          ...smallButton(p.dark),
          opacity: blank ? 0.4 : 1,
          cursor: blank ? "default" : "pointer",
        }}
      >
        Save
      </button>
      <button onClick={p.onClose} style={smallButton(p.dark)}>
        Cancel
      </button>
    </div>
  );
}
