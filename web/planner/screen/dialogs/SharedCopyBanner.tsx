"use client";
// The notice over a project opened from a shared copy: what its maker left out of it. It lies
// over the board and its header but under the beat writer and the dialogs, whose own controls
// sit where it is drawn.
import { useState } from "react";
import type { SharedCopy } from "@/project/projectFileTypes";
import { sharedCopyNotice } from "@/project/shareGroups";

export function SharedCopyBanner(p: { marker: SharedCopy | null | undefined }) {
  // Dismissing hides this marker's notice; another project's marker shows again.
  const [dismissed, setDismissed] = useState<SharedCopy | null>(null);
  const text = sharedCopyNotice(p.marker);
  if (!text || dismissed === p.marker) return null;
  return (
    <div
      role="status"
      data-shared-copy=""
      style={{
        position: "fixed",
        top: 28,
        left: 0,
        right: 0,
        zIndex: 45,
        display: "flex",
        alignItems: "center",
        gap: 10,
        padding: "8px 16px",
        background: "#fef3c7",
        color: "#78350f",
        fontSize: 13,
        boxShadow: "0 2px 8px rgba(0,0,0,0.12)",
      }}
    >
      <b>Shared copy.</b>
      <span style={{ flex: 1 }}>{text}</span>
      <button
        type="button"
        onClick={() => setDismissed(p.marker ?? null)}
        style={{
          border: "1px solid #b45309",
          background: "transparent",
          color: "inherit",
          borderRadius: 6,
          padding: "3px 10px",
          cursor: "pointer",
        }}
      >
        Dismiss
      </button>
    </div>
  );
}
