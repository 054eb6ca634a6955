"use client";
// "Add to scene": chips for known characters and locations that the card's text names, offered
// 600 ms after the last edit of its title or synopsis.
import { useEffect, useRef, useState } from "react";
import { characterColor } from "@/templates/characterPalette";
import { notePlainText } from "@/writer/format/noteText";
import { stopDown } from "@/cards/scene/useOutsideClose";
import { sceneSuggestions, type SceneSuggestions } from "./sceneSuggestions";

export const SUGGEST_DELAY_MS = 600;

export function AddToSceneRow(p: {
  title: string;
  synopsis: string;
  chars: string[];
  /** Absent when the card takes no characters. */
  allChars?: string[];
  location: string | null;
  acceptsLocation: boolean;
  allLocationNames?: string[];
  charColors?: Record<string, string>;
  dark?: boolean;
  onAddChar: (name: string) => void;
  onSetLocation: (name: string) => void;
}) {
  const [found, setFound] = useState<SceneSuggestions>({ chars: [], locations: [] });
  const dismissed = useRef(new Set<string>());
  const first = useRef(true);
  const latest = useRef(p);
  latest.current = p;
  useEffect(() => {
    // Only an edit starts a scan, not the card appearing.
    if (first.current) {
      first.current = false;
      return;
    }
    const t = setTimeout(() => {
      const q = latest.current;
      setFound(
        sceneSuggestions({
          text: `${q.title} ${notePlainText(q.synopsis)}`,
          allChars: q.allChars ?? [],
          shownChars: q.chars,
          allLocations: q.allLocationNames ?? [],
          location: q.location,
          dismissed: dismissed.current,
          acceptsChars: !!q.allChars,
          acceptsLocation: q.acceptsLocation,
        }),
      );
    }, SUGGEST_DELAY_MS);
    return () => clearTimeout(t);
  }, [p.title, p.synopsis]);

  const chars = found.chars.filter((c) => !p.chars.includes(c));
  const locations = p.location ? [] : found.locations;
  if (!chars.length && !locations.length) return null;
  const locColor = p.dark ? "#e0a969" : "#c2703a";
  return (
    <div
      data-add-to-scene=""
      style={{ display: "flex", flexWrap: "wrap", gap: 3, alignItems: "center", fontSize: 10 }}
    >
      <span style={{ opacity: 0.6 }}>Add to scene</span>
      {chars.map((c) => {
        const col = p.charColors?.[c] ?? characterColor(c, p.charColors);
        return (
          <button
            key={c}
            type="button"
            title={`Add ${c} to this scene`}
            onMouseDown={stopDown}
            onClick={() => {
              p.onAddChar(c);
              setFound((f) => ({ ...f, chars: f.chars.filter((x) => x !== c) }));
            }}
            style={{
              display: "flex",
              alignItems: "center",
              gap: 3,
              border: `1px solid ${col}`,
              borderRadius: 9,
              background: "transparent",
              color: "inherit",
              fontSize: 10,
              padding: "0 5px 0 1px",
              cursor: "pointer",
            }}
          >
            <span
              style={{
                width: 12,
                height: 12,
                borderRadius: 6,
                background: col,
                color: "#fff",
                display: "inline-flex",
                alignItems: "center",
                justifyContent: "center",
              }}
            >
              +
            </span>
            {c}
          </button>
        );
      })}
      {locations.map((l) => (
        <button
          key={l}
          type="button"
          title={`Set location to ${l}`}
          onMouseDown={stopDown}
          onClick={() => {
            p.onSetLocation(l);
            setFound((f) => ({ ...f, locations: [] }));
          }}
          style={{
            border: `1px solid ${locColor}`,
            color: locColor,
            borderRadius: 9,
            background: "transparent",
            fontSize: 10,
            padding: "0 5px",
            cursor: "pointer",
          }}
        >
          + 📍 {l}
        </button>
      ))}
      <button
        type="button"
        title="Dismiss suggestions"
        aria-label="Dismiss suggestions"
        onMouseDown={stopDown}
        onClick={() => {
          for (const c of chars) dismissed.current.add(`c:${c}`);
          for (const l of locations) dismissed.current.add(`l:${l}`);
          setFound({ chars: [], locations: [] });
        }}
        style={{
          border: "none",
          background: "none",
          color: "inherit",
          cursor: "pointer",
          opacity: 0.6,
        }}
      >
        ×
      </button>
    </div>
  );
}
