"use client";
import { useLayoutEffect, useRef, useState, type CSSProperties } from "react";

export interface FittedHeadingProps {
  text: string;
  maxFontPx?: number;
  minFontPx?: number;
  maxLines?: number;
  lineHeight?: number;
  style?: CSSProperties;
}

/** A title that shrinks a pixel at a time until it fits its box and its line budget. */
export function FittedHeading({
  text,
  maxFontPx = 24,
  minFontPx = 15,
  maxLines = 3,
  lineHeight = 1.375,
  style,
}: FittedHeadingProps) {
  const ref = useRef<HTMLHeadingElement>(null);
  const [size, setSize] = useState(maxFontPx);

  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const fit = () => {
      let px = maxFontPx;
      el.style.fontSize = `${px}px`;
      while (
        px > minFontPx &&
        (el.scrollWidth > el.clientWidth + 0.5 ||
          el.scrollHeight > maxLines * px * lineHeight + 0.5)
      ) {
        px -= 1;
        el.style.fontSize = `${px}px`;
      }
      setSize(px);
    };
    fit();
    const parent = el.parentElement;
    if (!parent || typeof ResizeObserver === "undefined") return;
    const ro = new ResizeObserver(fit);
    ro.observe(parent);
    return () => ro.disconnect();
  }, [text, maxFontPx, minFontPx, maxLines, lineHeight]);

  return (
    <h3
      ref={ref}
      data-fitted-heading=""
      style={{
        margin: 0,
        fontWeight: 700,
        overflowWrap: "break-word",
        ...style,
        fontSize: size,
        lineHeight,
      }}
    >
      {text}
    </h3>
  );
}
