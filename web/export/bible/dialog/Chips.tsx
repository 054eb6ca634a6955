// A labelled row of toggle chips: the character or location filter of the Story Bible.
import type { Tone } from "@/export/compile/dialog/dialogStyles";

export function Chips(props: {
  tone: Tone;
  title: string;
  names: string[];
  chosen: string[];
  colorOf(name: string): string;
  emptyHint: string;
  onChange(next: string[]): void;
}) {
  const { tone: t, chosen } = props;
  const toggle = (n: string) =>
    props.onChange(chosen.includes(n) ? chosen.filter((x) => x !== n) : [...chosen, n]);
  return (
    <div role="group" aria-label={props.title} style={{ marginTop: 14 }}>
      <div
        style={{ display: "flex", gap: 8, alignItems: "baseline", fontSize: 12, fontWeight: 700 }}
      >
        <span>{props.title}</span>
        {chosen.length > 0 && (
          <>
            <span style={{ color: t.muted, fontWeight: 400 }}>({chosen.length} selected)</span>
            <button
              type="button"
              onClick={() => props.onChange([])}
              style={{
                border: 0,
                background: "none",
                color: t.accent,
                cursor: "pointer",
                font: "inherit",
              }}
            >
              Clear
            </button>
          </>
        )}
      </div>
      <div style={{ display: "flex", flexWrap: "wrap", gap: 6, marginTop: 6 }}>
        {props.names.map((n) => {
          const on = chosen.includes(n);
          return (
            <button
              key={n}
              type="button"
              aria-pressed={on}
              onClick={() => toggle(n)}
              style={{
                padding: "3px 10px",
                borderRadius: 999,
                border: `1px solid ${on ? props.colorOf(n) : t.line}`,
                background: on ? props.colorOf(n) : t.field,
                color: on ? "#ffffff" : t.fg,
                cursor: "pointer",
                fontSize: 12,
              }}
            >
              {n}
            </button>
          );
        })}
      </div>
      {chosen.length === 0 && (
        <div style={{ fontSize: 11, color: t.muted, marginTop: 6 }}>{props.emptyHint}</div>
      )}
    </div>
  );
}
