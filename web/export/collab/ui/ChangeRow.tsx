"use client";
// One listed change: tick, label, action badge, what taking it does and, for replacing kinds,
// both versions.
import { changeAction, type MergeChangeItem } from "../changeKinds";
import { describeChange, describeChangeValue } from "../previews";

type Obj = Record<string, unknown>;

const BADGE: Record<string, { text: string; color: string }> = {
  add: { text: "ADD", color: "#059669" },
  update: { text: "UPDATE", color: "#d97706" },
  replace: { text: "REPLACE", color: "#ea580c" },
};

export function ActionBadge({ action }: { action: string }) {
  const b = BADGE[action];
  return (
    <span
      data-badge={b.text}
      style={{
        fontSize: 10,
        fontWeight: 700,
        letterSpacing: 0.5,
        color: "#fff",
        background: b.color,
        borderRadius: 4,
        padding: "1px 5px",
      }}
    >
      {b.text}
    </span>
  );
}

function Preview(props: { title: string; text: string }) {
  const lines = props.text.split("\n").slice(0, 5);
  return (
    <div
      style={{
        flex: 1,
        minWidth: 0,
        border: "1px solid #e2e8f0",
        borderRadius: 6,
        padding: "4px 8px",
        fontSize: 12,
        background: "#f8fafc",
      }}
    >
      <div style={{ fontWeight: 600, color: "#64748b" }}>{props.title}</div>
      {props.text ? (
        <div style={{ whiteSpace: "pre-wrap", overflowWrap: "anywhere" }}>{lines.join("\n")}</div>
      ) : (
        <em style={{ color: "#94a3b8" }}>Nothing</em>
      )}
    </div>
  );
}

export function ChangeRow(props: {
  item: MergeChangeItem;
  /** Absent under "Take everything": no tick is shown. */
  checked?: boolean;
  onToggle?: () => void;
  mine: Obj | null;
  theirs: Obj | null;
}) {
  const { item } = props;
  const action = changeAction(item.kind);
  const line = describeChange(item);
  return (
    <label
      data-change-row={item.kind}
      style={{ display: "flex", gap: 8, padding: "6px 0", alignItems: "flex-start" }}
    >
      {props.onToggle && (
        <input type="checkbox" checked={!!props.checked} onChange={props.onToggle} />
      )}
      <span style={{ flex: 1, minWidth: 0 }}>
        <span style={{ display: "flex", gap: 6, alignItems: "center" }}>
          <span style={{ fontWeight: 600 }}>{item.label}</span>
          <ActionBadge action={action} />
        </span>
        {line && <span style={{ display: "block", color: "#64748b", fontSize: 12.5 }}>{line}</span>}
        {action === "replace" && props.mine && props.theirs && (
          <span style={{ display: "flex", gap: 8, marginTop: 4 }}>
            <Preview title="Yours" text={describeChangeValue(item, props.mine)} />
            <Preview title="Theirs, if ticked" text={describeChangeValue(item, props.theirs)} />
          </span>
        )}
      </span>
    </label>
  );
}
