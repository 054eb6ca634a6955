"use client";
import { useRef, useState } from "react";
import type { Card } from "@/cards/model";
import { sdtDots, withSdtStep, type CardKind } from "./sceneCardLogic";
import { stopDown, useOutsideClose } from "./useOutsideClose";

const SCALES = [
  { key: "S", name: "Speed", color: "#0ea5e9", field: "speed" },
  { key: "D", name: "Demand", color: "#f59e0b", field: "demand" },
  { key: "T", name: "Tension", color: "#ef4444", field: "tension" },
] as const;

const DIVIDER = "rgba(100,116,139,0.3)";

// Every card shows nine of these: their shape is one rule of the base styles (`qx-sdt-dots`),
// and each dot carries only its colour.
function Dots({ step, color }: { step: number; color: string }) {
  return (
    <span className="qx-sdt-dots">
      {[1, 2, 3].map((n) => (
        <span key={n} style={{ backgroundColor: n <= step ? color : DIVIDER }} />
      ))}
    </span>
  );
}

/** Kind and category lines and the Speed/Demand/Tension dots; built-in kinds edit them. */
export function SdtFooter({
  card,
  kind,
  onSlotChange,
  onOpen,
}: {
  card: Card;
  kind: CardKind;
  onSlotChange?: (card: Card) => void;
  onOpen?: () => void;
}) {
  const [editing, setEditing] = useState(false);
  const dotsRef = useRef<HTMLButtonElement>(null);
  const editorRef = useRef<HTMLDivElement>(null);
  useOutsideClose(editing, [dotsRef, editorRef], () => setEditing(false));
  const steps = sdtDots(card);
  const builtin = kind !== "catalogue";
  const columns = SCALES.filter((s) => builtin || steps[s.field] > 0);
  const kindLine =
    kind === "blank" ? (
      "Blank Scene Card"
    ) : builtin ? (
      <span style={{ color: card.lensColor ?? undefined, textTransform: "uppercase" }}>
        {card.name}
      </span>
    ) : (
      <button
        type="button"
        onMouseDown={stopDown}
        onClick={onOpen}
        style={{
          border: "none",
          background: "none",
          padding: 0,
          cursor: "pointer",
          color: "inherit",
          fontSize: 11,
          textAlign: "left",
        }}
      >
        🎓 {card.name}
      </button>
    );
  const category = kind === "blank" ? "manual" : builtin ? "" : card.categoryName;
  const rect = dotsRef.current?.getBoundingClientRect();
  return (
    <div className="qx-sdt-footer">
      <div className="qx-sdt-kind">
        <div data-card-kind="">{kindLine}</div>
        {category && <div className="qx-sdt-category">{category}</div>}
      </div>
      {columns.length > 0 && (
        <button
          ref={dotsRef}
          type="button"
          title={builtin ? "Speed / Demand / Tension — click to edit" : undefined}
          onMouseDown={stopDown}
          onClick={() => builtin && setEditing((v) => !v)}
          className="qx-sdt-button"
          style={builtin ? undefined : { cursor: "default" }}
        >
          {columns.map((s) => (
            <Dots key={s.key} step={steps[s.field]} color={s.color} />
          ))}
        </button>
      )}
      {editing && (
        <div
          ref={editorRef}
          role="dialog"
          aria-label="Speed, Demand and Tension"
          onMouseDown={stopDown}
          style={{
            position: "fixed",
            top: (rect?.top ?? 200) - 195,
            left: (rect?.left ?? 60) - 60,
            zIndex: 70,
            background: "#fff",
            color: "#1b1e28",
            border: "1px solid #ddd",
            borderRadius: 10,
            padding: 10,
            boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
            display: "flex",
            gap: 10,
          }}
        >
          <div style={{ display: "flex", flexDirection: "column", gap: 4, fontSize: 11 }}>
            {SCALES.map((s) => (
              <span key={s.key} style={{ color: s.color }}>
                {s.name}
              </span>
            ))}
          </div>
          {SCALES.map((s) => (
            <div
              key={s.key}
              style={{ display: "flex", flexDirection: "column", gap: 4, alignItems: "center" }}
            >
              <b style={{ fontSize: 11 }}>{s.key}</b>
              {([3, 2, 1] as const).map((n) => (
                <button
                  key={n}
                  type="button"
                  title={`${s.key} = ${n}`}
                  onClick={() => onSlotChange?.(withSdtStep(card, s.key, n))}
                  style={{
                    width: 20,
                    height: 20,
                    borderRadius: 10,
                    border: `1.5px solid ${s.color}`,
                    background: n <= steps[s.field] ? s.color : "transparent",
                    cursor: "pointer",
                  }}
                />
              ))}
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
