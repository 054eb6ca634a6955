// A row of buttons of which one is chosen.
import { button, type Tone } from "./dialogStyles";

export function Choice<T extends string>(props: {
  tone: Tone;
  label: string;
  value: T;
  options: readonly (readonly [T, string])[];
  onChange(v: T): void;
}) {
  return (
    <div
      role="radiogroup"
      aria-label={props.label}
      style={{ display: "flex", gap: 6, flexWrap: "wrap" }}
    >
      {props.options.map(([v, text]) => (
        <button
          key={v}
          type="button"
          role="radio"
          aria-checked={props.value === v}
          onClick={() => props.onChange(v)}
          style={{
            ...button(props.tone, props.value === v),
            ...(props.value === v ? {} : { color: props.tone.fg }),
          }}
        >
          {text}
        </button>
      ))}
    </div>
  );
}

export const OFF_ON = [
  ["off", "Off"],
  ["on", "On"],
] as const;
