"use client";
// The header's character chips ("+ add"), or, with details collapsed, colour dots and
// "<chapter>  ·  <location>"; and the "Add to scene" suggestions.
import { useState } from "react";
import { characterColor } from "@/templates/characterPalette";
import type { SceneSuggestions } from "./suggestions";

export function CharacterChips({
  chars,
  known,
  onChange,
  colors,
}: {
  chars: string[];
  known: string[];
  onChange?: (names: string[]) => void;
  colors?: Record<string, string>;
}) {
  const [adding, setAdding] = useState<string | null>(null);
  const offers = adding
    ? known
        .filter((k) => !chars.includes(k) && k.toLowerCase().startsWith(adding.toLowerCase()))
        .slice(0, 6)
    : [];
  const add = (name: string) => {
    const n = name.trim();
    if (n && !chars.includes(n)) onChange?.([...chars, n]);
    setAdding(null);
  };
  const chip: React.CSSProperties = {
    display: "inline-flex",
    gap: 4,
    alignItems: "center",
    fontSize: 11,
    padding: "1px 7px",
    borderRadius: 10,
    border: "1px solid rgba(127,127,127,0.35)",
  };
  if (!chars.length && !onChange) return null;
  return (
    <div
      data-testid="header-chars"
      style={{
        display: "flex",
        flexWrap: "wrap",
        gap: 6,
        padding: "2px 16px",
        alignItems: "center",
      }}
    >
      {chars.map((c) => (
        <span key={c} style={{ ...chip, borderColor: characterColor(c, colors) }}>
          {c}
          {onChange && (
            <button
              aria-label={`Remove ${c}`}
              onClick={() => onChange(chars.filter((x) => x !== c))}
              style={{
                border: "none",
                background: "transparent",
                color: "inherit",
                cursor: "pointer",
                padding: 0,
                font: "inherit",
              }}
            >
              ×
            </button>
          )}
        </span>
      ))}
      {onChange &&
        (adding === null ? (
          <button
            onClick={() => setAdding("")}
            style={{
              ...chip,
              background: "transparent",
              color: "inherit",
              cursor: "pointer",
              font: "inherit",
              fontSize: 11,
            }}
          >
            + add
          </button>
        ) : (
          <span style={{ position: "relative" }}>
            <input
              autoFocus
              placeholder="add…"
              value={adding}
              onChange={(e) => setAdding(e.target.value)}
              onBlur={() => add(adding)}
              onKeyDown={(e) => {
                if (e.key === "Enter") add(adding);
                if (e.key === "Escape") {
                  e.stopPropagation();
                  setAdding(null);
                }
              }}
              style={{
                font: "inherit",
                fontSize: 11,
                width: 100,
                background: "transparent",
                color: "inherit",
                border: "1px solid rgba(127,127,127,0.4)",
                borderRadius: 10,
                padding: "1px 7px",
              }}
            />
            {offers.length > 0 && (
              <span
                style={{
                  position: "absolute",
                  top: "100%",
                  left: 0,
                  zIndex: 7,
                  display: "flex",
                  flexDirection: "column",
                  background: "Canvas",
                  color: "CanvasText",
                  border: "1px solid rgba(127,127,127,0.3)",
                  borderRadius: 6,
                }}
              >
                {offers.map((o) => (
                  <button
                    key={o}
                    onMouseDown={(e) => (e.preventDefault(), add(o))}
                    style={{
                      border: "none",
                      background: "transparent",
                      color: "inherit",
                      textAlign: "left",
                      font: "inherit",
                      fontSize: 12,
                      padding: "2px 6px",
                      cursor: "pointer",
                    }}
                  >
                    {o}
                  </button>
                ))}
              </span>
            )}
          </span>
        ))}
    </div>
  );
}

export function CollapsedDetails({
  chars,
  chapter,
  location,
  colors,
}: {
  chars: string[];
  chapter: string | null;
  location: string | null;
  colors?: Record<string, string>;
}) {
  const extra = chars.length - 6;
  const line = [chapter, location].filter(Boolean).join("  ·  ");
  if (!chars.length && !line) return null;
  return (
    <div
      data-testid="header-collapsed"
      style={{
        display: "flex",
        gap: 4,
        alignItems: "center",
        padding: "0 16px",
        fontSize: 11,
        opacity: 0.75,
      }}
    >
      {chars.slice(0, 6).map((c) => (
        <span
          key={c}
          title={c}
          style={{ width: 8, height: 8, borderRadius: 4, background: characterColor(c, colors) }}
        />
      ))}
      {extra > 0 && <span>+{extra}</span>}
      {line && <span style={{ marginLeft: 6, whiteSpace: "pre" }}>{line}</span>}
    </div>
  );
}

export function SuggestionsRow({
  s,
  onAddChar,
  onSetLocation,
  onDismiss,
}: {
  s: SceneSuggestions;
  onAddChar: (n: string) => void;
  onSetLocation: (n: string) => void;
  onDismiss: () => void;
}) {
  if (!s.chars.length && !s.locs.length) return null;
  const chip: React.CSSProperties = {
    font: "inherit",
    fontSize: 11,
    padding: "1px 7px",
    borderRadius: 10,
    border: "1px dashed rgba(127,127,127,0.5)",
    background: "transparent",
    color: "inherit",
    cursor: "pointer",
  };
  return (
    <div
      data-testid="scene-suggestions"
      style={{
        display: "flex",
        flexWrap: "wrap",
        gap: 6,
        padding: "2px 16px",
        alignItems: "center",
        fontSize: 11,
      }}
    >
      <span style={{ opacity: 0.55 }}>Add to scene</span>
      {s.chars.map((c) => (
        <button
          key={`c:${c}`}
          style={chip}
          title={`Add ${c} to this scene`}
          onClick={() => onAddChar(c)}
        >
          + {c}
        </button>
      ))}
      {s.locs.map((l) => (
        <button
          key={`l:${l}`}
          style={chip}
          title={`Set location to ${l}`}
          onClick={() => onSetLocation(l)}
        >
          + 📍 {l}
        </button>
      ))}
      <button style={{ ...chip, border: "none" }} title="Dismiss suggestions" onClick={onDismiss}>
        ×
      </button>
    </div>
  );
}
