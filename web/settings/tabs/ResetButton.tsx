"use client";
import { buttonStyle } from "../controls/buttonStyle";

/** A tab's own reset, right-aligned under its rows. */
export function ResetButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <div style={{ display: "flex", justifyContent: "flex-end", marginTop: 16 }}>
      <button type="button" style={buttonStyle} onClick={onClick}>
        {label}
      </button>
    </div>
  );
}
