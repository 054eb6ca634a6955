// The character bar: pills that choose the focal character, edit a group's members, or hide
// columns and set the pill order by dragging.
import { useRef, type ReactNode } from "react";
import { AddNameField } from "@/story/entries/panelFrame";
import { movePill } from "./matrixModel";
import { BTN, charColor } from "./matrixProps";

const pill = (color: string, on: boolean) => ({
  ...BTN,
  borderColor: color,
  background: on ? color : "transparent",
  color: on ? "#fff" : "inherit",
});

export function BarFrame(p: {
  allChars: string[];
  onAddChar?: (n: string) => void;
  children: ReactNode;
}) {
  return (
    <div
      style={{
        display: "flex",
        gap: 6,
        alignItems: "center",
        flexWrap: "wrap",
        padding: "6px 12px",
        borderBottom: "1px solid #1e293b",
      }}
    >
      <span style={{ opacity: 0.7 }}>Characters:</span>
      <AddNameField
        label="Add Character"
        placeholder="Character name…"
        existing={p.allChars}
        onAdd={p.onAddChar}
      />
      {p.children}
    </div>
  );
}

/** One pill per name; `on` marks the chosen ones. */
export function Pills(p: {
  names: string[];
  colors: Record<string, string>;
  on: (n: string) => boolean;
  onClick: (n: string) => void;
  title?: string;
  onReorder?: (names: string[]) => void;
}) {
  const dragged = useRef<string | null>(null);
  return (
    <>
      {p.names.map((n) => (
        <button
          key={n}
          type="button"
          data-pill={n}
          title={p.title}
          draggable={!!p.onReorder}
          onDragStart={() => (dragged.current = n)}
          onDragOver={(e) => p.onReorder && e.preventDefault()}
          onDrop={(e) => {
            const from = dragged.current;
            dragged.current = null;
            if (!from || !p.onReorder) return;
            const r = e.currentTarget.getBoundingClientRect();
            p.onReorder(movePill(p.names, from, n, e.clientX > r.left + r.width / 2));
          }}
          onClick={() => p.onClick(n)}
          style={pill(charColor(n, p.colors), p.on(n))}
        >
          {n}
        </button>
      ))}
    </>
  );
}
