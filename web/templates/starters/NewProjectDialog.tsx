"use client";
// "New Project": pick a starting shape for the whole project, choose whether to keep a writing
// record, and create it. The page builds the project from the chosen starter.
import { useState } from "react";
import { STYLE_BLURB, STYLE_LABEL, type WritingStyle } from "@/writer/format";
import {
  PROJECT_STARTERS,
  STARTER_CATEGORIES,
  startersIn,
  type ProjectStarter,
} from "./projectStarters";
import { StarterTile } from "./StarterTile";
import { footerSummary } from "./starterSummary";

export interface NewProjectChoice {
  keepRecord: boolean;
  writingStyle: WritingStyle;
}

export function NewProjectDialog(props: {
  onSelect: (starter: ProjectStarter, choice: NewProjectChoice) => void;
  onClose: () => void;
  isDark?: boolean;
  /** Opens the writing-record explainer ("Learn more"). */
  onLearnMore?: () => void;
}) {
  const [category, setCategory] = useState<ProjectStarter["category"]>("empty");
  const [selected, setSelected] = useState<ProjectStarter | null>(PROJECT_STARTERS[0]);
  const [keepRecord, setKeepRecord] = useState(false);
  const dark = !!props.isDark;
  const panelBg = dark ? "#111827" : "#fff";
  const fg = dark ? "#e5e7eb" : "#1e293b";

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
        aria-label="New Project"
        style={{
          width: "min(1040px, 94vw)",
          height: "min(720px, 90vh)",
          background: panelBg,
          color: fg,
          borderRadius: 16,
          display: "flex",
          flexDirection: "column",
          overflow: "hidden",
        }}
      >
        <div style={{ display: "flex", alignItems: "flex-start", padding: "18px 22px" }}>
          <div style={{ flex: 1 }}>
            <h2 style={{ margin: 0, fontSize: 20 }}>New Project</h2>
            <div style={{ fontSize: 13, color: "#64748b" }}>
              Choose a starting structure — you can adjust everything after.
            </div>
          </div>
          <button
            aria-label="Close"
            onClick={props.onClose}
            style={{
              width: 28,
              height: 28,
              borderRadius: 14,
              border: "1px solid #cbd5e1",
              background: "none",
              cursor: "pointer",
              color: fg,
            }}
          >
            ×
          </button>
        </div>
        <div style={{ display: "flex", flex: 1, minHeight: 0 }}>
          <div style={{ width: 200, padding: "0 12px", flex: "none" }}>
            {STARTER_CATEGORIES.map((c) => (
              <button
                key={c.id}
                onClick={() => {
                  setCategory(c.id);
                  setSelected(startersIn(c.id)[0] ?? null);
                }}
                style={{
                  display: "flex",
                  justifyContent: "space-between",
                  width: "100%",
                  padding: "7px 10px",
                  border: 0,
                  borderRadius: 8,
                  cursor: "pointer",
                  color: fg,
                  fontWeight: c.id === category ? 700 : 400,
                  background: c.id === category ? "rgba(148,163,184,0.2)" : "transparent",
                }}
              >
                <span>{c.label}</span>
                <span style={{ color: "#94a3b8" }}>{startersIn(c.id).length}</span>
              </button>
            ))}
          </div>
          <div
            style={{
              flex: 1,
              overflowY: "auto",
              padding: "0 22px 16px 0",
              display: "grid",
              gridTemplateColumns: "repeat(auto-fill, minmax(230px, 1fr))",
              gap: 14,
              alignContent: "start",
            }}
          >
            {startersIn(category).map((s) => (
              <StarterTile
                key={s.id}
                starter={s}
                selected={selected?.id === s.id}
                onSelect={() => setSelected(s)}
              />
            ))}
          </div>
        </div>
        <div style={{ background: "#3a4d4c", color: "#fff", padding: "10px 22px", fontSize: 13 }}>
          <label style={{ display: "flex", alignItems: "center", gap: 10, cursor: "pointer" }}>
            <input
              type="checkbox"
              role="switch"
              aria-checked={keepRecord}
              checked={keepRecord}
              onChange={(e) => setKeepRecord(e.target.checked)}
              style={{ width: 38, height: 22 }}
            />
            <strong>Keep a Writing Record</strong>
          </label>
          <div style={{ opacity: 0.85 }}>
            {keepRecord
              ? "Your writing record for this project will now be stored privately on this device."
              : "A private, tamper-evident record of how you wrote this project. Off by default."}{" "}
            <button
              onClick={props.onLearnMore}
              style={{
                border: 0,
                background: "none",
                color: "inherit",
                textDecoration: "underline",
                cursor: "pointer",
                padding: 0,
              }}
            >
              Learn more
            </button>
          </div>
        </div>
        <div style={{ display: "flex", alignItems: "center", gap: 10, padding: "12px 22px" }}>
          <div style={{ flex: 1, fontSize: 13 }} data-footer>
            {selected ? (
              <>
                <div>{footerSummary(selected)}</div>
                <div style={{ color: "#64748b" }}>
                  Written as <strong>{STYLE_LABEL[selected.writingStyle]}</strong> ·{" "}
                  {STYLE_BLURB[selected.writingStyle].replace(/\.$/, "")}
                </div>
              </>
            ) : (
              "Select a template to continue"
            )}
          </div>
          <button
            onClick={props.onClose}
            style={{
              padding: "8px 14px",
              borderRadius: 8,
              border: "1px solid #cbd5e1",
              background: "none",
              color: fg,
              cursor: "pointer",
            }}
          >
            Cancel
          </button>
          <button
            disabled={!selected}
            onClick={() =>
              selected &&
              props.onSelect(selected, { keepRecord, writingStyle: selected.writingStyle })
            }
            style={{
              padding: "8px 16px",
              borderRadius: 8,
              border: 0,
              background: "#1e293b",
              color: "#fff",
              fontWeight: 700,
              cursor: selected ? "pointer" : "default",
              opacity: selected ? 1 : 0.5,
            }}
          >
            Create Project
          </button>
        </div>
      </div>
    </div>
  );
}
