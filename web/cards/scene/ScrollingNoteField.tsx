"use client";
import { useRef, useState } from "react";
import { useOverflow } from "./useOverflow";
import { stopDown } from "./useOutsideClose";

export interface ScrollingNoteFieldProps {
  text: string;
  placeholder: string;
  onChange?: (text: string) => void;
  /** Set when the field only opens the beat writer. */
  onOpen?: () => void;
  title?: string;
  tour?: string;
  maxHeight?: number;
}

/** The card's note: shown as text that scrolls on hover when it overflows, edited on click. */
export function ScrollingNoteField({
  text,
  placeholder,
  onChange,
  onOpen,
  title,
  tour,
  maxHeight = 120,
}: ScrollingNoteFieldProps) {
  const [editing, setEditing] = useState(false);
  const [hover, setHover] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const inner = useRef<HTMLDivElement>(null);
  const overflow = useOverflow(box, inner, !editing, text);

  if (editing && onChange) {
    return (
      <textarea
        aria-label="Scene synopsis"
        autoFocus
        spellCheck
        defaultValue={text}
        onFocus={(e) =>
          e.currentTarget.setSelectionRange(
            e.currentTarget.value.length,
            e.currentTarget.value.length,
          )
        }
        onChange={(e) => onChange(e.currentTarget.value)}
        onBlur={() => setEditing(false)}
        onMouseDown={stopDown}
        onDragStart={(e) => e.preventDefault()}
        style={{
          width: "100%",
          minHeight: 60,
          maxHeight,
          resize: "none",
          font: "inherit",
          fontSize: 12,
          border: "none",
          background: "rgba(255,255,255,0.6)",
          borderRadius: 6,
          padding: 4,
        }}
      />
    );
  }
  const over = overflow > 4;
  const fade = over
    ? hover
      ? "linear-gradient(transparent, #000 12%, #000 88%, transparent)"
      : "linear-gradient(#000 80%, transparent)"
    : undefined;
  return (
    <div
      ref={box}
      role="button"
      tabIndex={0}
      title={title}
      data-tour={tour}
      aria-label={onOpen ? "Open the beat writer" : "Edit synopsis"}
      onMouseDown={stopDown}
      onClick={() => (onOpen ? onOpen() : onChange && setEditing(true))}
      onKeyDown={(e) => e.key === "Enter" && (onOpen ? onOpen() : onChange && setEditing(true))}
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => setHover(false)}
      className="qx-sc-synopsis"
      style={{
        maxHeight,
        WebkitMaskImage: fade,
        maskImage: fade,
        paddingBottom: over ? "1.2rem" : undefined,
      }}
    >
      <div
        ref={inner}
        className="qx-sc-synopsis-text"
        style={{
          opacity: text ? 1 : 0.4,
          transform: hover && over ? `translateY(-${overflow}px)` : "translateY(0)",
          transition:
            hover && over
              ? `transform ${Math.max(0.5, overflow / 25)}s linear`
              : "transform 0.6s ease-in-out",
        }}
      >
        {text || placeholder}
      </div>
    </div>
  );
}
