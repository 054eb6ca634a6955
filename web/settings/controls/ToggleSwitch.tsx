"use client";
// A 40 by 22 switch; `onColor` lets dark chrome show it on a light fill.
export function ToggleSwitch(props: {
  on: boolean;
  onChange: (on: boolean) => void;
  label?: string;
  onColor?: string;
}) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={props.on}
      aria-label={props.label}
      onClick={() => props.onChange(!props.on)}
      style={{
        width: 40,
        height: 22,
        borderRadius: 11,
        border: 0,
        padding: 0,
        cursor: "pointer",
        position: "relative",
        flex: "none",
        background: props.on ? (props.onColor ?? "#1e293b") : "rgba(44,62,80,0.2)",
        transition: "background .15s",
      }}
    >
      <span
        style={{
          position: "absolute",
          top: 3,
          left: props.on ? 21 : 3,
          width: 16,
          height: 16,
          borderRadius: 8,
          background: "#fff",
          transition: "left .15s",
        }}
      />
    </button>
  );
}
