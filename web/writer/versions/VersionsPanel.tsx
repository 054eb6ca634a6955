"use client";
// "Drafts & takes": the drafts of a beat, its takes, and the audition of any two versions.
import { useEffect, useRef, useState, type CSSProperties } from "react";
import { DRAFT_STAGES, MAX_DRAFTS, type DraftStage } from "@/writer/format/draftStatus";
import { sanitizeEditorHtml } from "@/writer/format/sanitize";
import {
  draftLabel,
  isStoredDraft,
  TAKE_DIRECTIONS,
  MAX_TAKES,
  MAX_TAKE_KIND_CHARS,
  type BeatSnapshot,
} from "./beatSnapshot";
import { monthDayTime } from "./versionLabels";
import {
  missingStagesNote,
  nextNewDraftStage,
  oldestTake,
  storedDraftOf,
  takeCount,
  takeKinds,
  takesInPanelOrder,
  usedStages,
  versionWordCount,
} from "./versionOps";

export interface VersionsPanelProps {
  list: BeatSnapshot[];
  stage: DraftStage;
  liveHtml: () => string;
  anchor: DOMRect | null;
  onMakeLive: (stage: DraftStage, mode: "copy" | "blank") => void;
  onDeleteDraft: () => void;
  onSaveTake: (name: string, kind: string | null) => void;
  onUseTake: (take: BeatSnapshot) => void;
  onRenameTake: (ts: number, name: string) => void;
  onDeleteTake: (ts: number) => void;
  onClose: () => void;
  /** Set by the writer while the audition is open, so Escape closes it first. */
  auditionRef?: { current: (() => void) | null };
}

const btn: CSSProperties = {
  font: "inherit",
  fontSize: 12,
  cursor: "pointer",
  border: "1px solid #cbd5e1",
  borderRadius: 6,
  background: "#fff",
  padding: "3px 8px",
};

export function VersionsPanel(p: VersionsPanelProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [armedDelete, setArmedDelete] = useState(false);
  const [armedTakeDelete, setArmedTakeDelete] = useState<number | null>(null);
  const [naming, setNaming] = useState(false);
  const [name, setName] = useState("");
  const [kind, setKind] = useState("");
  const [customKind, setCustomKind] = useState<string | null>(null);
  const [saveArmed, setSaveArmed] = useState(false);
  const [filter, setFilter] = useState("");
  const [renaming, setRenaming] = useState<{ ts: number; text: string } | null>(null);
  const [audition, setAudition] = useState(false);

  useEffect(() => {
    const down = (e: MouseEvent) => {
      if (ref.current && !ref.current.contains(e.target as Node)) p.onClose();
    };
    document.addEventListener("mousedown", down);
    return () => document.removeEventListener("mousedown", down);
  }, [p]);
  useEffect(() => {
    if (!p.auditionRef) return;
    p.auditionRef.current = audition ? () => setAudition(false) : null;
    return () => {
      if (p.auditionRef) p.auditionRef.current = null;
    };
  }, [audition, p.auditionRef]);

  const w = typeof window !== "undefined" ? window.innerWidth : 1280;
  const h = typeof window !== "undefined" ? window.innerHeight : 800;
  const a = p.anchor;
  const style: CSSProperties = {
    position: "fixed",
    zIndex: 60,
    width: Math.min(820, w - 16),
    top: a ? a.bottom + 6 : 80,
    left: a ? Math.max(8, Math.min(a.left, w - 828)) : 8,
    maxHeight: Math.min(600, Math.max(260, h - (a ? a.bottom : 60) - 20)),
    overflow: "auto",
    background: "#fff",
    color: "#1e293b",
    border: "1px solid #e2e8f0",
    borderRadius: 10,
    boxShadow: "0 12px 40px rgba(0,0,0,0.18)",
    padding: 14,
    fontSize: 13,
  };

  const stages = usedStages(p.list, p.stage);
  const hasOtherDraft = p.list.some((v) => isStoredDraft(v) && v.stage !== p.stage);
  const next = nextNewDraftStage(p.list, p.stage);
  const missing = missingStagesNote(p.list, p.stage);
  const takes = takesInPanelOrder(p.list, p.stage).filter((t) => !filter || t.kind === filter);
  const kinds = takeKinds(p.list);
  const full = takeCount(p.list) >= MAX_TAKES;
  const oldest = oldestTake(p.list);
  const chosenKind = customKind !== null ? customKind.trim() : kind;
  const liveLabel = draftLabel(p.stage);

  function save() {
    if (!name.trim()) return;
    if (full && !saveArmed) return setSaveArmed(true);
    p.onSaveTake(name.trim(), chosenKind || null);
    setNaming(false);
    setName("");
    setKind("");
    setCustomKind(null);
    setSaveArmed(false);
  }

  return (
    <div
      ref={ref}
      style={style}
      role="dialog"
      aria-label="Drafts & takes"
      data-testid="versions-panel"
    >
      <div style={{ fontWeight: 700, marginBottom: 10 }}>Drafts &amp; takes</div>
      <div style={{ display: "flex", gap: 16 }}>
        <section style={{ flex: 1 }}>
          <div>
            <b>Drafts</b> <span style={{ opacity: 0.6 }}>{stages.length} of 8 used</span>
          </div>
          <div style={{ opacity: 0.7, margin: "4px 0 8px" }}>
            Your working versions of this beat.
          </div>
          {stages.map((s) => {
            const live = s === p.stage;
            return (
              <div
                key={s}
                style={{ display: "flex", alignItems: "center", gap: 6, margin: "3px 0" }}
              >
                <button
                  style={{ ...btn, flex: 1, textAlign: "left", fontWeight: live ? 700 : 400 }}
                  title={live ? "The draft you are writing in" : `Make ${draftLabel(s)} live`}
                  onClick={() => !live && p.onMakeLive(s, "copy")}
                >
                  {draftLabel(s)} {live && <span style={{ color: "#16a34a" }}>Live</span>}
                </button>
                {live && hasOtherDraft && (
                  <button
                    style={btn}
                    title={armedDelete ? `Delete ${liveLabel} permanently` : `Delete ${liveLabel}`}
                    onClick={() =>
                      armedDelete
                        ? (setArmedDelete(false), p.onDeleteDraft())
                        : setArmedDelete(true)
                    }
                  >
                    {armedDelete ? "Delete draft" : "✕"}
                  </button>
                )}
              </div>
            );
          })}
          {armedDelete && (
            <div style={{ color: "#b91c1c", fontSize: 12 }}>{deleteWarning(p.list, p.stage)}</div>
          )}
          <div style={{ marginTop: 8, display: "flex", gap: 6 }}>
            {next ? (
              <>
                <button
                  style={btn}
                  title={`Start ${draftLabel(next)} as a copy of ${liveLabel}`}
                  onClick={() => p.onMakeLive(next, "copy")}
                >
                  + New draft
                </button>
                <button
                  style={btn}
                  title={`Start ${draftLabel(next)} as an empty page`}
                  onClick={() => p.onMakeLive(next, "blank")}
                >
                  + Blank draft
                </button>
              </>
            ) : (
              <span>{MAX_DRAFTS} drafts is the limit for one beat.</span>
            )}
          </div>
          {!hasOtherDraft && (
            <div style={{ opacity: 0.6, marginTop: 6 }}>Selecting a draft makes it live.</div>
          )}
          {missing && <div style={{ opacity: 0.7, marginTop: 6, fontSize: 12 }}>{missing}</div>}
        </section>
        <section style={{ flex: 1.3 }}>
          <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
            <b>Takes</b> <span style={{ opacity: 0.6 }}>{takeCount(p.list)} saved</span>
            {kinds.length > 0 && (
              <select
                title="Show one type of take"
                value={filter}
                onChange={(e) => setFilter(e.target.value)}
              >
                <option value="">All types</option>
                {kinds.map((k) => (
                  <option key={k}>{k}</option>
                ))}
              </select>
            )}
          </div>
          <div style={{ opacity: 0.7, margin: "4px 0 8px" }}>
            Alternative takes from all drafts of this beat.
          </div>
          <div style={{ maxHeight: 220, overflow: "auto" }}>
            {takes.length === 0 && (
              <div style={{ opacity: 0.6 }}>
                No takes yet. Save one with alternate dialogue, a variation on the drama, a
                different ending, or more.
              </div>
            )}
            {takes.map((t) => (
              <div
                key={t.ts}
                style={{
                  borderBottom: "1px solid #f1f5f9",
                  padding: "4px 0",
                  display: "flex",
                  gap: 6,
                }}
              >
                <div style={{ flex: 1 }}>
                  {renaming?.ts === t.ts ? (
                    <input
                      autoFocus
                      value={renaming.text}
                      onChange={(e) => setRenaming({ ts: t.ts, text: e.target.value })}
                      onKeyDown={(e) => {
                        if (e.key === "Enter") (e.target as HTMLInputElement).blur();
                        if (e.key === "Escape") {
                          e.stopPropagation();
                          setRenaming(null);
                        }
                      }}
                      onBlur={() => {
                        if (renaming) p.onRenameTake(t.ts, renaming.text);
                        setRenaming(null);
                      }}
                    />
                  ) : (
                    <span
                      title="Click to rename"
                      style={{ cursor: "text", fontWeight: 600 }}
                      onClick={() => setRenaming({ ts: t.ts, text: t.label })}
                    >
                      {t.label}
                    </span>
                  )}
                  {t.kind && <span style={{ marginLeft: 6, opacity: 0.7 }}>{t.kind}</span>}
                  <div style={{ fontSize: 11, opacity: 0.6 }}>
                    {t.fromStage ? `From ${draftLabel(t.fromStage)} · ` : ""}Saved{" "}
                    {monthDayTime(t.ts)}
                  </div>
                </div>
                <button
                  style={btn}
                  title={
                    armedTakeDelete === t.ts ? "Delete this take permanently" : "Delete this take"
                  }
                  onClick={() =>
                    armedTakeDelete === t.ts
                      ? (setArmedTakeDelete(null), p.onDeleteTake(t.ts))
                      : setArmedTakeDelete(t.ts)
                  }
                >
                  {armedTakeDelete === t.ts ? "Delete take" : "✕"}
                </button>
              </div>
            ))}
          </div>
          {naming ? (
            <div style={{ marginTop: 8, display: "grid", gap: 6 }}>
              <input
                autoFocus
                placeholder="Name this take"
                value={name}
                onChange={(e) => setName(e.target.value)}
                onKeyDown={(e) => {
                  if (e.key === "Enter") save();
                  if (e.key === "Escape") {
                    e.stopPropagation();
                    setNaming(false);
                  }
                }}
              />
              {customKind === null ? (
                <select
                  value={kind}
                  onChange={(e) =>
                    e.target.value === "\u0000custom" ? setCustomKind("") : setKind(e.target.value)
                  }
                >
                  <option value="">Type (optional)</option>
                  {TAKE_DIRECTIONS.map((g) => (
                    <optgroup key={g.group} label={g.group}>
                      {g.items.map((i) => (
                        <option key={i}>{i}</option>
                      ))}
                    </optgroup>
                  ))}
                  <option value={"\u0000custom"}>Custom…</option>
                </select>
              ) : (
                <input
                  placeholder="Your own type, e.g. Quieter grief"
                  maxLength={MAX_TAKE_KIND_CHARS}
                  value={customKind}
                  onChange={(e) => setCustomKind(e.target.value)}
                />
              )}
              {saveArmed && oldest && (
                <div style={{ color: "#b45309", fontSize: 12 }}>
                  A beat keeps ten takes. Saving this one removes the oldest, “{oldest.label}”.
                </div>
              )}
              <div>
                <button
                  style={btn}
                  disabled={!name.trim()}
                  title={name.trim() ? undefined : "Give the take a name first"}
                  onClick={save}
                >
                  {saveArmed ? "Save and remove oldest" : "Save"}
                </button>
                <span style={{ fontSize: 11, opacity: 0.6, marginLeft: 8 }}>
                  Call it what it is, so you know it later. Escape to cancel.
                </span>
              </div>
            </div>
          ) : (
            <div style={{ marginTop: 8, display: "flex", gap: 8, alignItems: "center" }}>
              <button style={btn} onClick={() => setNaming(true)}>
                + Save new take
              </button>
              {takeCount(p.list) > 0 && (
                <>
                  <button
                    style={btn}
                    title="Read any two versions side by side, then choose"
                    onClick={() => setAudition(true)}
                  >
                    Audition takes →
                  </button>
                  <span style={{ fontSize: 11, opacity: 0.6 }}>Compare takes side by side</span>
                </>
              )}
            </div>
          )}
        </section>
      </div>
      {audition && <Audition {...p} onDone={() => setAudition(false)} />}
    </div>
  );
}

function deleteWarning(list: BeatSnapshot[], stage: DraftStage): string {
  let best: DraftStage | null = null;
  for (const v of list)
    if (
      v.stage &&
      v.stage !== stage &&
      (!best || DRAFT_STAGES.indexOf(v.stage) > DRAFT_STAGES.indexOf(best))
    )
      best = v.stage;
  const n = draftLabel(stage);
  return `${n} and everything written in it go, and you move to ${best ? draftLabel(best) : ""}. Takes made during ${n} stay. The other draft numbers do not change.`;
}

interface Choice {
  id: string;
  name: string;
  html: string;
  ts: number | null;
  take?: BeatSnapshot;
  stage?: DraftStage;
}

function Audition(p: VersionsPanelProps & { onDone: () => void }) {
  const live: Choice = {
    id: "live",
    name: `${draftLabel(p.stage)} (current)`,
    html: p.liveHtml(),
    ts: null,
  };
  const drafts: Choice[] = DRAFT_STAGES.map((s) => storedDraftOf(p.list, s))
    .filter((v): v is BeatSnapshot => !!v && v.stage !== p.stage)
    .map((v) => ({
      id: `d${v.ts}`,
      name: draftLabel(v.stage!),
      html: v.html,
      ts: v.ts,
      stage: v.stage,
    }));
  const takes: Choice[] = takesInPanelOrder(p.list, p.stage).map((t) => ({
    id: `t${t.ts}`,
    name: t.fromStage ? `${t.label} · from ${draftLabel(t.fromStage)}` : t.label,
    html: t.html,
    ts: t.ts,
    take: t,
  }));
  const all = [live, ...drafts, ...takes];
  const [left, setLeft] = useState("live");
  const [right, setRight] = useState(takes[0]?.id ?? "live");
  const [armed, setArmed] = useState<string | null>(null);
  const [sync, setSync] = useState(true);
  const panes = [useRef<HTMLDivElement>(null), useRef<HTMLDivElement>(null)];
  const echo = useRef<HTMLDivElement | null>(null);

  const onScroll = (i: 0 | 1) => {
    const src = panes[i].current;
    const dst = panes[1 - i].current;
    if (!sync || !src || !dst) return;
    if (echo.current === src) {
      echo.current = null;
      return;
    }
    const frac = src.scrollTop / Math.max(1, src.scrollHeight - src.clientHeight);
    const target = frac * (dst.scrollHeight - dst.clientHeight);
    if (Math.abs(dst.scrollTop - target) < 1) return;
    echo.current = dst;
    dst.scrollTop = target;
  };

  const side = (i: 0 | 1, id: string, set: (v: string) => void) => {
    const c = all.find((x) => x.id === id) ?? live;
    const act = () => {
      if (c.id === "live") return p.onClose();
      if (armed !== `${i}`) return setArmed(`${i}`);
      if (c.take) p.onUseTake(c.take);
      else if (c.stage) p.onMakeLive(c.stage, "copy");
      p.onClose();
    };
    const isArmed = armed === `${i}`;
    return (
      <div style={{ flex: 1, display: "flex", flexDirection: "column", minWidth: 0 }}>
        <select
          value={c.id}
          onChange={(e) => {
            set(e.target.value);
            setArmed(null);
          }}
        >
          <optgroup label="Drafts">
            {[live, ...drafts].map((x) => (
              <option key={x.id} value={x.id}>
                {x.name}
              </option>
            ))}
          </optgroup>
          {takes.length > 0 && (
            <optgroup label="Takes">
              {takes.map((x) => (
                <option key={x.id} value={x.id}>
                  {x.name}
                </option>
              ))}
            </optgroup>
          )}
        </select>
        <div style={{ fontSize: 11, opacity: 0.6, margin: "4px 0" }}>
          {c.ts ? monthDayTime(c.ts) : "Now"} · {versionWordCount(c.html)} words
        </div>
        <div
          ref={panes[i]}
          onScroll={() => onScroll(i)}
          style={{
            flex: 1,
            overflow: "auto",
            border: "1px solid #e2e8f0",
            borderRadius: 6,
            padding: 10,
            fontFamily: "Georgia, serif",
          }}
        >
          {c.html.replace(/<[^>]*>/g, "").trim() ? (
            <div dangerouslySetInnerHTML={{ __html: sanitizeEditorHtml(c.html) }} />
          ) : (
            <i style={{ opacity: 0.6 }}>Nothing written in this version.</i>
          )}
        </div>
        <button style={{ ...btn, marginTop: 6 }} onClick={act}>
          {c.id === "live"
            ? "Keep current draft"
            : c.take
              ? isArmed
                ? "Replace current draft"
                : "Use this take"
              : isArmed
                ? `Make ${c.name} live`
                : `Switch to ${c.name}`}
        </button>
        {isArmed && (
          <div style={{ fontSize: 11, color: "#b45309" }}>
            {c.take
              ? "Press again to confirm. What you have now is kept as a take, so nothing is lost."
              : "Press again to confirm. Your current draft stays in the list."}
          </div>
        )}
      </div>
    );
  };

  return (
    <div
      data-testid="audition"
      style={{
        position: "fixed",
        inset: "5% 6%",
        zIndex: 70,
        background: "#fff",
        borderRadius: 12,
        boxShadow: "0 20px 60px rgba(0,0,0,0.3)",
        padding: 16,
        display: "flex",
        flexDirection: "column",
        gap: 8,
      }}
    >
      <div style={{ display: "flex", justifyContent: "space-between" }}>
        <b>Audition</b>
        <span>
          <button style={btn} onClick={() => setSync(!sync)}>
            {sync ? "In sync" : "Unlocked"}
          </button>{" "}
          <button style={btn} onClick={p.onDone}>
            ✕
          </button>
        </span>
      </div>
      <div style={{ flex: 1, display: "flex", gap: 12, minHeight: 0 }}>
        {side(0, left, setLeft)}
        {side(1, right, setRight)}
      </div>
    </div>
  );
}
