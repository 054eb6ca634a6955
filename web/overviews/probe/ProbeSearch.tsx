"use client";
// "Probe": the planner's search palette over every board's scenes and the characters' entries;
// the chosen row jumps to its scene or opens its character.
import { useEffect, useMemo, useRef, useState } from "react";
import {
  PROBE_FIELDS,
  PROBE_SWEEP_COLORS,
  probeCharacters,
  probeIndex,
  searchScenes,
  type ProbeInputs,
} from "./probeModel";

export interface ProbeSearchProps extends ProbeInputs {
  open: boolean;
  onClose: () => void;
  onNavigate: (boardId: string, slot: number) => void;
  onOpenChar: (name: string) => void;
}

const CHAR_CHIPS = {
  motivation: ["Motivation", "#f97316"],
  fact: ["Fact", "#14b8a6"],
  backstory: ["Backstory", "#a78bfa"],
} as const;

const SWEEP_CSS = `@keyframes qx-probe-sweep{from{background-position:0 0}to{background-position:200% 0}}
.qx-probe-sweep{animation:qx-probe-sweep 9s linear infinite}
@media (prefers-reduced-motion: reduce){.qx-probe-sweep{animation:none}}`;

const chip = (label: string, color: string) => (
  <span
    key={label}
    style={{
      fontSize: 10,
      fontWeight: 600,
      color,
      background: `${color}22`,
      borderRadius: 4,
      padding: "1px 6px",
    }}
  >
    {label}
  </span>
);

export function ProbeSearch(p: ProbeSearchProps) {
  const [query, setQuery] = useState("");
  const [sel, setSel] = useState(0);
  const input = useRef<HTMLInputElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const { open } = p;

  useEffect(() => {
    if (!open) return;
    setQuery("");
    setSel(0);
    const t = setTimeout(() => input.current?.focus(), 50);
    return () => clearTimeout(t);
  }, [open]);

  const { boards, storyQuestions, charProfiles, charFacts, charBackstory } = p;
  const index = useMemo(
    () =>
      open ? probeIndex({ boards, storyQuestions, charProfiles, charFacts, charBackstory }) : null,
    [open, boards, storyQuestions, charProfiles, charFacts, charBackstory],
  );
  const scenes = useMemo(() => (index ? searchScenes(index, query) : []), [index, query]);
  const chars = useMemo(
    () =>
      probeCharacters(query, { boards, storyQuestions, charProfiles, charFacts, charBackstory }),
    [query, boards, storyQuestions, charProfiles, charFacts, charBackstory],
  );
  const total = scenes.length + chars.length;
  useEffect(() => setSel(0), [total]);
  useEffect(() => {
    list.current
      ?.querySelector(`[data-probe-row="${sel}"]`)
      ?.scrollIntoView?.({ block: "nearest" });
  }, [sel]);
  if (!open) return null;

  const choose = (i: number) => {
    if (i < scenes.length) {
      const r = scenes[i];
      p.onClose();
      p.onNavigate(r.plannerId, r.slotIndex);
    } else if (chars[i - scenes.length]) {
      p.onClose();
      p.onOpenChar(chars[i - scenes.length].charName);
    }
  };
  const manyBoards = p.boards.length > 1;
  const q = query.trim();

  return (
    <div
      data-probe=""
      onMouseDown={(e) => e.target === e.currentTarget && p.onClose()}
      style={{ position: "fixed", inset: 0, zIndex: 9500, background: "rgba(15,23,42,0.45)" }}
    >
      <style>{SWEEP_CSS}</style>
      <div
        role="dialog"
        aria-label="Probe"
        style={{
          position: "absolute",
          top: "10%",
          left: "50%",
          transform: "translateX(-50%)",
          width: "min(620px, 92vw)",
          maxHeight: "70vh",
          display: "flex",
          flexDirection: "column",
          background: "var(--surface, #fff)",
          color: "var(--text, #1e293b)",
          borderRadius: 14,
          overflow: "hidden",
          boxShadow: "0 24px 64px rgba(0,0,0,.35)",
        }}
      >
        <div
          className="qx-probe-sweep"
          style={{
            height: 3,
            backgroundImage: `linear-gradient(90deg, ${[...PROBE_SWEEP_COLORS, ...PROBE_SWEEP_COLORS].join(", ")})`,
            backgroundSize: "200% 100%",
          }}
        />
        <div style={{ display: "flex", alignItems: "center", gap: 8, padding: "10px 14px" }}>
          <input
            ref={input}
            value={query}
            placeholder="Probe by title, notes, characters, location, goals, motivations, story questions…"
            onChange={(e) => setQuery(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "ArrowDown") {
                e.preventDefault();
                setSel((s) => Math.min(s + 1, Math.max(total - 1, 0)));
              } else if (e.key === "ArrowUp") {
                e.preventDefault();
                setSel((s) => Math.max(s - 1, 0));
              } else if (e.key === "Enter") {
                e.preventDefault();
                choose(sel);
              } else if (e.key === "Escape") {
                e.preventDefault();
                p.onClose();
              }
            }}
            style={{
              flex: 1,
              fontSize: 15,
              border: "none",
              outline: "none",
              background: "transparent",
              color: "inherit",
            }}
          />
          {query && (
            <button
              type="button"
              aria-label="Clear"
              onClick={() => setQuery("")}
              style={{ border: "none", background: "none", cursor: "pointer", color: "inherit" }}
            >
              ✕
            </button>
          )}
          <kbd
            style={{
              fontSize: 10,
              opacity: 0.6,
              border: "1px solid rgba(100,116,139,0.4)",
              borderRadius: 4,
              padding: "1px 4px",
            }}
          >
            Esc
          </kbd>
        </div>
        <div
          ref={list}
          style={{ overflowY: "auto", borderTop: "1px solid rgba(100,116,139,0.15)" }}
        >
          {!q ? (
            <div style={{ padding: 24, textAlign: "center" }}>
              <div style={{ fontWeight: 600 }}>Type to search across all your scenes</div>
              <div style={{ fontSize: 12, opacity: 0.65, marginTop: 4 }}>
                Searches title, characters, location, notes, motivations, facts, backstory, and more
              </div>
            </div>
          ) : !total ? (
            <div style={{ padding: 24, textAlign: "center", opacity: 0.75 }}>
              No results for &quot;{query}&quot;
            </div>
          ) : (
            <>
              {chars.length > 0 && scenes.length > 0 && <Heading text="Scenes" />}
              {scenes.map((r, i) => (
                <div
                  key={`${r.plannerId}-${r.slotIndex}`}
                  data-probe-row={i}
                  aria-selected={sel === i}
                  onMouseEnter={() => setSel(i)}
                  onMouseDown={(e) => {
                    e.preventDefault();
                    choose(i);
                  }}
                  style={rowStyle(sel === i)}
                >
                  <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
                    {chip(r.sceneLabel, "#5b6abf")}
                    <b>{r.title}</b>
                    {manyBoards && chip(r.plannerName, "#64748b")}
                    {r.trackTitle && (
                      <span style={{ opacity: 0.65, fontSize: 12 }}>— {r.trackTitle}</span>
                    )}
                    <span style={{ marginLeft: "auto", display: "inline-flex", gap: 4 }}>
                      {r.matchedFields
                        .slice(0, 3)
                        .map((f) => chip(PROBE_FIELDS[f].label, PROBE_FIELDS[f].color))}
                    </span>
                  </div>
                  {r.matchedFields[0] !== "title" && (
                    <div style={{ fontSize: 12, opacity: 0.75, marginTop: 2 }}>{r.snippet}</div>
                  )}
                </div>
              ))}
              {chars.length > 0 && <Heading text="Characters" />}
              {chars.map((r, k) => {
                const i = scenes.length + k;
                const [label, color] = CHAR_CHIPS[r.dataType];
                return (
                  <div
                    key={`c${k}`}
                    data-probe-row={i}
                    aria-selected={sel === i}
                    onMouseEnter={() => setSel(i)}
                    onMouseDown={(e) => {
                      e.preventDefault();
                      choose(i);
                    }}
                    style={{
                      ...rowStyle(sel === i),
                      display: "flex",
                      gap: 10,
                      alignItems: "center",
                    }}
                  >
                    <span
                      style={{
                        width: 28,
                        height: 28,
                        borderRadius: 28,
                        flex: "none",
                        background: "#e2e8f0",
                        color: "#334155",
                        display: "inline-flex",
                        alignItems: "center",
                        justifyContent: "center",
                        fontSize: 11,
                        fontWeight: 700,
                      }}
                    >
                      {r.charName.slice(0, 2).toUpperCase()}
                    </span>
                    <span style={{ flex: 1, minWidth: 0 }}>
                      <b>{r.charName}</b>
                      <div style={{ fontSize: 12, opacity: 0.75 }}>{r.snippet}</div>
                    </span>
                    {chip(label, color)}
                  </div>
                );
              })}
            </>
          )}
        </div>
        {total > 0 && (
          <div
            style={{
              display: "flex",
              fontSize: 11,
              opacity: 0.7,
              padding: "6px 14px",
              borderTop: "1px solid rgba(100,116,139,0.15)",
            }}
          >
            <span data-probe-footer="">
              {scenes.length > 0 && `${scenes.length} ${scenes.length === 1 ? "scene" : "scenes"}`}
              {scenes.length > 0 && chars.length > 0 && " · "}
              {chars.length > 0 &&
                `${chars.length} ${chars.length === 1 ? "character entry" : "character entries"}`}
            </span>
            <span style={{ marginLeft: "auto" }}>↑↓ navigate · Enter to open</span>
          </div>
        )}
      </div>
    </div>
  );
}

const rowStyle = (on: boolean) => ({
  padding: "8px 14px",
  cursor: "pointer",
  background: on ? "rgba(91,106,191,0.12)" : "transparent",
});

function Heading({ text }: { text: string }) {
  return (
    <div
      style={{
        fontSize: 10,
        fontWeight: 700,
        letterSpacing: ".08em",
        textTransform: "uppercase",
        opacity: 0.55,
        padding: "8px 14px 2px",
      }}
    >
      {text}
    </div>
  );
}
