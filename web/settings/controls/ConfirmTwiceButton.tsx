"use client";
import { useEffect, useState } from "react";
import { buttonStyle } from "./buttonStyle";

const DISARM_MS = 4000;

/** Fires on the second click; the first only arms it, and it disarms itself after 4 seconds. */
export function ConfirmTwiceButton(props: {
  label: string;
  armedLabel: string;
  onFire: () => void;
}) {
  const [armed, setArmed] = useState(false);
  useEffect(() => {
    if (!armed) return;
    const t = setTimeout(() => setArmed(false), DISARM_MS);
    return () => clearTimeout(t);
  }, [armed]);
  return (
    <button
      type="button"
      onClick={() => {
        if (!armed) return setArmed(true);
        setArmed(false);
        props.onFire();
      }}
      style={
        armed
          ? { ...buttonStyle, background: "#dc2626", color: "#fff", borderColor: "#dc2626" }
          : buttonStyle
      }
    >
      {armed ? props.armedLabel : props.label}
    </button>
  );
}
