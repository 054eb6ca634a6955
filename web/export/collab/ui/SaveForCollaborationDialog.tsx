"use client";
// Save for Collaboration: who the copy is for, a note that travels with it, and what it carries.
// The fields keep the writer's edits while the page lives, so the dialog stays mounted closed.
import { useEffect, useRef, useState } from "react";
import { buttonStyle, DialogFrame, titleStyle } from "@/project/persistence/ui/dialogParts";
import {
  keepMapOf,
  StripGroupChecklist,
  type KeepMap,
} from "@/project/persistence/ui/StripGroupChecklist";
import { groupsLeftOut } from "../collabCopy";

export const NAME_PLACEHOLDER = "e.g. Rowan";
export const NOTES_PLACEHOLDER =
  "e.g. Updated the profiles of Mara and Tobias. Please ignore the scene changes on board 2.";

const label = { display: "block", fontWeight: 600, margin: "14px 0 6px" } as const;
const field = {
  width: "100%",
  boxSizing: "border-box",
  border: "1px solid #cbd5e1",
  borderRadius: 8,
  padding: "7px 10px",
  font: "inherit",
} as const;

export function SaveForCollaborationDialog(props: {
  open: boolean;
  initialName: string;
  /** The `sharing` settings: the ticks the dialog starts from. */
  initialKeep: KeepMap;
  onClose: () => void;
  onSave: (name: string, sessionNotes: string, leaveOut: string[]) => void;
}) {
  const [name, setName] = useState(props.initialName);
  const [notes, setNotes] = useState("");
  const [keep, setKeep] = useState<KeepMap>(() => keepMapOf(props.initialKeep));
  const nameRef = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (props.open) nameRef.current?.focus();
  }, [props.open]);
  if (!props.open) return null;
  return (
    <DialogFrame label="Save for Collaboration" width={512} onBackdrop={props.onClose}>
      <div style={{ display: "flex", justifyContent: "space-between" }}>
        <h2 style={titleStyle}>Save for Collaboration</h2>
        <button
          aria-label="Close"
          style={{ border: 0, background: "none", cursor: "pointer", fontSize: 18 }}
          onClick={props.onClose}
        >
          ×
        </button>
      </div>
      <p style={{ margin: 0, color: "#475569" }}>
        Your name and notes travel with the file so collaborators know what you changed.
      </p>
      <label style={label} htmlFor="collab-name">
        Your name
      </label>
      <input
        id="collab-name"
        ref={nameRef}
        style={field}
        value={name}
        placeholder={NAME_PLACEHOLDER}
        onChange={(e) => setName(e.target.value)}
      />
      <label style={label} htmlFor="collab-notes">
        Session notes <span style={{ fontWeight: 400, color: "#64748b" }}>(optional)</span>
      </label>
      <textarea
        id="collab-notes"
        rows={3}
        style={{ ...field, resize: "vertical" }}
        value={notes}
        placeholder={NOTES_PLACEHOLDER}
        onChange={(e) => setNotes(e.target.value)}
      />
      <div style={label}>What the file includes</div>
      <p style={{ margin: "0 0 8px", color: "#64748b", fontSize: 13 }}>
        Untick anything your collaborator should not see. Your own project keeps everything.
      </p>
      <StripGroupChecklist keep={keep} onChange={setKeep} />
      <div style={{ display: "flex", justifyContent: "flex-end", gap: 8, marginTop: 18 }}>
        <button style={buttonStyle()} onClick={props.onClose}>
          Cancel
        </button>
        <button
          style={{ ...buttonStyle("primary"), opacity: name.trim() ? 1 : 0.5 }}
          disabled={!name.trim()}
          onClick={() => props.onSave(name, notes, groupsLeftOut(keep))}
        >
          Save File…
        </button>
      </div>
    </DialogFrame>
  );
}
