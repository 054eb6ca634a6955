"use client";
// Import Changes from Collaborator: pick a returned copy, see what it adds or changes, take
// everything or choose, and merge into a new file.
import { plural } from "@/project/persistence/backupsModel";
import { useMemo, useState } from "react";
import { buttonStyle, DialogFrame, titleStyle } from "@/project/persistence/ui/dialogParts";
import { CHANGE_GROUPS, hiddenItemIds } from "../changeKinds";
import type { CollabDiff } from "../diff";
import { ActionBadge } from "./ChangeRow";
import { ChangeGroups, itemsOfGroup } from "./ChangeGroups";

type Obj = Record<string, unknown>;

const localDate = (iso: string) => {
  const d = new Date(iso);
  return Number.isNaN(d.getTime()) ? iso : d.toLocaleDateString();
};

function Legend() {
  const entry = (action: string, text: string) => (
    <span style={{ display: "inline-flex", gap: 4, alignItems: "center", marginRight: 12 }}>
      <ActionBadge action={action} /> {text}
    </span>
  );
  return (
    <div style={{ fontSize: 12, color: "#475569", margin: "8px 0" }}>
      {entry("add", "New data added")}
      {entry("update", "Named scenes overwritten")}
      {entry("replace", "Your version replaced")}
    </div>
  );
}

export function MergeDialog(props: {
  open: boolean;
  loading: boolean;
  error: string | null;
  diff: CollabDiff | null;
  onClose: () => void;
  onMerge: (ids: string[]) => void;
  onPickFile: () => void;
  mine: Obj | null;
  theirs: Obj | null;
}) {
  const [mode, setMode] = useState<"all" | "choose">("all");
  const [ticked, setTicked] = useState<Set<string>>(() => new Set());
  const visible = useMemo(() => {
    const items = props.diff?.items ?? [];
    const hidden = hiddenItemIds(items);
    return items.filter((i) => !hidden.has(i.id));
  }, [props.diff]);
  if (!props.open) return null;
  const { diff } = props;
  const who = diff?.collaborator.name ?? "";
  const chosen =
    mode === "all"
      ? visible.map((i) => i.id)
      : visible.filter((i) => ticked.has(i.id)).map((i) => i.id);
  const n = chosen.length;
  const modeButton = (m: "all" | "choose", text: string) => (
    <button
      style={{ ...buttonStyle(mode === m ? "primary" : "plain"), flex: 1 }}
      aria-pressed={mode === m}
      onClick={() => setMode(m)}
    >
      {text}
    </button>
  );

  const errorBox = props.error && (
    <div
      role="alert"
      style={{ background: "#fef2f2", color: "#b91c1c", borderRadius: 8, padding: "8px 12px" }}
    >
      {props.error}
    </div>
  );
  let body;
  if (props.loading) body = <p>Reading file...</p>;
  // After a refusal another file can be chosen straight away.
  else if (!diff)
    body = (
      <>
        {errorBox}
        <p>Choose a collaboration .tlwp file to compare against your current project.</p>
        <button style={buttonStyle("primary")} onClick={props.onPickFile}>
          Choose File...
        </button>
      </>
    );
  else if (!diff.items.length)
    body = <p>No changes detected — this file matches your current project.</p>;
  else
    body = (
      <>
        <Legend />
        <div style={{ display: "flex", gap: 8, margin: "8px 0" }}>
          {modeButton("all", "Take everything")}
          {modeButton("choose", "Choose what to take")}
        </div>
        {mode === "all" ? (
          <>
            <p style={{ color: "#475569" }}>
              Everything {who} changed will be taken into a new copy of your project, and you will
              be asked to name it first. The project file you have open now is left exactly as it
              is.
            </p>
            {CHANGE_GROUPS.map((g) => {
              const k = itemsOfGroup(visible, g).length;
              if (!k) return null;
              return (
                <div key={g.title} data-change-group={g.title} style={{ display: "flex", gap: 8 }}>
                  <strong style={{ color: g.color }}>{g.title}</strong>
                  <span>{plural(k, "change", "changes")}</span>
                </div>
              );
            })}
          </>
        ) : (
          <>
            <div style={{ display: "flex", gap: 8, alignItems: "center" }}>
              <span style={{ flex: 1 }} data-tick-count="">
                {visible.filter((i) => ticked.has(i.id)).length} of {visible.length} selected
              </span>
              <button
                style={buttonStyle()}
                onClick={() => setTicked(new Set(visible.map((i) => i.id)))}
              >
                All
              </button>
              <button style={buttonStyle()} onClick={() => setTicked(new Set())}>
                None
              </button>
            </div>
            <ChangeGroups
              items={visible}
              ticked={ticked}
              setTicked={setTicked}
              mine={props.mine}
              theirs={props.theirs}
            />
          </>
        )}
      </>
    );

  return (
    <DialogFrame label="Import Changes from Collaborator" width={672} onBackdrop={props.onClose}>
      <div style={{ maxHeight: "calc(85vh - 44px)", display: "flex", flexDirection: "column" }}>
        <div style={{ display: "flex", justifyContent: "space-between" }}>
          <div>
            <h2 style={titleStyle}>Import Changes from Collaborator</h2>
            {diff && (
              <div style={{ color: "#64748b" }}>
                Changes by {who} · {localDate(diff.collaborator.createdAt)}
              </div>
            )}
          </div>
          <button
            aria-label="Close"
            style={{ border: 0, background: "none", cursor: "pointer", fontSize: 18 }}
            onClick={props.onClose}
          >
            ×
          </button>
        </div>
        {!props.loading && diff?.collaborator.sessionNotes && (
          <div
            style={{ background: "#eff6ff", borderRadius: 8, padding: "8px 12px", marginTop: 10 }}
          >
            <div style={{ fontWeight: 600 }}>Note from {who}</div>
            <div style={{ whiteSpace: "pre-wrap" }}>{diff.collaborator.sessionNotes}</div>
          </div>
        )}
        <div style={{ overflowY: "auto", marginTop: 12, flex: 1 }}>{body}</div>
        <div style={{ display: "flex", justifyContent: "flex-end", gap: 8, marginTop: 16 }}>
          <button style={buttonStyle()} onClick={props.onClose}>
            Cancel
          </button>
          <button
            style={{ ...buttonStyle("primary"), opacity: n ? 1 : 0.5 }}
            disabled={n === 0}
            onClick={() => props.onMerge(chosen)}
          >
            {n > 0 ? `Merge (${n})` : "Merge"}
          </button>
        </div>
      </div>
    </DialogFrame>
  );
}
