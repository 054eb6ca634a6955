"use client";
import { STRIP_GROUPS } from "../../shareGroups";

/** One tick per share group; `selected` holds the ids of the groups a file keeps. */
export function StripGroupChecklist(props: {
  selected: readonly string[];
  onChange: (next: string[]) => void;
}) {
  const toggle = (id: string, on: boolean) =>
    props.onChange(
      STRIP_GROUPS.map((g) => g.id).filter((g) => (g === id ? on : props.selected.includes(g))),
    );
  return (
    <div>
      {STRIP_GROUPS.map((g) => (
        <label key={g.id} style={{ display: "flex", gap: 10, padding: "6px 0", cursor: "pointer" }}>
          <input
            type="checkbox"
            checked={props.selected.includes(g.id)}
            onChange={(e) => toggle(g.id, e.target.checked)}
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
