"use client";
// The small sign that a note or stem is highlighted in the prose; with `onJump` it finds it.
import { STEM_BLUE } from "@/writer/format/vocabulary";

const alpha = (hex: string, a: string) => (/^#[0-9a-f]{6}$/i.test(hex) ? `${hex}${a}` : hex);

export function StemInkSwatch({
  ink = STEM_BLUE,
  onJump,
  width = 24,
}: {
  ink?: string;
  onJump?: () => void;
  width?: number;
}) {
  const bar: React.CSSProperties = {
    display: "inline-block",
    width,
    height: 9,
    borderRadius: 2,
    background: `linear-gradient(104deg, transparent 2%, ${alpha(ink, "70")} 12%, ${alpha(ink, "4d")} 48%, ${alpha(ink, "75")} 88%, transparent 98%)`,
  };
  if (!onJump) return <span title="Highlighted in the manuscript" style={bar} />;
  return (
    <button
      type="button"
      title="Highlighted in the manuscript — click to find it"
      aria-label="Find this in the manuscript"
      onMouseDown={(e) => e.stopPropagation()}
      onClick={(e) => {
        e.stopPropagation();
        onJump();
      }}
      style={{ ...bar, border: "none", padding: 0, cursor: "pointer" }}
    />
  );
}
