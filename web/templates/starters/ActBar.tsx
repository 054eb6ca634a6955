"use client";
import { actColor } from "./projectStarters";
import { actSegments } from "./starterSummary";

/** One coloured segment per act, each as wide as its share of the slots. */
export function ActBar(props: { slotCount: number; actMarkers: readonly number[] }) {
  const segments = actSegments(props.slotCount, props.actMarkers);
  if (segments.length === 0) return null;
  return (
    <div style={{ display: "flex", gap: 2, height: 7 }} data-act-bar>
      {segments.map((n, i) => (
        <span
          key={i}
          data-act-segment
          style={{ flex: `${n} ${n} 0`, minWidth: 4, borderRadius: 4, background: actColor(i) }}
        />
      ))}
    </div>
  );
}
