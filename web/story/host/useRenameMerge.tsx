// Renames through the board model; a name already in use asks before the two are merged.
import { useState, type ReactNode } from "react";
import type { NameEditResult } from "@/planner/model/storyOps";
import type { PlannerState } from "@/planner/model/boardTypes";
import type { NameClash } from "@/story/model/rename";

type Rename = (s: PlannerState, from: string, to: string, clash?: NameClash) => NameEditResult;

export function useRenameMerge(
  edit: (op: (s: PlannerState) => PlannerState) => void,
  read: () => PlannerState | null,
  onRenamed: (from: string, to: string) => void,
): { rename: (fn: Rename, from: string, to: string) => void; dialog: ReactNode } {
  const [ask, setAsk] = useState<{ fn: Rename; from: string; to: string } | null>(null);
  const rename = (fn: Rename, from: string, to: string) => {
    const s = read();
    if (!s) return;
    const r = fn(s, from, to);
    if (r.status === "conflict") return setAsk({ fn, from, to });
    if (r.status === "done") {
      edit((cur) => fn(cur, from, to).state);
      onRenamed(from, to);
    }
  };
  const dialog = ask && (
    <div role="dialog" aria-modal style={BACK} onMouseDown={() => setAsk(null)}>
      <div style={CARD} onMouseDown={(e) => e.stopPropagation()}>
        <p>
          “{ask.to}” already exists. Merge “{ask.from}” into it?
        </p>
        <div style={{ display: "flex", gap: 8, justifyContent: "flex-end" }}>
          <button type="button" onClick={() => setAsk(null)}>
            Cancel
          </button>
          <button
            type="button"
            onClick={() => {
              edit((cur) => ask.fn(cur, ask.from, ask.to, "merge").state);
              onRenamed(ask.from, ask.to);
              setAsk(null);
            }}
          >
            Merge
          </button>
        </div>
      </div>
    </div>
  );
  return { rename, dialog };
}

const BACK = {
  position: "fixed",
  inset: 0,
  zIndex: 400,
  background: "rgba(0,0,0,0.45)",
  backdropFilter: "blur(3px)",
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
} as const;
const CARD = {
  background: "#fff",
  color: "#111",
  borderRadius: 10,
  padding: 20,
  minWidth: 320,
  boxShadow: "0 12px 40px rgba(0,0,0,0.35)",
} as const;
