"use client";
// "Add to …?": turns a tagged photo into a character, a location or a plant.
import { useState } from "react";
import { ADD_AS_TEXT, type AddAsTarget } from "./photoCard";

export function PhotoAddAsDialog(p: {
  target: AddAsTarget;
  initialName: string;
  onAdd: (name: string) => void;
  onClose: () => void;
}) {
  const [name, setName] = useState(p.initialName);
  const text = ADD_AS_TEXT[p.target];
  const add = () => name.trim() && p.onAdd(name.trim());
  return (
    <div
      role="presentation"
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 90,
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-label={`Add to ${text.target}?`}
        style={{
          background: "#fff",
          color: "#1b1e28",
          borderRadius: 12,
          padding: 16,
          width: 300,
          boxShadow: "0 12px 32px rgba(0,0,0,0.25)",
          display: "flex",
          flexDirection: "column",
          gap: 8,
          fontSize: 13,
        }}
      >
        <b>Add to {text.target}?</b>
        <span style={{ fontSize: 12, opacity: 0.75 }}>{text.line}</span>
        <input
          autoFocus
          aria-label="Name"
          placeholder="Name..."
          value={name}
          onChange={(e) => setName(e.currentTarget.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") add();
            if (e.key === "Escape") p.onClose();
          }}
          style={{ padding: "5px 8px", border: "1px solid #cbd5e1", borderRadius: 6 }}
        />
        <div style={{ display: "flex", justifyContent: "flex-end", gap: 8 }}>
          <button type="button" onClick={p.onClose}>
            Skip
          </button>
          <button type="button" onClick={add}>
            Add
          </button>
        </div>
      </div>
    </div>
  );
}
