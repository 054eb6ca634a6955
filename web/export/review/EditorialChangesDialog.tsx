"use client";
// The full-window review of a returned Word document: each scene's status, comments and tracked
// changes, accepted or skipped one by one, then written into the book together.
import { useState } from "react";
import { DRAFT_LABELS, DRAFT_STAGES, isDraftStage, stageIndex } from "@/writer/format";
import { renderRevisionRuns } from "@/writer/format/revisionRuns";
import { mergeReturnedText } from "./merge";
import type { AcceptedBeat, ReturnedReview, ReviewEntry, ReviewKind, ReviewPlan } from "./types";

export const REVIEW_STATUS: Record<ReviewKind, { label: string; color: string; blurb: string }> = {
  clean: { label: "Ready", color: "#047857", blurb: "Applies cleanly." },
  parked: { label: "Ready", color: "#047857", blurb: "Applies to the draft it was made from." },
  conflict: { label: "Conflict", color: "#b45309", blurb: "You changed this scene too." },
  superseded: { label: "Superseded", color: "#b45309", blurb: "You have written past this draft." },
  orphaned: {
    label: "Scene gone",
    color: "#b91c1c",
    blurb: "This scene is no longer in the project.",
  },
  unknown: { label: "Unknown", color: "#b91c1c", blurb: "No record of this export." },
};

export const UNTRACKED_NOTICE =
  "Some of this was changed with track changes switched off, so Word records no author for it. Those edits are shown here because the text differs from the copy that was sent, which is the only way they can be found at all.";

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

/** The accept button's text for a plan that can be accepted. */
export function acceptLabel(plan: ReviewPlan): string {
  if (plan.applyAs === "take") return "Accept as a take";
  const t = plan.targetStage;
  const next = t ? DRAFT_STAGES[Math.min(stageIndex(t) + 1, DRAFT_STAGES.length - 1)] : "draft2";
  return `Accept into ${isDraftStage(next) ? DRAFT_LABELS[next] : "the next draft"}`;
}

export interface EditorialChangesDialogProps {
  review: ReturnedReview;
  beats: ReviewEntry[];
  onApply(accepted: AcceptedBeat[]): Promise<boolean | void>;
  onClose(): void;
  isDark?: boolean;
  /** The gap mode of the export, so the merge counts gaps as they were sent. */
  gapMode?: "marker" | "label" | "omit";
}

export function EditorialChangesDialog(props: EditorialChangesDialogProps) {
  const { review, beats, isDark = false } = props;
  const [decisions, setDecisions] = useState<Record<string, "accept" | "skip">>({});
  const [shown, setShown] = useState(0);
  const [busy, setBusy] = useState(false);
  const [confirm, setConfirm] = useState(false);
  const fg = (a: number) => (isDark ? `rgba(255,255,255,${a})` : `rgba(44,62,80,${a})`);
  const card = isDark ? "rgba(255,255,255,0.05)" : "#fff";
  const line = fg(0.12);
  const n = beats.length;
  const decided = beats.filter((b) => decisions[b.plan.id]).length;
  const accepted = beats.filter((b) => decisions[b.plan.id] === "accept" && b.plan.applyAs);
  const k = accepted.length;
  const entry = beats[shown] as ReviewEntry | undefined;
  const decide = (d: "accept" | "skip") => {
    if (!entry) return;
    setDecisions((m) => ({ ...m, [entry.plan.id]: d }));
    setConfirm(false);
    setShown((i) => Math.min(i + 1, n - 1));
  };
  const apply = async () => {
    setBusy(true);
    try {
      const out = accepted.map((b) => ({
        plan: b.plan,
        html: mergeReturnedText(b.baseHtml, b.returned.paragraphs, props.gapMode),
      }));
      const done = await props.onApply(out);
      if (done !== false) props.onClose();
    } finally {
      setBusy(false);
      setConfirm(false);
    }
  };
  const button = (primary: boolean, fill?: string): React.CSSProperties => ({
    fontSize: 11.5,
    fontWeight: 600,
    borderRadius: 8,
    padding: "6px 12px",
    cursor: "pointer",
    fontFamily: "inherit",
    ...(primary || fill
      ? { background: fill ?? "#2c3e50", color: "#fff", border: `1px solid ${fill ?? "#2c3e50"}` }
      : { background: "transparent", color: fg(0.85), border: `1px solid ${fg(0.3)}` }),
  });
  const authors = review.authors.length ? ` from ${review.authors.join(" and ")}` : "";
  return (
    <div
      role="dialog"
      aria-label="Editorial changes"
      style={{
        position: "fixed",
        inset: 0,
        // Below the window's own title strip in the desktop program.
        top: "var(--desktop-inset-top, 0px)",
        zIndex: 90,
        display: "flex",
        flexDirection: "column",
        background: isDark ? "rgba(24,26,30,0.99)" : "#f8f9fb",
        color: fg(0.9),
        fontFamily: "Inter, system-ui, sans-serif",
        fontSize: 13,
      }}
    >
      <header
        style={{
          display: "flex",
          alignItems: "center",
          padding: "14px 20px",
          borderBottom: `1px solid ${line}`,
        }}
      >
        <div style={{ flex: 1 }}>
          <div style={{ fontSize: 17, fontWeight: 600 }}>Editorial changes</div>
          <div style={{ color: fg(0.6), marginTop: 2 }}>
            {`${plural(n, "scene")} came back${authors} · ${decided} of ${n} reviewed`}
          </div>
        </div>
        <button type="button" style={button(false)} onClick={props.onClose}>
          Close
        </button>
      </header>
      <div style={{ flex: 1, display: "flex", minHeight: 0 }}>
        <nav style={{ width: 260, overflow: "auto", borderRight: `1px solid ${line}` }}>
          {beats.map((b, i) => {
            const st = REVIEW_STATUS[b.plan.kind];
            const d = decisions[b.plan.id];
            return (
              <button
                key={b.plan.id}
                type="button"
                onClick={() => setShown(i)}
                aria-current={i === shown}
                style={{
                  display: "block",
                  width: "100%",
                  textAlign: "left",
                  padding: "9px 12px",
                  border: "none",
                  borderLeft: `3px solid ${i === shown ? st.color : "transparent"}`,
                  background: i === shown ? card : "transparent",
                  color: "inherit",
                  font: "inherit",
                  cursor: "pointer",
                }}
              >
                <div style={{ display: "flex", gap: 6 }}>
                  <span
                    style={{
                      flex: 1,
                      overflow: "hidden",
                      textOverflow: "ellipsis",
                      whiteSpace: "nowrap",
                    }}
                  >
                    {b.title}
                  </span>
                  {d === "accept" && <span style={{ color: "#047857" }}>✓</span>}
                  {d === "skip" && <span style={{ color: fg(0.4) }}>·</span>}
                </div>
                <div style={{ fontSize: 11.5, color: st.color, marginTop: 2 }}>
                  {st.label}
                  {b.plan.untracked ? " · edited without track changes" : ""}
                </div>
              </button>
            );
          })}
        </nav>
        <main style={{ flex: 1, overflow: "auto", padding: "18px 28px" }}>
          {!entry ? (
            <p>Nothing came back that maps to this project.</p>
          ) : (
            <>
              <h2 style={{ fontSize: 18, margin: "0 0 4px" }}>{entry.title}</h2>
              <p style={{ color: fg(0.65), margin: "0 0 12px" }}>{entry.plan.note}</p>
              {entry.plan.untracked && (
                <p
                  style={{
                    background: card,
                    border: `1px solid ${line}`,
                    borderRadius: 8,
                    padding: 10,
                  }}
                >
                  {UNTRACKED_NOTICE}
                </p>
              )}
              {entry.returned.comments.map((c) => (
                <div
                  key={c.id}
                  data-testid="review-comment"
                  style={{
                    background: card,
                    border: `1px solid ${line}`,
                    borderRadius: 8,
                    padding: 10,
                    marginBottom: 8,
                  }}
                >
                  <div style={{ fontWeight: 600 }}>{c.author}</div>
                  <div>{c.text}</div>
                  {c.anchor && (
                    <div
                      style={{ color: fg(0.55), fontSize: 12 }}
                    >{`on “${[...c.anchor].slice(0, 90).join("")}”`}</div>
                  )}
                </div>
              ))}
              <div
                data-testid="review-revisions"
                style={{
                  fontFamily: "Georgia, serif",
                  fontSize: 14.5,
                  lineHeight: 1.8,
                  background: card,
                  borderRadius: 8,
                  padding: "8px 16px",
                }}
                dangerouslySetInnerHTML={{
                  __html: renderRevisionRuns(entry.returned.paragraphs, { showAuthor: true }),
                }}
              />
            </>
          )}
        </main>
      </div>
      <footer
        style={{
          display: "flex",
          alignItems: "center",
          gap: 8,
          padding: "12px 20px",
          borderTop: `1px solid ${line}`,
        }}
      >
        {entry &&
          (entry.plan.applyAs ? (
            <>
              <button
                type="button"
                style={button(true, decisions[entry.plan.id] === "accept" ? "#047857" : undefined)}
                onClick={() => decide("accept")}
              >
                {decisions[entry.plan.id] === "accept" ? "Accepted ✓" : acceptLabel(entry.plan)}
              </button>
              <button type="button" style={button(false)} onClick={() => decide("skip")}>
                Skip
              </button>
            </>
          ) : (
            <span style={{ color: fg(0.6) }}>{REVIEW_STATUS[entry.plan.kind].blurb}</span>
          ))}
        <span style={{ flex: 1 }} />
        <span style={{ color: fg(0.6) }}>
          {k > 0
            ? `${plural(k, "scene")} accepted, not yet written`
            : "Accepting marks a scene. Nothing is written until you apply."}
        </span>
        {k > 0 &&
          (confirm || busy ? (
            <>
              <button
                type="button"
                style={button(false)}
                disabled={busy}
                onClick={() => setConfirm(false)}
              >
                Not yet
              </button>
              <button
                type="button"
                style={button(true, "#b45309")}
                disabled={busy}
                onClick={() => void apply()}
              >
                {busy ? "Applying…" : `Write ${k} into the book`}
              </button>
            </>
          ) : (
            <button type="button" style={button(true)} onClick={() => setConfirm(true)}>
              {`Apply ${k} accepted`}
            </button>
          ))}
      </footer>
    </div>
  );
}
