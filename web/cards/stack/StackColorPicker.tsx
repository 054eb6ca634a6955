"use client";
// The colour dot of a stacked card and its popover of fills and accent strips.
import { useRef, useState } from "react";
import { ColorSwatches, colorDotBackground } from "@/cards/scene/ColorSwatches";
import { placePopover, POPOVER_INSET_DESKTOP } from "@/cards/scene/placePopover";
import { parseColorSpec, type ColorSpec } from "@/writer/format/cardColor";

const W = 252;
const H = 549;
const RAINBOW = "conic-gradient(red, yellow, lime, aqua, blue, magenta, red)";

export function StackColorPicker({
  value,
  onChange,
}: {
  value: ColorSpec | undefined;
  onChange: (spec: ColorSpec) => void;
}) {
  const dot = useRef<HTMLButtonElement>(null);
  const [pos, setPos] = useState<{ top: number; left: number } | null>(null);
  // Only a parsed (hex-checked) colour reaches the styles; anything else shows as no colour.
  const current = parseColorSpec(value) ? (value as string) : null;
  const pick = (spec: string | null) => {
    onChange(spec as ColorSpec);
    setPos(null);
  };
  return (
    <>
      <button
        ref={dot}
        type="button"
        className={current ? undefined : "qx-hover-show"}
        title="Set colour label"
        aria-label="Set colour label"
        onMouseDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          const r = dot.current!.getBoundingClientRect();
          setPos((open) => (open ? null : placePopover(r, W, H)));
        }}
        style={{
          width: 12,
          height: 12,
          padding: 0,
          borderRadius: 6,
          border: "1px solid rgba(0,0,0,0.2)",
          cursor: "pointer",
          background: colorDotBackground(current, RAINBOW),
        }}
      />
      {pos && (
        <div
          data-testid="stack-color-layer"
          onMouseDown={(e) => e.stopPropagation()}
          onClick={(e) => {
            e.stopPropagation();
            if (e.target === e.currentTarget) setPos(null);
          }}
          style={{ position: "fixed", inset: 0, zIndex: 70, background: "transparent" }}
        >
          <div
            role="dialog"
            aria-label="Colour label"
            style={{
              position: "fixed",
              top: pos.top,
              left: pos.left,
              width: W,
              maxHeight: `calc(100vh - ${POPOVER_INSET_DESKTOP + 8}px)`,
              overflowY: "auto",
              background: "#fff",
              color: "#1b1e28",
              borderRadius: 10,
              padding: 10,
              boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
              boxSizing: "border-box",
            }}
          >
            <ColorSwatches value={current} split onPick={pick} />
          </div>
        </div>
      )}
    </>
  );
}
