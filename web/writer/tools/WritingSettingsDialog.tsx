"use client";
// The beat writer's "Writing Settings" dialog: the shared form on dark chrome.
import { WritingSettingsForm } from "@/writer/settings/WritingSettingsForm";
import type { WritingSettings } from "@/project/settingsSchema";

export function WritingSettingsDialog({
  settings,
  onChange,
  onClose,
}: {
  settings: WritingSettings;
  onChange: (next: WritingSettings) => void;
  onClose: () => void;
}) {
  return (
    <div
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 75,
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
        background: "rgba(0,0,0,0.35)",
      }}
      onMouseDown={(e) => e.target === e.currentTarget && onClose()}
    >
      <div
        role="dialog"
        aria-label="Writing Settings"
        data-testid="writing-settings"
        style={{
          width: 460,
          maxHeight: "85vh",
          overflow: "auto",
          background: "#1c1c26",
          color: "rgba(220,225,240,0.90)",
          borderRadius: 12,
          padding: 18,
          boxShadow: "0 20px 60px rgba(0,0,0,0.5)",
        }}
      >
        <div style={{ display: "flex", alignItems: "center", marginBottom: 12 }}>
          <b style={{ flex: 1 }}>Writing Settings</b>
          <button
            onClick={onClose}
            style={{
              font: "inherit",
              fontSize: 12,
              background: "transparent",
              color: "inherit",
              border: "1px solid rgba(200,210,230,0.3)",
              borderRadius: 6,
              padding: "3px 8px",
              cursor: "pointer",
            }}
          >
            Close
          </button>
        </div>
        <WritingSettingsForm settings={settings} onChange={onChange} tone="dark" />
      </div>
    </div>
  );
}
