// The 14 px mark of a writing style: a stage curtain, a screenplay page, an open book, lines.

export function WritingStyleIcon({ style, size = 14 }: { style: string; size?: number }) {
  const common = {
    width: size,
    height: size,
    viewBox: "0 0 14 14",
    fill: "none",
    stroke: "currentColor",
    strokeWidth: 1.2,
    strokeLinecap: "round" as const,
    strokeLinejoin: "round" as const,
    "aria-hidden": true,
    "data-style-icon": style === "play" || style === "script" || style === "book" ? style : "plain",
  };
  if (style === "play")
    return (
      <svg {...common}>
        <path d="M1.5 2h11" />
        <path d="M2 2c0 4 1.5 7 4 8.5M12 2c0 4-1.5 7-4 8.5" />
        <path d="M2 2v10M12 2v10" />
        <path d="M1.5 12.5h11" />
      </svg>
    );
  if (style === "script")
    return (
      <svg {...common}>
        <rect x="2.5" y="1.5" width="9" height="11" rx="1" />
        <path d="M2.5 4h9" />
        <path d="M5 6.5h4M4.5 8.5h5M5.5 10.5h3" />
      </svg>
    );
  if (style === "book")
    return (
      <svg {...common}>
        <path d="M7 3.5C5.5 2.5 3.5 2.2 1.5 2.5v8c2-.3 4 0 5.5 1 1.5-1 3.5-1.3 5.5-1v-8c-2-.3-4 0-5.5 1z" />
        <path d="M7 3.5v8" />
      </svg>
    );
  return (
    <svg {...common}>
      <path d="M2 4h10M2 7h10M2 10h7" />
    </svg>
  );
}
