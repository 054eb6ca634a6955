// The Word Count panel's lists: totals by track, the custom selection and every scene with its
// target field and written count.
import { useState } from "react";
import { wcHead, wcSection } from "./WordCountActivity";
import {
  byTrack,
  selectionTotal,
  type WordCountInputs,
  type WordCountTrack,
} from "./wordCountFigures";
import { readTarget } from "./wordHistory";

const fmt = (n: number) => n.toLocaleString();

export interface WordCountScenesProps extends WordCountInputs {
  displaySlots: (unknown | null)[];
  displayTitles: (string | null)[];
  displayStackSlots: (unknown[] | null)[];
  displayStackTitles: ((string | null)[] | null)[];
  chapterGroups: WordCountTrack[];
  onSlotWordCountChange: (slot: number, value: number | null) => void;
  onStackWordCountChange: (slot: number, stack: number, value: number | null) => void;
}

const written = (n: number | null | undefined) =>
  n ? <span style={{ color: "#10b981" }}>{fmt(n)}</span> : <span style={{ opacity: 0.5 }}>—</span>;

function TargetField(p: {
  value: number | null | undefined;
  disabled?: boolean;
  onChange: (v: number | null) => void;
}) {
  return (
    <input
      type="number"
      placeholder="—"
      title="Target word count"
      disabled={p.disabled}
      value={p.value ?? ""}
      onChange={(e) => p.onChange(readTarget(e.target.value))}
      style={{ width: 64 }}
    />
  );
}

export function WordCountScenes(p: WordCountScenesProps) {
  const [ticked, setTicked] = useState<Set<number>>(new Set());
  const tracks = byTrack(p, p.chapterGroups);
  const withCards = p.displaySlots.map((c, i) => (c ? i : -1)).filter((i) => i >= 0);
  const tick = (i: number, on: boolean) =>
    setTicked((t) => {
      const n = new Set(t);
      if (on) n.add(i);
      else n.delete(i);
      return n;
    });
  return (
    <>
      {tracks.length > 0 && (
        <section style={wcSection} data-wc-section="tracks">
          <div style={wcHead}>By Track</div>
          {tracks.map((t, k) => (
            <div key={k} style={{ display: "flex", justifyContent: "space-between", fontSize: 12 }}>
              <span>{t.title}</span>
              <span>
                {t.actual ? fmt(t.actual) : "—"}
                {t.target > 0 ? `/${fmt(t.target)}` : ""}
              </span>
            </div>
          ))}
        </section>
      )}
      <section style={wcSection} data-wc-section="selection">
        <div style={wcHead}>Custom Selection</div>
        <button type="button" onClick={() => setTicked(new Set(withCards))}>
          All
        </button>
        <button type="button" onClick={() => setTicked(new Set())}>
          None
        </button>
        {ticked.size > 0 && (
          <span data-testid="wc-selection" style={{ marginLeft: 8, fontSize: 12 }}>
            {fmt(selectionTotal(p, ticked))} · {ticked.size}{" "}
            {ticked.size === 1 ? "scene" : "scenes"}
          </span>
        )}
      </section>
      <section style={wcSection} data-wc-section="scenes">
        <div style={wcHead}>Scenes</div>
        {p.chapterGroups.map((g, gi) => {
          const rows = g.slotIndices.filter((i) => p.displaySlots[i]);
          if (!rows.length) return null;
          return (
            <div key={gi}>
              {g.chapterIdx !== null && (
                <div style={{ fontWeight: 600, fontSize: 12, marginTop: 6 }}>
                  {g.title || "Track"}
                </div>
              )}
              {rows.map((i) => {
                const isResearch = p.slotModes[i] === "research";
                return (
                  <div key={i} data-wc-slot={i}>
                    <div
                      style={{
                        display: "flex",
                        gap: 6,
                        alignItems: "center",
                        fontSize: 12,
                        opacity: isResearch ? 0.55 : 1,
                      }}
                    >
                      <input
                        type="checkbox"
                        checked={ticked.has(i)}
                        onChange={(e) => tick(i, e.target.checked)}
                      />
                      <span style={{ opacity: 0.6 }}>{String(i + 1).padStart(2, "0")}</span>
                      <span style={{ flex: 1 }}>{p.displayTitles[i] || "Untitled"}</span>
                      {isResearch && <span style={{ fontSize: 10 }}>RESEARCH</span>}
                      <TargetField
                        value={p.slotWordCounts[i]}
                        disabled={isResearch}
                        onChange={(v) => p.onSlotWordCountChange(i, v)}
                      />
                      {written(p.slotActualWordCounts[i])}
                    </div>
                    {(p.displayStackSlots[i] ?? []).map((_, j) => (
                      <div
                        key={j}
                        style={{
                          display: "flex",
                          gap: 6,
                          alignItems: "center",
                          fontSize: 12,
                          paddingLeft: 24,
                        }}
                      >
                        <span style={{ flex: 1 }}>
                          ↳ {p.displayStackTitles[i]?.[j] || `Sub-scene ${j + 1}`}
                        </span>
                        <TargetField
                          value={p.stackWordCounts[i]?.[j]}
                          onChange={(v) => p.onStackWordCountChange(i, j, v)}
                        />
                        {written(p.stackActualWordCounts?.[i]?.[j])}
                      </div>
                    ))}
                  </div>
                );
              })}
            </div>
          );
        })}
      </section>
    </>
  );
}
