"use client";
// The card beside a hovered Heatmap or Timeframes cell: scene, role, temperature and note.

export interface ArcHover {
  rect: { left: number; top: number; bottom: number };
  slot: number;
  role: string;
  roleColor: string;
  temp: string | null;
  title: string | null;
  thread: string;
  note: string;
}

export function ArcHoverCard({ h }: { h: ArcHover }) {
  const vw = typeof window !== "undefined" ? window.innerWidth : 1200;
  const vh = typeof window !== "undefined" ? window.innerHeight : 800;
  const left = Math.max(8, Math.min(h.rect.left, vw - 296));
  const below = h.rect.bottom < vh - 170;
  return (
    <div
      data-arc-hover=""
      style={{
        position: "fixed",
        left,
        ...(below ? { top: h.rect.bottom + 8 } : { bottom: vh - h.rect.top + 8 }),
        width: 288,
        zIndex: 10,
        pointerEvents: "none",
        background: "#1f2128",
        color: "#eef0f8",
        border: "1px solid rgba(238,240,248,0.15)",
        borderRadius: 10,
        padding: 10,
        fontSize: 12,
        boxShadow: "0 10px 30px rgba(0,0,0,.4)",
      }}
    >
      <div style={{ display: "flex", gap: 8, alignItems: "center", fontSize: 11 }}>
        <b style={{ letterSpacing: ".06em" }}>SCENE {h.slot + 1}</b>
        <span style={{ color: h.roleColor }}>{h.role}</span>
        <span style={{ marginLeft: "auto", display: "inline-flex", gap: 4, alignItems: "center" }}>
          <span
            style={{
              width: 10,
              height: 10,
              borderRadius: 3,
              background: h.temp ?? "transparent",
              border: "1px solid rgba(238,240,248,0.35)",
            }}
          />
          {h.temp ? "temp" : "no temp"}
        </span>
      </div>
      <div style={{ fontWeight: 600, marginTop: 4 }}>{h.title || "Untitled scene"}</div>
      <div style={{ opacity: 0.7 }}>{h.thread}</div>
      <div
        style={{
          marginTop: 6,
          display: "-webkit-box",
          WebkitLineClamp: 5,
          WebkitBoxOrient: "vertical",
          overflow: "hidden",
          opacity: h.note ? 1 : 0.6,
        }}
      >
        {h.note || "No note on this beat yet"}
      </div>
    </div>
  );
}
