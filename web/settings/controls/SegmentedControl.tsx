"use client";
// A row of buttons of which one is chosen.
export function SegmentedControl<T extends string | number>(props: {
  value: T;
  options: readonly { value: T; label: string }[];
  onChange: (value: T) => void;
  label?: string;
}) {
  return (
    <div
      role="group"
      aria-label={props.label}
      style={{
        display: "inline-flex",
        gap: 2,
        padding: 2,
        borderRadius: 8,
        background: "rgba(44,62,80,0.07)",
      }}
    >
      {props.options.map((o) => {
        const on = o.value === props.value;
        return (
          <button
            key={String(o.value)}
            type="button"
            aria-pressed={on}
            onClick={() => props.onChange(o.value)}
            style={{
              border: 0,
              borderRadius: 6,
              padding: "5px 11px",
              fontSize: 12.5,
              cursor: "pointer",
              background: on ? "#1e293b" : "transparent",
              color: on ? "#fff" : "#2c3e50",
              fontWeight: on ? 600 : 400,
            }}
          >
            {o.label}
          </button>
        );
      })}
    </div>
  );
}
