"use client";
import type { UnsavedAnswer } from "../opening";
import { buttonStyle, DialogFrame, rowStyle, titleStyle } from "./dialogParts";

export function UnsavedChangesDialog(props: {
  isClose: boolean;
  onAnswer: (answer: UnsavedAnswer) => void;
}) {
  const { isClose, onAnswer } = props;
  return (
    <DialogFrame label="Unsaved Changes" onBackdrop={() => onAnswer("cancel")}>
      <h2 style={titleStyle}>Unsaved Changes</h2>
      <p style={{ margin: 0 }}>
        {isClose
          ? "Your project has unsaved changes. Close without saving?"
          : "Your project has unsaved changes. Opening a new file will discard them unless you save first."}
      </p>
      <div style={rowStyle}>
        <button style={buttonStyle()} onClick={() => onAnswer("cancel")}>
          Cancel
        </button>
        <button style={buttonStyle()} onClick={() => onAnswer("discard")}>
          {isClose ? "Close without Saving" : "Open without Saving"}
        </button>
        <button style={buttonStyle("primary")} onClick={() => onAnswer("save")}>
          {isClose ? "Save & Close" : "Save & Open"}
        </button>
      </div>
    </DialogFrame>
  );
}
