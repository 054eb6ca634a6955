"use client";
import { useEffect, type CSSProperties } from "react";
import { markFirstPaint } from "@/frame/firstPaint";
import { recentDisplayName, recentEdited, recentSummary, type RecentFile } from "./welcomeText";

export interface ExampleCard {
  image: string;
  form: string;
  title: string;
  byline: string;
  lead: string;
  explore: { heading: string; body: string }[];
  footer: string;
  openLabel: string;
  /** Counts line, already worded ("2 boards", "14 scenes"). */
  counts: string[];
}

export interface WelcomeScreenProps {
  recentFiles: RecentFile[];
  missingRecentPaths: ReadonlySet<string> | string[];
  examples: readonly ExampleCard[];
  examplesOpen: boolean;
  onToggleExamples: () => void;
  onNewProject: () => void;
  onOpen: () => void;
  onGuide: () => void;
  onOpenExample: (title: string) => void;
  onOpenRecent: (path: string) => void;
  onRemoveRecent: (path: string) => void;
}

const tile: CSSProperties = {
  display: "flex",
  flexDirection: "column",
  alignItems: "flex-start",
  gap: 6,
  textAlign: "left",
  padding: 18,
  borderRadius: 14,
  border: "1px solid rgba(100,116,139,0.25)",
  background: "rgba(255,255,255,0.7)",
  cursor: "pointer",
  color: "inherit",
  font: "inherit",
  minHeight: 120,
};

/** What the planner shows while no project is open. */
export function WelcomeScreen(p: WelcomeScreenProps) {
  useEffect(() => markFirstPaint("welcome"), []);
  const missing =
    p.missingRecentPaths instanceof Set ? p.missingRecentPaths : new Set(p.missingRecentPaths);
  return (
    <main
      className="kw-welcome"
      aria-label="Welcome"
      style={{ maxWidth: 1120, margin: "48px auto 0", padding: "0 24px" }}
    >
      <h1 style={{ fontSize: 30, fontWeight: 700, marginBottom: 20 }}>Welcome to Talewright</h1>
      <div
        style={{
          display: "grid",
          gridTemplateColumns: "repeat(auto-fit, minmax(max(230px, calc(25% - 36px)), 1fr))",
          gap: 12,
        }}
      >
        <button
          type="button"
          onClick={p.onNewProject}
          style={{ ...tile, background: "#1b1e28", color: "#fff" }}
        >
          <span style={{ fontSize: 22 }} aria-hidden>
            +
          </span>
          <b>New Project</b>
          <span style={{ fontSize: 13, opacity: 0.8 }}>
            Novel, series, screenplay, stage play, non-fiction or game.
            <br />
            Start blank, or from a starter.
          </span>
        </button>
        <button type="button" onClick={p.onOpen} style={tile}>
          <b>Open…</b>
          <span style={{ fontSize: 13, opacity: 0.7 }}>A project from your computer.</span>
        </button>
        <button type="button" onClick={p.onGuide} style={tile}>
          <b>How-to Guide</b>
          <span style={{ fontSize: 13, opacity: 0.7 }}>
            Learn by doing: a whole workflow, from blank page to finished draft.
          </span>
        </button>
        <button
          type="button"
          aria-expanded={p.examplesOpen}
          onClick={p.onToggleExamples}
          style={tile}
        >
          <b>Story Examples</b>
          <span style={{ fontSize: 13, opacity: 0.7 }}>
            Finished stories that show what Talewright can really do.
          </span>
          <span
            aria-hidden
            style={{
              transform: p.examplesOpen ? "rotate(180deg)" : undefined,
              transition: "transform 0.28s",
            }}
          >
            ⌄
          </span>
        </button>
      </div>

      <section
        aria-hidden={!p.examplesOpen}
        inert={!p.examplesOpen}
        style={{
          display: "grid",
          gridTemplateRows: p.examplesOpen ? "1fr" : "0fr",
          transition: "grid-template-rows 0.28s",
          overflow: "hidden",
        }}
      >
        <div style={{ minHeight: 0 }}>
          <h2 style={{ fontSize: 18, margin: "24px 0 12px" }}>Story Examples</h2>
          {p.examples.map((ex) => (
            <div
              key={ex.title}
              role="group"
              aria-label={ex.title}
              onClick={() => p.onOpenExample(ex.title)}
              style={{
                display: "flex",
                gap: 16,
                padding: 14,
                marginBottom: 12,
                borderRadius: 14,
                border: "1px solid rgba(100,116,139,0.25)",
                cursor: "pointer",
              }}
            >
              <img
                src={ex.image}
                alt=""
                width={200}
                style={{ objectFit: "cover", objectPosition: "top", borderRadius: 10 }}
              />
              <div style={{ display: "flex", flexDirection: "column", gap: 4 }}>
                <span style={{ fontSize: 11, textTransform: "uppercase", opacity: 0.6 }}>
                  Story Example · {ex.form}
                </span>
                <b style={{ fontSize: 18 }}>{ex.title}</b>
                <span style={{ fontSize: 12, opacity: 0.7 }}>{ex.byline}</span>
                <span style={{ fontSize: 12, opacity: 0.7 }}>{ex.counts.join(" · ")}</span>
                <p style={{ fontSize: 13 }}>{ex.lead}</p>
                <b style={{ fontSize: 12 }}>What you can explore</b>
                {ex.explore.map((it) => (
                  <div key={it.heading} style={{ fontSize: 12 }}>
                    <b>{it.heading}</b> {it.body}
                  </div>
                ))}
                <div
                  style={{
                    display: "flex",
                    justifyContent: "space-between",
                    alignItems: "center",
                    marginTop: 6,
                    fontSize: 12,
                  }}
                >
                  <span>{ex.footer}</span>
                  <button
                    type="button"
                    onClick={(e) => {
                      e.stopPropagation();
                      p.onOpenExample(ex.title);
                    }}
                  >
                    {ex.openLabel} →
                  </button>
                </div>
              </div>
            </div>
          ))}
        </div>
      </section>

      <h2 style={{ fontSize: 18, margin: "28px 0 12px" }}>Recent Projects</h2>
      {p.recentFiles.length === 0 ? (
        <p style={{ opacity: 0.7, fontSize: 13 }}>
          No recent projects yet. Files you open or save will appear here.
        </p>
      ) : (
        <div
          style={{
            display: "grid",
            gridTemplateColumns: "repeat(auto-fill, minmax(260px, 1fr))",
            gap: 12,
          }}
        >
          {p.recentFiles.map((f) => {
            const gone = missing.has(f.path);
            const edited = recentEdited(f.savedAt, gone);
            return (
              <div
                key={f.path}
                className="kw-recent-tile"
                role="button"
                tabIndex={0}
                aria-disabled={gone}
                title={gone ? `Not found: ${f.path}` : f.path}
                onClick={() => !gone && p.onOpenRecent(f.path)}
                onKeyDown={(e) => e.key === "Enter" && !gone && p.onOpenRecent(f.path)}
                style={{
                  position: "relative",
                  display: "flex",
                  gap: 12,
                  alignItems: "center",
                  padding: 12,
                  borderRadius: 12,
                  border: "1px solid rgba(100,116,139,0.25)",
                  cursor: gone ? "default" : "pointer",
                  opacity: gone ? 0.6 : 1,
                }}
              >
                <img src="/tlwp-icon.png" alt="" width={64} height={64} />
                <div style={{ display: "flex", flexDirection: "column", gap: 2, minWidth: 0 }}>
                  <b style={{ overflow: "hidden", textOverflow: "ellipsis" }}>
                    {recentDisplayName(f.name)}
                  </b>
                  <span style={{ fontSize: 12, opacity: 0.7 }}>{recentSummary(f.meta, gone)}</span>
                  {edited && <span style={{ fontSize: 11, opacity: 0.6 }}>{edited}</span>}
                </div>
                <button
                  type="button"
                  className="kw-recent-remove"
                  title="Remove from recents"
                  aria-label="Remove from recents"
                  onClick={(e) => {
                    e.stopPropagation();
                    p.onRemoveRecent(f.path);
                  }}
                  style={{
                    position: "absolute",
                    top: 6,
                    right: 6,
                    border: "none",
                    background: "none",
                    cursor: "pointer",
                  }}
                >
                  ✕
                </button>
              </div>
            );
          })}
        </div>
      )}
    </main>
  );
}
