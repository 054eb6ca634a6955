"use client";
import { useState } from "react";
import { STRIP_GROUPS } from "../../shareGroups";
import { buttonStyle, DialogFrame, titleStyle } from "./dialogParts";
import { StripGroupChecklist } from "./StripGroupChecklist";

/** The Save As step choosing what the written file carries; ticked groups stay in the file. */
export function SaveCopyDialog(props: {
  fileName: string;
  /** The initial ticks (the `sharing` settings); ticking here does not change them. */
  kept: Readonly<Record<string, boolean>>;
  onConfirm: (removed: string[]) => void;
  onCancel: () => void;
}) {
  const [kept, setKept] = useState<Record<string, boolean>>(() =>
    Object.fromEntries(STRIP_GROUPS.map((g) => [g.id, props.kept[g.id] !== false])),
  );
  const removed = STRIP_GROUPS.filter((g) => !kept[g.id]).map((g) => g.id);
  return (
    <DialogFrame label="What this file includes" width={520} onBackdrop={props.onCancel}>
      <div style={{ display: "flex", justifyContent: "space-between" }}>
        <h2 style={titleStyle}>What this file includes</h2>
        <button
          aria-label="Close"
          style={{ border: 0, background: "none", cursor: "pointer" }}
          onClick={props.onCancel}
        >
          ×
        </button>
      </div>
      <div style={{ color: "#64748b", marginBottom: 10 }}>{props.fileName}</div>
      <p style={{ margin: "0 0 12px" }}>
        A project file carries more than the manuscript. Sending this file to someone else? Untick
        what they should not see. Everything ticked stays in the file.
      </p>
      <StripGroupChecklist
        selected={STRIP_GROUPS.filter((g) => kept[g.id]).map((g) => g.id)}
        onChange={(next) =>
          setKept(Object.fromEntries(STRIP_GROUPS.map((g) => [g.id, next.includes(g.id)])))
        }
      />
      <p style={{ margin: "12px 0 0", color: removed.length ? "#15803d" : "#475569" }}>
        {removed.length
          ? "This will be saved as a separate copy with the unticked material removed. You stay on your open project, which keeps everything."
          : "This is a normal Save As. You will be working on the new file afterwards."}
      </p>
      <div style={{ display: "flex", alignItems: "center", gap: 8, marginTop: 18 }}>
        <span style={{ flex: 1, color: "#64748b" }}>
          {removed.length
            ? `${removed.length} of ${STRIP_GROUPS.length} removed`
            : "Nothing removed"}
        </span>
        <button style={buttonStyle()} onClick={props.onCancel}>
          Cancel
        </button>
        <button style={buttonStyle("primary")} onClick={() => props.onConfirm(removed)}>
          {removed.length ? "Save a copy" : "Save"}
        </button>
      </div>
    </DialogFrame>
  );
}
