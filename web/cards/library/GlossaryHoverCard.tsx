"use client";
import { useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { GLOSSARY_WIDTH, glossaryTop, type GlossaryPreview } from "./glossary";

/** The preview card beside a hovered technique or psychology term; not interactive. */
export function GlossaryHoverCard({ preview }: { preview: GlossaryPreview | null }) {
  const ref = useRef<HTMLDivElement>(null);
  const [top, setTop] = useState(preview?.top ?? 0);
  useLayoutEffect(() => {
    if (!preview) return;
    const h = ref.current?.offsetHeight ?? 0;
    setTop(glossaryTop(preview.top, h, window.innerHeight));
  }, [preview]);
  if (!preview || typeof document === "undefined") return null;
  return createPortal(
    <div
      ref={ref}
      data-glossary-card=""
      style={{
        position: "fixed",
        top,
        left: preview.left,
        width: GLOSSARY_WIDTH,
        zIndex: 10000,
        pointerEvents: "none",
        background: "#fff",
        color: "#1f2937",
        borderRadius: 12,
        padding: 14,
        boxShadow: "0 10px 30px rgba(15,23,42,0.2)",
        fontSize: 13,
        lineHeight: 1.45,
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 8, fontWeight: 700 }}>
        <i style={{ width: 8, height: 8, borderRadius: 4, background: preview.color }} />
        {preview.name}
      </div>
      {preview.sub && (
        <div
          style={{
            fontSize: 10,
            textTransform: "uppercase",
            letterSpacing: "0.06em",
            opacity: 0.6,
            marginTop: 2,
          }}
        >
          {preview.sub}
        </div>
      )}
      {preview.lead && <p style={{ margin: "6px 0 0", fontStyle: "italic" }}>{preview.lead}</p>}
      <p style={{ margin: "6px 0 0" }}>{preview.definition || "No description available."}</p>
      {preview.aliases.length > 0 && (
        <p style={{ margin: "6px 0 0", fontSize: 11, opacity: 0.7 }}>
          Also known as {preview.aliases.join(" · ")}
        </p>
      )}
    </div>,
    document.body,
  );
}
