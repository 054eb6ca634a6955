"use client";
// The Story Bible chooser: all sections or a custom set with character and location filters,
// printed as PDF or packed as Markdown.
import { useState, type CSSProperties } from "react";
import { toneOf, type Tone } from "@/export/compile/dialog/dialogStyles";
import { characterColor } from "@/templates/characterPalette";
import type { BibleOutput } from "../runBible";
import {
  offeredSections,
  STORY_BIBLE_SECTION_GROUPS,
  STORY_BIBLE_SECTIONS,
  type BibleOptions,
  type BibleSection,
  type StoryBibleData,
} from "../types";
import { BookIcon } from "./BookIcon";
import { Chips } from "./Chips";

export interface StoryBibleDialogProps {
  data: StoryBibleData;
  charColors?: Record<string, string> | null;
  onClose(): void;
  onGenerate(options: BibleOptions, output: BibleOutput): Promise<void>;
  isDark?: boolean;
}

const pill = (t: Tone, on: boolean): CSSProperties => ({
  padding: "5px 12px",
  borderRadius: 999,
  border: `1px solid ${on ? t.accent : t.line}`,
  background: on ? t.accent : t.field,
  color: on ? "#ffffff" : t.fg,
  cursor: "pointer",
  font: "inherit",
  fontSize: 12,
});

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export function StoryBibleDialog(props: StoryBibleDialogProps) {
  const { data } = props;
  const t = toneOf(!!props.isDark);
  const offered = offeredSections(data);
  const [mode, setMode] = useState<"custom" | "all">("custom");
  const [sections, setSections] = useState<BibleSection[]>([]);
  const [chars, setChars] = useState<string[]>([]);
  const [locations, setLocations] = useState<string[]>([]);
  const [output, setOutput] = useState<BibleOutput>("pdf");
  const [busy, setBusy] = useState(false);
  const count = mode === "all" ? offered.length : sections.length;

  const custom = () => {
    setMode("custom");
    setSections([]);
    setChars([]);
    setLocations([]);
  };
  const generate = async () => {
    const options: BibleOptions =
      mode === "all"
        ? { sections: offered, charFilter: null, locationFilter: null }
        : {
            sections: offered.filter((s) => sections.includes(s)),
            charFilter: chars.length ? chars : null,
            locationFilter: locations.length ? locations : null,
          };
    setBusy(true);
    try {
      await props.onGenerate(options, output);
    } finally {
      setBusy(false);
      props.onClose();
    }
  };
  const summary =
    `All ${offered.length} sections` +
    (data.allChars.length
      ? ` · all ${plural(data.allChars.length, "character", "characters")}`
      : "") +
    (data.allLocations.length
      ? ` · all ${plural(data.allLocations.length, "location", "locations")}`
      : "");

  return (
    <div
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) props.onClose();
      }}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 9000,
        background: "rgba(15, 23, 42, 0.55)",
        backdropFilter: "blur(3px)",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="Story Bible"
        style={{
          width: "min(620px, 94vw)",
          maxHeight: "86vh",
          display: "flex",
          flexDirection: "column",
          background: t.bg,
          color: t.fg,
          borderRadius: 14,
          boxShadow: "0 20px 60px rgba(0,0,0,.35)",
          fontFamily: "Inter, system-ui, sans-serif",
          fontSize: 14,
        }}
      >
        <div style={{ display: "flex", gap: 10, alignItems: "center", padding: "16px 20px 8px" }}>
          <BookIcon color={t.accent} />
          <div style={{ flex: 1 }}>
            <h2 style={{ margin: 0, fontSize: 18 }}>Story Bible</h2>
            <div style={{ color: t.muted, fontSize: 12 }}>{data.storyName}</div>
          </div>
          <button
            type="button"
            aria-label="Close"
            onClick={props.onClose}
            style={{
              border: 0,
              background: "none",
              color: t.muted,
              fontSize: 20,
              cursor: "pointer",
            }}
          >
            ×
          </button>
        </div>
        <div style={{ overflowY: "auto", padding: "0 20px 12px", flex: 1 }}>
          <div role="radiogroup" aria-label="Sections mode" style={{ display: "flex", gap: 4 }}>
            <button
              type="button"
              role="radio"
              aria-checked={mode === "custom"}
              style={pill(t, mode === "custom")}
              onClick={custom}
            >
              Custom
            </button>
            <button
              type="button"
              role="radio"
              aria-checked={mode === "all"}
              style={pill(t, mode === "all")}
              onClick={() => setMode("all")}
            >
              Select All
            </button>
          </div>
          {mode === "all" ? (
            <p data-summary style={{ color: t.muted, fontSize: 13 }}>
              {summary}
            </p>
          ) : (
            <>
              <div style={{ marginTop: 14, fontSize: 12, fontWeight: 700 }}>
                Sections
                {sections.length === 0 && (
                  <span style={{ fontWeight: 400, color: t.muted }}>
                    {" "}
                    Select the sections to include
                  </span>
                )}
              </div>
              <div
                style={{
                  display: "grid",
                  gridTemplateColumns: "repeat(3, 1fr)",
                  gap: 8,
                  marginTop: 6,
                }}
              >
                {STORY_BIBLE_SECTION_GROUPS.map((g) => (
                  <div key={g.label} style={{ display: "flex", flexDirection: "column", gap: 6 }}>
                    <div
                      style={{
                        fontSize: 11,
                        color: t.muted,
                        textTransform: "uppercase",
                        letterSpacing: ".06em",
                      }}
                    >
                      {g.label}
                    </div>
                    {STORY_BIBLE_SECTIONS.filter(
                      (s) => g.ids.includes(s.id) && offered.includes(s.id),
                    ).map((s) => {
                      const on = sections.includes(s.id);
                      return (
                        <button
                          key={s.id}
                          type="button"
                          aria-pressed={on}
                          data-section={s.id}
                          onClick={() =>
                            setSections(
                              on ? sections.filter((x) => x !== s.id) : [...sections, s.id],
                            )
                          }
                          style={{
                            textAlign: "left",
                            padding: "8px 10px",
                            borderRadius: 10,
                            border: `1px solid ${on ? t.accent : t.line}`,
                            background: on ? t.accent : t.field,
                            color: on ? "#ffffff" : t.fg,
                            cursor: "pointer",
                            font: "inherit",
                          }}
                        >
                          <strong style={{ display: "block", fontSize: 12 }}>{s.title}</strong>
                          <span style={{ fontSize: 10.5, opacity: 0.8 }}>{s.blurb}</span>
                        </button>
                      );
                    })}
                  </div>
                ))}
              </div>
              {sections.includes("characters") && data.allChars.length > 0 && (
                <Chips
                  tone={t}
                  title="Characters"
                  names={data.allChars}
                  chosen={chars}
                  colorOf={(n) => characterColor(n, props.charColors)}
                  emptyHint="No characters selected, so the character sheets include every character."
                  onChange={setChars}
                />
              )}
              {sections.includes("locations") && data.allLocations.length > 0 && (
                <Chips
                  tone={t}
                  title="Locations"
                  names={data.allLocations}
                  chosen={locations}
                  colorOf={() => t.accent}
                  emptyHint="No locations selected, so the location profiles include every location."
                  onChange={setLocations}
                />
              )}
            </>
          )}
        </div>
        <div
          style={{
            display: "flex",
            gap: 10,
            alignItems: "center",
            padding: "12px 20px",
            borderTop: `1px solid ${t.line}`,
          }}
        >
          <div role="radiogroup" aria-label="Output" style={{ display: "flex", gap: 4 }}>
            {(
              [
                ["pdf", "PDF"],
                ["markdown", "Markdown"],
              ] as const
            ).map(([v, label]) => (
              <button
                key={v}
                type="button"
                role="radio"
                aria-checked={output === v}
                style={pill(t, output === v)}
                onClick={() => setOutput(v)}
              >
                {label}
              </button>
            ))}
          </div>
          <span style={{ flex: 1, fontSize: 11, color: t.muted }}>
            {output === "pdf"
              ? "Opens the print dialog. Choose Save as PDF."
              : "Downloads as .zip with one file per section"}
          </span>
          <button
            type="button"
            disabled={count === 0 || busy}
            onClick={() => void generate()}
            style={{ ...pill(t, true), borderRadius: 8, opacity: count === 0 || busy ? 0.5 : 1 }}
          >
            {busy ? "Generating…" : `Generate${count > 0 ? ` (${count})` : ""}`}
          </button>
        </div>
      </div>
    </div>
  );
}
