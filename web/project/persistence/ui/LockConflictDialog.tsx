"use client";
import type { CSSProperties } from "react";
import { lastSegment } from "../../bridge/pathNames";
import { DialogFrame } from "./dialogParts";

const choice: CSSProperties = {
  display: "block",
  width: "100%",
  textAlign: "left",
  border: "1px solid #cbd5e1",
  borderRadius: 10,
  background: "#fff",
  padding: "12px 14px",
  marginTop: 10,
  cursor: "pointer",
};

/** Another running copy holds the file; only the two choices lead out. */
export function LockConflictDialog(props: {
  path: string;
  onSeparateCopy: () => void;
  onCloseProject: () => void;
}) {
  return (
    <DialogFrame label="Already open elsewhere" width={480}>
      <h2 style={{ fontSize: 18, margin: "0 0 8px" }}>Already open elsewhere</h2>
      <p style={{ margin: 0 }}>
        {lastSegment(props.path) || "This project"} is open in another copy of Talewright on this
        computer. If both copies save it, whichever saves last wins and the other&apos;s work is
        lost.
      </p>
      <button style={choice} onClick={props.onSeparateCopy}>
        <strong>Work on a separate copy</strong>
        <br />
        Everything stays on screen. You will be asked where to save this copy, and the original is
        left to the other one.
      </button>
      <button style={choice} onClick={props.onCloseProject}>
        <strong>Close this project</strong>
        <br />
        Clears the board here and leaves the file to the copy that has it open.
      </button>
    </DialogFrame>
  );
}
