// The overviews' own line icons, drawn at the current text colour.
import type { SVGProps } from "react";

type IconProps = SVGProps<SVGSVGElement> & { size?: number };

const frame = ({ size = 16, ...rest }: IconProps) => ({
  width: size,
  height: size,
  viewBox: "0 0 24 24",
  fill: "none",
  stroke: "currentColor",
  strokeWidth: 2,
  strokeLinecap: "round" as const,
  strokeLinejoin: "round" as const,
  "aria-hidden": true,
  ...rest,
});

/** Three threads rising and falling across the scenes. */
export const ArcsIcon = (p: IconProps) => (
  <svg {...frame(p)}>
    <path d="M3 18c3-9 6-9 9 0s6 9 9 0" />
    <path d="M3 12c4-6 8-6 12 0" opacity="0.6" />
    <circle cx="3" cy="18" r="1.5" />
    <circle cx="21" cy="18" r="1.5" />
  </svg>
);

export const ClockIcon = (p: IconProps) => (
  <svg {...frame(p)}>
    <circle cx="12" cy="12" r="9" />
    <path d="M12 7v5l3 2" />
  </svg>
);

export const FilterIcon = (p: IconProps) => (
  <svg {...frame(p)}>
    <path d="M4 5h16l-6 7.5V19l-4 1.5v-8z" />
  </svg>
);

export const PulseIcon = (p: IconProps) => (
  <svg {...frame(p)}>
    <path d="M2 12h4l2.5-6 4 12 2.5-6H22" />
  </svg>
);
