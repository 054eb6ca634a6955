"use client";
import {
  CARD_FILL_COLORS,
  CARD_PASTEL_COLORS,
  makeColorSpec,
  parseColorSpec,
} from "@/writer/format";

const RING = "#6366f1";

function Row({
  title,
  colors,
  mode,
  current,
  onPick,
}: {
  title: string;
  colors: readonly string[];
  mode: "fill" | "accent";
  current: ReturnType<typeof parseColorSpec>;
  onPick: (spec: string | null) => void;
}) {
  return (
    <div style={{ marginBottom: 8 }}>
      <div
        style={{
          fontSize: 10,
          fontWeight: 700,
          textTransform: "uppercase",
          opacity: 0.6,
          marginBottom: 4,
        }}
      >
        {title}
      </div>
      <div style={{ display: "grid", gridTemplateColumns: "repeat(6, 1fr)", gap: 4 }}>
        {colors.map((hex) => {
          const on = current?.mode === mode && current.hex.toLowerCase() === hex.toLowerCase();
          return (
            <button
              key={hex}
              type="button"
              aria-label={`${mode === "fill" ? "Fill" : "Accent"} ${hex}`}
              aria-pressed={on}
              onClick={() => onPick(makeColorSpec(hex, mode))}
              style={{
                height: 22,
                borderRadius: 5,
                border: on ? `2px solid ${RING}` : "1px solid rgba(0,0,0,0.12)",
                background:
                  mode === "fill" ? hex : `linear-gradient(90deg, ${hex} 0 30%, #fff 30%)`,
                cursor: "pointer",
              }}
            />
          );
        })}
      </div>
    </div>
  );
}

/**
 * The colour choices of a card: fills, accent strips and "Remove colour". `split` keeps the
 * pastels as their own sections; otherwise each section lists all thirty.
 */
export function ColorSwatches({
  value,
  onPick,
  split,
}: {
  value: string | null | undefined;
  onPick: (spec: string | null) => void;
  split: boolean;
}) {
  const current = parseColorSpec(value);
  const all = [...CARD_FILL_COLORS, ...CARD_PASTEL_COLORS];
  return (
    <div>
      {split ? (
        <>
          <Row
            title="Fill"
            colors={CARD_FILL_COLORS}
            mode="fill"
            current={current}
            onPick={onPick}
          />
          <Row
            title="Pastel"
            colors={CARD_PASTEL_COLORS}
            mode="fill"
            current={current}
            onPick={onPick}
          />
          <Row
            title="Accent strip"
            colors={CARD_FILL_COLORS}
            mode="accent"
            current={current}
            onPick={onPick}
          />
          <Row
            title="Pastel"
            colors={CARD_PASTEL_COLORS}
            mode="accent"
            current={current}
            onPick={onPick}
          />
        </>
      ) : (
        <>
          <Row title="Fill" colors={all} mode="fill" current={current} onPick={onPick} />
          <Row title="Accent strip" colors={all} mode="accent" current={current} onPick={onPick} />
        </>
      )}
      <button
        type="button"
        onClick={() => onPick(null)}
        style={{ fontSize: 12, padding: "4px 8px", cursor: "pointer" }}
      >
        Remove colour
      </button>
    </div>
  );
}

/** The small square that shows a card's colour: the fill, half accent, or `empty`. */
export function colorDotBackground(value: string | null | undefined, empty: string): string {
  const spec = parseColorSpec(value);
  if (!spec) return empty;
  return spec.mode === "fill" ? spec.hex : `linear-gradient(90deg, ${spec.hex} 50%, #ffffff 50%)`;
}
