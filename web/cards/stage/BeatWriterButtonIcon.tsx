// The icon of the open-beat-writer buttons: the writing style's image, or the research mark.
import { isScriptLike, type WritingStyle } from "@/writer/format";

export interface BeatWriterButtonIconProps {
  style?: WritingStyle | string | null;
  research?: boolean;
  size?: number;
  alt?: string;
}

export const styleIconPath = (style: WritingStyle | string | null | undefined) =>
  style === "play"
    ? "/icons/theatre.png"
    : isScriptLike(style as WritingStyle)
      ? "/icons/clapperboard.png"
      : "/icons/book.png";

export function BeatWriterButtonIcon({
  style,
  research,
  size = 22,
  alt = "Open beat writer",
}: BeatWriterButtonIconProps) {
  if (research)
    return (
      <span
        title="Research beat — not in the manuscript"
        role="img"
        aria-label={alt}
        style={{
          display: "inline-flex",
          alignItems: "center",
          justifyContent: "center",
          width: size * 1.18,
          height: size * 1.18,
          borderRadius: "50%",
          background: "rgb(182, 16, 16)",
          color: "#fff",
          fontSize: size * 0.7,
        }}
      >
        ⌕
      </span>
    );
  return <img src={styleIconPath(style)} alt={alt} width={size} height={size} draggable={false} />;
}
