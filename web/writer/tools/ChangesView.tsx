"use client";
// "Changes this session": the text against the note as it was when the beat was opened.
import { renderRevisionRuns } from "@/writer/format/revisionRuns";
import { notePlainText } from "@/writer/format/noteText";
import { diffParagraphs } from "./wordDiff";

const paragraphs = (html: string) => notePlainText(html).split("\n");

/** The comparison's HTML, or the message shown instead of it. */
export function changesContent(
  baselineHtml: string,
  currentHtml: string,
): { html: string } | { message: "empty" | "same" } {
  const a = notePlainText(baselineHtml);
  const b = notePlainText(currentHtml);
  if (!a.trim() && !b.trim()) return { message: "empty" };
  if (a.trim() === b.trim()) return { message: "same" };
  return {
    html: renderRevisionRuns(diffParagraphs(paragraphs(baselineHtml), paragraphs(currentHtml))),
  };
}

export interface ChangesViewProps {
  baselineHtml: string;
  currentHtml: string;
  fontCss: React.CSSProperties;
  onRevert: () => void;
  onClose: () => void;
}

export function ChangesView({
  baselineHtml,
  currentHtml,
  fontCss,
  onRevert,
  onClose,
}: ChangesViewProps) {
  const c = changesContent(baselineHtml, currentHtml);
  const btn: React.CSSProperties = {
    font: "inherit",
    fontSize: 12,
    padding: "3px 8px",
    borderRadius: 6,
    border: "1px solid rgba(127,127,127,0.3)",
    background: "transparent",
    color: "inherit",
    cursor: "pointer",
  };
  return (
    <div
      data-testid="changes-view"
      style={{ flex: 1, display: "flex", flexDirection: "column", minHeight: 0 }}
    >
      <div
        style={{
          display: "flex",
          gap: 8,
          alignItems: "center",
          padding: "6px 16px",
          fontSize: 12,
          borderBottom: "1px solid rgba(127,127,127,0.2)",
        }}
      >
        <b>Changes this session</b>
        <span style={{ opacity: 0.6 }}>vs. note when you opened it</span>
        <span
          style={{ background: "#d1fae5", color: "#065f46", padding: "0 4px", borderRadius: 2 }}
        >
          {" "}
          added
        </span>
        <span
          style={{
            background: "#fee2e2",
            color: "#991b1b",
            padding: "0 4px",
            borderRadius: 2,
            textDecoration: "line-through",
          }}
        >
          {" "}
          removed
        </span>
        <span style={{ flex: 1 }} />
        <button style={btn} onClick={onClose}>
          Continue editing
        </button>
        <button
          style={btn}
          title="Discard all changes and restore the note to how it was when you opened it"
          onClick={onRevert}
          data-testid="changes-revert"
        >
          Revert to original
        </button>
        <button style={btn} title="Keep your changes and close this view" onClick={onClose}>
          Keep changes
        </button>
      </div>
      <div style={{ flex: 1, overflow: "auto", padding: "24px 32px" }}>
        <div data-testid="changes-body" style={{ ...fontCss, maxWidth: "46rem", margin: "0 auto" }}>
          {"html" in c ? (
            <div dangerouslySetInnerHTML={{ __html: c.html }} />
          ) : c.message === "empty" ? (
            <p style={{ opacity: 0.7 }}>Nothing to compare — this note is empty.</p>
          ) : (
            <p style={{ opacity: 0.7 }}>
              No changes yet — start writing then click <b>Track Changes</b> again to see your edits
              highlighted.
            </p>
          )}
        </div>
      </div>
    </div>
  );
}
