// "New Connection": the link type chosen for the selected cells.
import type { CmmLinkEntry } from "@/story/model/records";
import { LINK_TYPES } from "./matrixModel";
import { BTN } from "./matrixProps";

export function NewConnectionDialog(p: {
  cells: CmmLinkEntry[];
  onPick: (linkType: string) => void;
  onCancel: () => void;
}) {
  const chars = [...new Set(p.cells.map((c) => c.char))];
  const n = p.cells.length;
  return (
    <div
      onMouseDown={(e) => e.target === e.currentTarget && p.onCancel()}
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 10,
        background: "rgba(0,0,0,0.5)",
        backdropFilter: "blur(3px)",
        display: "grid",
        placeItems: "center",
      }}
    >
      <div
        role="dialog"
        aria-label="New Connection"
        style={{ background: "#1e293b", borderRadius: 12, padding: 20, width: 440 }}
      >
        <h3 style={{ margin: "0 0 4px" }}>New Connection</h3>
        <div style={{ opacity: 0.75, fontSize: 12 }}>
          {chars.join(" × ")} · {n} motivation{n === 1 ? "" : "s"}
        </div>
        <p>What is the dramatic tension between these motivations?</p>
        <div style={{ display: "grid", gap: 8 }}>
          {LINK_TYPES.map((t) => (
            <button
              key={t.linkType}
              type="button"
              onClick={() => p.onPick(t.linkType)}
              style={{
                ...BTN,
                textAlign: "left",
                background: t.tint,
                borderColor: t.color,
                padding: "8px 10px",
              }}
            >
              <strong style={{ color: t.color }}>{t.label}</strong>
              <div style={{ fontSize: 11, opacity: 0.8 }}>{t.description}</div>
            </button>
          ))}
        </div>
        <button type="button" style={{ ...BTN, marginTop: 12 }} onClick={p.onCancel}>
          Cancel
        </button>
      </div>
    </div>
  );
}
