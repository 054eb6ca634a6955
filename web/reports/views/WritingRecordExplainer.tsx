"use client";
// "Learn more" about the Writing Record from the New Project dialog: what it keeps and what it
// never keeps, beside the record view filled with the example data.
import { StoryReportsHub } from "../hub/StoryReportsHub";
import { EMPTY_REPORT_INPUTS } from "../model/reportInputs";

export function WritingRecordExplainer({
  isDark,
  onClose,
}: {
  isDark?: boolean;
  onClose: () => void;
}) {
  const fg = isDark ? "#eceef5" : "#1b1e28";
  return (
    <div
      data-testid="record-explainer"
      onClick={onClose}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 10000,
        background: "rgba(10,12,20,0.55)",
        backdropFilter: "blur(4px)",
        display: "grid",
        placeItems: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="Writing Record"
        onClick={(e) => e.stopPropagation()}
        style={{
          width: "95vw",
          maxWidth: 1100,
          height: "90vh",
          maxHeight: 720,
          display: "flex",
          borderRadius: 14,
          overflow: "hidden",
          background: isDark ? "#1e1e24" : "#fff",
          color: fg,
        }}
      >
        <div
          style={{
            width: "40%",
            minWidth: 340,
            padding: 28,
            overflowY: "auto",
            display: "flex",
            flexDirection: "column",
            gap: 12,
          }}
        >
          <div
            style={{
              fontSize: 11,
              fontWeight: 700,
              letterSpacing: 1,
              textTransform: "uppercase",
              opacity: 0.7,
            }}
          >
            Writing Record
          </div>
          <h2 style={{ margin: 0 }}>Show how you wrote it.</h2>
          <p>
            As you write and develop this project, the Writing Record keeps a private, on-device log
            of how it came together: the days you wrote, active time, typing versus pasting, and
            development activity. It builds a picture of real human authorship that you can show if
            anyone ever questions whether the work is yours.
          </p>
          <h3 style={{ margin: 0, fontSize: 15 }}>What it records</h3>
          <ul style={{ listStyle: "none", padding: 0, margin: 0, display: "grid", gap: 6 }}>
            <li>✓ Writing days, active time, and development time</li>
            <li>✓ Keystroke and paste counts, and rough typing cadence</li>
            <li>✕ Never your actual text, and never per-character timing</li>
          </ul>
          <div style={{ border: "1px solid rgba(128,128,128,0.3)", borderRadius: 10, padding: 12 }}>
            <b>Private and tamper-evident</b>
            <p style={{ margin: "6px 0 0" }}>
              Your writing and this record never leave your machine, and the record is saved inside
              your project file so it travels with it. It is protected by a hash chain: any later
              edit, deletion, or backdate to the log is detectable. It is an honest record, not an
              unbreakable seal.
            </p>
          </div>
          <button
            type="button"
            onClick={onClose}
            style={{ alignSelf: "flex-start", padding: "8px 18px" }}
          >
            Got it
          </button>
        </div>
        <div style={{ flex: 1, minWidth: 0 }}>
          <StoryReportsHub
            {...EMPTY_REPORT_INPUTS}
            embedDemo
            isDark={isDark}
            onClose={onClose}
            onOpenBeat={() => {}}
            onPrint={async () => false}
          />
        </div>
      </div>
    </div>
  );
}
