"use client";
// The tiles of the templates browser: library structures and tropes with their sparkline, stack
// templates with genre pills, and the project's custom templates.
import type { CSSProperties, ReactNode } from "react";
import type { StoryTemplate } from "@/templates/library/storyTemplates";
import { GuideWaveSparkline } from "./GuideWaveSparkline";
import { actCount, genreColor, type CustomTemplateView } from "./templateLists";

const TILE_CSS = `.tw-tmpl-tile{transition:border-color .12s,box-shadow .12s}
.tw-tmpl-tile:hover{border-color:#6366f1;box-shadow:0 2px 10px rgba(99,102,241,.15)}
.tw-tmpl-tile .tw-tmpl-wave{opacity:.6;transition:opacity .12s}.tw-tmpl-tile:hover .tw-tmpl-wave{opacity:1}`;

export const TileStyles = () => <style>{TILE_CSS}</style>;

const tileBase = (dark: boolean): CSSProperties => ({
  display: "flex",
  flexDirection: "column",
  gap: 4,
  textAlign: "left",
  padding: "10px 12px",
  borderRadius: 10,
  border: `1px solid ${dark ? "#2a2d35" : "#e2e8f0"}`,
  background: dark ? "#16181d" : "#fff",
  color: "inherit",
  cursor: "pointer",
  minWidth: 0,
});

const muted: CSSProperties = { fontSize: 11, color: "#64748b" };

export function Grid({ min, children }: { min: number; children: ReactNode }) {
  return (
    <div
      style={{
        display: "grid",
        gridTemplateColumns: `repeat(auto-fill, minmax(${min}px, 1fr))`,
        gap: 8,
      }}
    >
      {children}
    </div>
  );
}

export function GroupHeading({ label, count }: { label: string; count: number }) {
  return (
    <div style={{ display: "flex", gap: 6, alignItems: "baseline", margin: "12px 0 6px" }}>
      <span style={{ fontSize: 11, fontWeight: 700, letterSpacing: 0.6 }}>{label}</span>
      <span style={muted}>{count}</span>
    </div>
  );
}

/** A structure or trope: sparkline, name, beats and acts, description. */
export function LibraryTile(p: { t: StoryTemplate; onSelect: () => void; dark: boolean }) {
  const { t } = p;
  return (
    <button
      className="tw-tmpl-tile"
      onClick={p.onSelect}
      style={tileBase(p.dark)}
      data-template={t.name}
    >
      {t.guideWave && (
        <div className="tw-tmpl-wave">
          <GuideWaveSparkline wave={t.guideWave} />
        </div>
      )}
      <span style={{ fontWeight: 600, fontSize: 13 }}>{t.name}</span>
      <span style={muted}>
        {t.slots} beats · {actCount(t)} acts
      </span>
      {t.description && <span style={{ fontSize: 12, opacity: 0.8 }}>{t.description}</span>}
    </button>
  );
}

/** A stack template, 108 px high: name, beats and up to two genre pills. */
export function SceneTile(p: {
  t: StoryTemplate;
  onSelect: () => void;
  dark: boolean;
  width?: number;
}) {
  const { t } = p;
  const genres = t.genres ?? [];
  return (
    <button
      className="tw-tmpl-tile"
      onClick={p.onSelect}
      data-template={t.name}
      style={{ ...tileBase(p.dark), height: 108, width: p.width, justifyContent: "space-between" }}
    >
      <span
        style={{
          fontWeight: 600,
          fontSize: 13,
          display: "-webkit-box",
          WebkitLineClamp: 2,
          WebkitBoxOrient: "vertical",
          overflow: "hidden",
        }}
      >
        {t.name}
      </span>
      <span style={muted}>{t.slots} beats</span>
      <span style={{ display: "flex", gap: 4, flexWrap: "wrap" }}>
        {genres.slice(0, 2).map((g) => (
          <GenrePill key={g} genre={g} />
        ))}
        {genres.length > 2 && <span style={muted}>+{genres.length - 2}</span>}
      </span>
    </button>
  );
}

export function GenrePill({ genre }: { genre: string }) {
  const c = genreColor(genre);
  return (
    <span
      style={{
        fontSize: 10,
        fontWeight: 600,
        padding: "1px 6px",
        borderRadius: 999,
        color: c,
        background: `color-mix(in srgb, ${c} 10%, transparent)`,
      }}
    >
      {genre}
    </span>
  );
}

const savedDate = (ms: number | undefined) =>
  typeof ms === "number" && Number.isFinite(ms)
    ? new Date(ms).toLocaleDateString(undefined, {
        day: "numeric",
        month: "short",
        year: "numeric",
      })
    : null;

/** A custom template; in search results only "Use template" is offered. */
export function CustomTile(p: {
  c: CustomTemplateView;
  onUse: () => void;
  onDelete?: () => void;
  dark: boolean;
}) {
  const { c } = p;
  const date = savedDate(c.createdAt);
  return (
    <div style={{ ...tileBase(p.dark), cursor: "default" }} data-custom-template={c.name}>
      <span style={{ display: "flex", gap: 6, alignItems: "center" }}>
        <span style={{ fontWeight: 600, fontSize: 13 }}>{c.name}</span>
        {c.includesCards && (
          <span
            style={{
              fontSize: 10,
              padding: "1px 6px",
              borderRadius: 999,
              background: "rgba(99,102,241,0.12)",
              color: "#6366f1",
            }}
          >
            Snapshot
          </span>
        )}
      </span>
      <span style={muted}>
        {c.slots} beats · {actCount(c)} acts
      </span>
      {c.description && <span style={{ fontSize: 12, opacity: 0.8 }}>{c.description}</span>}
      {date && <span style={muted}>Saved {date}</span>}
      <span style={{ display: "flex", gap: 6, justifyContent: "flex-end", marginTop: 4 }}>
        {p.onDelete && (
          <button onClick={p.onDelete} style={smallButton(p.dark)}>
            ✕ Delete
          </button>
        )}
        <button onClick={p.onUse} style={{ ...smallButton(p.dark), color: "#6366f1" }}>
          Use template
        </button>
      </span>
    </div>
  );
}

export const smallButton = (dark: boolean): CSSProperties => ({
  fontSize: 11,
  padding: "3px 8px",
  borderRadius: 6,
  border: `1px solid ${dark ? "#334155" : "#cbd5e1"}`,
  background: "none",
  color: "inherit",
  cursor: "pointer",
});
