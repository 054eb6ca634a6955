"use client";
// The six share groups with a tick each (ticked = kept in the file). Used by the Save As step,
// Save for Collaboration and the sharing settings.
import { STRIP_GROUPS } from "../../shareGroups";

export type KeepMap = Readonly<Record<string, boolean>>;

/** A full keep map: every group ticked unless `from` turns it off. */
export const keepMapOf = (from: KeepMap): Record<string, boolean> =>
  Object.fromEntries(STRIP_GROUPS.map((g) => [g.id, from[g.id] !== false]));

export function StripGroupChecklist(props: { keep: KeepMap; onChange: (keep: KeepMap) => void }) {
  return (
    <div
      style={{ border: "1px solid #e2e8f0", borderRadius: 10, overflow: "hidden" }}
      data-strip-groups=""
    >
      {STRIP_GROUPS.map((g, i) => (
        <label
          key={g.id}
          style={{
            display: "flex",
            gap: 10,
            padding: "8px 12px",
            cursor: "pointer",
            borderTop: i ? "1px solid #e2e8f0" : 0,
          }}
        >
          <input
            type="checkbox"
            style={{ accentColor: "#4f46e5" }}
            checked={props.keep[g.id] !== false}
            onChange={(e) => props.onChange({ ...props.keep, [g.id]: e.target.checked })}
          />
          <span>
            <strong>{g.label}</strong>
            <br />
            <span style={{ color: "#64748b", fontSize: 12.5 }}>{g.hint}</span>
          </span>
        </label>
      ))}
    </div>
  );
}
