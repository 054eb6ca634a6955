// Pieces both board images share: label wrapping, the channel heights and the curve path.
import { demandStep, speedStep, tensionStep, type Card } from "@/cards/model";

/** Greedy word wrap by an estimated glyph width; overlong words and leftover text end in "…". */
export function wrapSvgLabel(
  text: string,
  width: number,
  size: number,
  maxLines: number,
): string[] {
  const per = Math.floor(width / (0.55 * size));
  const len = (s: string) => [...s].length;
  const cut = (s: string) => `${[...s].slice(0, Math.max(per - 1, 0)).join("")}…`;
  const lines: string[] = [];
  let cur = "";
  for (const word of text.split(" ").filter(Boolean)) {
    const w = len(word) > per ? cut(word) : word;
    if (cur && len(`${cur} ${w}`) <= per) cur = `${cur} ${w}`;
    else {
      if (cur) lines.push(cur);
      cur = w;
    }
  }
  if (cur) lines.push(cur);
  if (lines.length <= maxLines) return lines;
  const kept = lines.slice(0, maxLines);
  if (maxLines > 0) kept[maxLines - 1] = cut(kept[maxLines - 1]);
  return kept;
}

const stepY = (step: number) => (step === 3 ? 16 : step === 1 ? 96 : 56);

/** Heights of the three channels in their band: high 16, middle or unset 56, low 96. */
export function channelYs(card: Card | null) {
  const s = speedStep(card?.pacingDelta);
  const d = demandStep(card?.cognitiveLoad);
  const t = tensionStep(card?.powerSuspense);
  return { speed: stepY(s), demand: stepY(d), tension: stepY(t), set: { s: !!s, d: !!d, t: !!t } };
}

/** A smooth path through the points with horizontal tangents; empty below two points. */
export function curvePath(points: readonly [number, number][]): string {
  if (points.length < 2) return "";
  let d = `M${points[0][0]},${points[0][1]}`;
  for (let i = 1; i < points.length; i++) {
    const [px, py] = points[i - 1];
    const [x, y] = points[i];
    const k = 0.45 * (x - px);
    d += ` C${px + k},${py} ${x - k},${y} ${x},${y}`;
  }
  return d;
}

export const CHANNEL_COLORS = { speed: "#0ea5e9", demand: "#f59e0b", tension: "#ef4444" } as const;

type Channel = "speed" | "demand" | "tension";
const FLAG: Record<Channel, "s" | "d" | "t"> = { speed: "s", demand: "d", tension: "t" };

/** The three curves (strokes as [colour, width]) and the dots where a value is set. */
export function channelMarks(
  ys: ReturnType<typeof channelYs>[],
  cx: (i: number) => number,
  strokes: Record<Channel, [string, number]>,
  radii: Record<Channel, number>,
): string[] {
  const out: string[] = [];
  const channels: Channel[] = ["speed", "demand", "tension"];
  for (const key of channels) {
    const d = curvePath(ys.map((y, i) => [cx(i), y[key]]));
    const [stroke, width] = strokes[key];
    if (d)
      out.push(
        `<path d="${d}" fill="none" stroke="${stroke}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`,
      );
  }
  for (const key of channels)
    ys.forEach((y, i) => {
      if (y.set[FLAG[key]])
        out.push(
          `<circle cx="${cx(i)}" cy="${y[key]}" r="${radii[key]}" fill="${CHANNEL_COLORS[key]}" stroke="#ffffff" stroke-width="1.5"/>`,
        );
    });
  return out;
}
