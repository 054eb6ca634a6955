// The tension curve of a template as one smooth line: 0 (the height of tension) at the top.

/** The SVG path over a 200 × 30 box; empty for fewer than two values. */
export function sparklinePath(wave: readonly number[]): string {
  const n = wave.length;
  if (n < 2) return "";
  const pts = wave.map((v, i) => [5 + (i / (n - 1)) * 190, 5 + v * 20] as const);
  const step = 190 / (n - 1);
  const r = (x: number) => Math.round(x * 100) / 100;
  let d = `M${r(pts[0][0])},${r(pts[0][1])}`;
  for (let i = 1; i < n; i++) {
    const [px, py] = pts[i - 1];
    const [x, y] = pts[i];
    d += ` C${r(px + 0.45 * step)},${r(py)} ${r(x - 0.45 * step)},${r(y)} ${r(x)},${r(y)}`;
  }
  return d;
}

export function GuideWaveSparkline({ wave }: { wave: readonly number[] }) {
  const d = sparklinePath(wave);
  if (!d) return null;
  return (
    <svg
      width="100%"
      height={30}
      viewBox="0 0 200 30"
      preserveAspectRatio="none"
      aria-hidden="true"
      data-sparkline=""
    >
      <path d={d} stroke="#6366f1" strokeWidth={2} strokeLinecap="round" fill="none" />
    </svg>
  );
}
