/** Covers the page while boards are loading. */
export function LoadingOverlay() {
  return (
    <div
      role="status"
      aria-label="Loading"
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 10000,
        background: "rgba(248,249,252,0.82)",
        backdropFilter: "blur(14px)",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 18,
      }}
    >
      <img
        src="/talewright-logo.png"
        alt="Talewright"
        width={160}
        style={{ animation: "qx-pulse 1.6s ease-in-out infinite" }}
      />
      <div style={{ display: "flex", gap: 8 }}>
        {[0, 1, 2].map((i) => (
          <span
            key={i}
            style={{
              width: 7,
              height: 7,
              borderRadius: 4,
              background: "#64748b",
              animation: `qx-bounce 1.1s ${i * 0.18}s ease-in-out infinite`,
            }}
          />
        ))}
      </div>
    </div>
  );
}
