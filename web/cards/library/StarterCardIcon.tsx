"use client";
// Line icons of the built-in card kinds, 14 px, drawn in the current colour.
import type { ReactNode } from "react";

const PATHS: Record<number, ReactNode> = {
  // Blank Scene Card: a dashed square with a plus.
  [-1]: (
    <>
      <rect x="3" y="3" width="18" height="18" rx="2" strokeDasharray="3 2" />
      <path d="M12 8v8M8 12h8" />
    </>
  ),
  // Chapter Header: a banner over lines.
  [-2]: (
    <>
      <path d="M4 4h16v5H4z" />
      <path d="M4 14h16M4 19h10" />
    </>
  ),
  // Time Skip: a clock with an arrow.
  [-3]: (
    <>
      <circle cx="11" cy="12" r="7" />
      <path d="M11 8v4l3 2M18 5l3 0M21 5l-2-2M21 5l-2 2" />
    </>
  ),
  // POV Shift: an eye with a turning arrow.
  [-4]: (
    <>
      <path d="M2 12s4-6 10-6 10 6 10 6-4 6-10 6S2 12 2 12z" />
      <circle cx="12" cy="12" r="2.5" />
    </>
  ),
  // Flashback: an arrow curling back.
  [-5]: <path d="M9 7H4v5M4 12a8 8 0 1 0 2.3-5.7" />,
  // Monologue: one speech bubble.
  [-6]: <path d="M4 5h16v11H9l-5 4z" />,
  // Dialogue: two speech bubbles.
  [-7]: (
    <>
      <path d="M3 4h11v8H7l-4 3z" />
      <path d="M10 14h6l4 3v-9h-3" />
    </>
  ),
  // Time Craft: an hourglass.
  [-8]: <path d="M6 3h12M6 21h12M7 3c0 5 10 5 10 9s-10 4-10 9M17 3c0 5-10 5-10 9s10 4 10 9" />,
  // Note/List: a list with ticks.
  [-9]: <path d="M4 6l1.5 1.5L8 5M4 12l1.5 1.5L8 11M4 18l1.5 1.5L8 17M11 6h9M11 12h9M11 18h9" />,
  // Photo Card: a framed landscape.
  [-10]: (
    <>
      <rect x="3" y="4" width="18" height="16" rx="2" />
      <path d="M3 17l5-5 4 4 3-3 6 6" />
      <circle cx="16" cy="9" r="1.5" />
    </>
  ),
};

export function StarterCardIcon({
  id,
  size = 14,
  color,
}: {
  id: number;
  size?: number;
  color?: string;
}) {
  const body = PATHS[id];
  if (!body) return null;
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke={color ?? "currentColor"}
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      data-starter-icon={id}
    >
      {body}
    </svg>
  );
}

/** The story-atlas mark: a globe crossed by a meridian and a bookmark. */
export function StoryAtlasIcon({ size = 14 }: { size?: number }) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      aria-hidden="true"
    >
      <circle cx="12" cy="12" r="9" />
      <path d="M3 12h18M12 3c3 3 3 15 0 18M12 3c-3 3-3 15 0 18" />
    </svg>
  );
}
