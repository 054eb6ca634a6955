"use client";
import type { UnsavedAnswer } from "../opening";
import { buttonStyle, DialogFrame, rowStyle, titleStyle } from "./dialogParts";

// Sits above every other layer of the frame (the close guard's attribute), and only its buttons
// dismiss it.
export function CloseWindowDialog(props: { onAnswer: (answer: UnsavedAnswer) => void }) {
  const { onAnswer } = props;
  return (
    <DialogFrame label="Unsaved Changes" closeGuard zIndex={100000}>
      <h2 style={titleStyle}>Unsaved Changes</h2>
      <p style={{ margin: 0 }}>
        Your project has unsaved changes. Save to a <strong>.tlwp</strong> file before closing?
      </p>
      <div style={rowStyle}>
        <button style={buttonStyle()} onClick={() => onAnswer("discard")}>
          Close without Saving
        </button>
        <button style={buttonStyle()} onClick={() => onAnswer("cancel")}>
          Cancel
        </button>
        <button style={buttonStyle("primary")} onClick={() => onAnswer("save")}>
          Save &amp; Close
        </button>
      </div>
    </DialogFrame>
  );
}
