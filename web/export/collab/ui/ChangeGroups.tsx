"use client";
// The "Choose what to take" list: one block per change group with a tri-state tick, board rows
// grouped by board, sub-headings where a group mixes kinds.
import { useEffect, useRef } from "react";
import { CHANGE_GROUPS, type ChangeGroup, type MergeChangeItem } from "../changeKinds";
import { CHANGE_KIND_HEADINGS } from "../previews";
import { ChangeRow } from "./ChangeRow";

type Obj = Record<string, unknown>;

export const itemsOfGroup = (items: readonly MergeChangeItem[], g: ChangeGroup) =>
  items.filter((i) => g.kinds.includes(i.kind));

function boardsLine(rows: MergeChangeItem[]): string | null {
  const added = rows.some((r) => r.kind === "board-new");
  const patched = new Set(rows.filter((r) => r.kind !== "board-new").map((r) => r.boardId));
  if (added && patched.size)
    return "New boards are added whole. Boards you both worked on show only the scenes that changed.";
  if (added) return "These boards did not exist in your project, so they will be added in full.";
  if (patched.size === 1)
    return "You both worked on this board. Only the scenes your collaborator changed will be patched.";
  if (patched.size > 1)
    return "You both worked on these boards. Only the scenes your collaborator changed will be patched.";
  return null;
}

function GroupTick(props: {
  state: "all" | "none" | "mixed";
  onChange: () => void;
  label: string;
}) {
  const ref = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (ref.current) ref.current.indeterminate = props.state === "mixed";
  }, [props.state]);
  return (
    <input
      ref={ref}
      type="checkbox"
      aria-label={props.label}
      checked={props.state === "all"}
      onChange={props.onChange}
    />
  );
}

export function ChangeGroups(props: {
  items: readonly MergeChangeItem[];
  ticked: ReadonlySet<string>;
  setTicked: (next: Set<string>) => void;
  mine: Obj | null;
  theirs: Obj | null;
}) {
  const { ticked } = props;
  const toggle = (id: string) => {
    const next = new Set(ticked);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    props.setTicked(next);
  };
  const row = (item: MergeChangeItem) => (
    <ChangeRow
      key={item.id}
      item={item}
      checked={ticked.has(item.id)}
      onToggle={() => toggle(item.id)}
      mine={props.mine}
      theirs={props.theirs}
    />
  );
  return (
    <>
      {CHANGE_GROUPS.map((g) => {
        const rows = itemsOfGroup(props.items, g);
        if (!rows.length) return null;
        const n = rows.filter((r) => ticked.has(r.id)).length;
        const state = n === 0 ? "none" : n === rows.length ? "all" : "mixed";
        const boardNames = [...new Set(rows.map((r) => r.boardId))];
        const title =
          g.title === "Boards" && boardNames.length === 1 ? (rows[0].board ?? g.title) : g.title;
        const setAll = () => {
          const next = new Set(ticked);
          for (const r of rows) state === "all" ? next.delete(r.id) : next.add(r.id);
          props.setTicked(next);
        };
        let body;
        if (g.title === "Boards") {
          body = boardNames.map((b) => {
            const own = rows.filter((r) => r.boardId === b);
            return (
              <div key={b ?? ""}>
                {boardNames.length > 1 && (
                  <div style={{ fontWeight: 600, fontSize: 12.5, marginTop: 4 }}>
                    {own[0].board}
                  </div>
                )}
                {own.map(row)}
              </div>
            );
          });
        } else {
          const seen = new Set<string>();
          body = rows.map((r) => {
            const heading = CHANGE_KIND_HEADINGS[r.kind];
            const first = heading && rows.length > 1 && !seen.has(r.kind);
            seen.add(r.kind);
            const count = rows.filter((x) => x.kind === r.kind).length;
            return (
              <div key={r.id}>
                {first && (
                  <div style={{ fontSize: 12, color: "#64748b", marginTop: 6 }}>
                    {heading} ({count})
                  </div>
                )}
                {row(r)}
              </div>
            );
          });
        }
        return (
          <section key={g.title} data-change-group={g.title} style={{ marginTop: 12 }}>
            <div style={{ display: "flex", gap: 8, alignItems: "center" }}>
              <GroupTick state={state} onChange={setAll} label={g.title} />
              <strong style={{ color: g.color }}>{title}</strong>
              <span style={{ color: "#64748b" }}>({rows.length})</span>
            </div>
            {g.title === "Boards" && boardsLine(rows) && (
              <div style={{ fontSize: 12.5, color: "#475569", margin: "4px 0" }}>
                {boardsLine(rows)}
              </div>
            )}
            {body}
          </section>
        );
      })}
    </>
  );
}
