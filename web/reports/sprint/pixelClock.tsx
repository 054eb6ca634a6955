// The sprint timer's pixel clocks, mm:ss drawn from a 5 × 7 bitmap font: the small one in the
// bar and the large one over the waveform panel's chart.
import type { SprintState } from "./sprintMachine";
import type { SprintQuote } from "./sprintQuotes";
import { clockText } from "./sprintMachine";

export const PIXEL_DIGITS: Record<string, string[]> = {
  "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
  "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
  "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
  "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
  "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
  "5": ["11111", "10000", "10000", "11110", "00001", "00001", "11110"],
  "6": ["01110", "10000", "10000", "11110", "10001", "10001", "01110"],
  "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
  "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
  "9": ["01110", "10001", "10001", "01111", "00001", "00001", "01110"],
  ":": ["00", "00", "01", "00", "01", "00", "00"],
};

/** Lit and unlit cells by phase; out of a period the large clock is fainter than the small one. */
export function clockColours(
  s: Pick<SprintState, "phase" | "paused">,
  large = false,
): [string, string] {
  if (s.phase === "work")
    return [
      s.paused ? "rgba(160,175,200,0.60)" : "rgba(210,225,248,0.92)",
      "rgba(255,255,255,0.07)",
    ];
  if (s.phase === "break") return ["rgba(14,165,233,0.90)", "rgba(14,165,233,0.08)"];
  return large
    ? ["rgba(100,112,130,0.22)", "rgba(255,255,255,0.022)"]
    : ["rgba(100,112,130,0.40)", "rgba(255,255,255,0.03)"];
}

export function PixelClock(p: {
  seconds: number;
  cell: number;
  pitch: number;
  gap: number;
  colours: [string, string];
}) {
  const glyphs = [...clockText(p.seconds)].map((g) => PIXEL_DIGITS[g]);
  const inset = p.pitch - p.cell;
  let x = 0;
  const rects: React.ReactNode[] = [];
  glyphs.forEach((rows, gi) => {
    const cols = rows[0].length;
    rows.forEach((row, r) =>
      [...row].forEach((bit, c) =>
        rects.push(
          <rect
            key={`${gi}-${r}-${c}`}
            x={x + c * p.pitch}
            y={r * p.pitch}
            width={p.cell}
            height={p.cell}
            fill={bit === "1" ? p.colours[0] : p.colours[1]}
          />,
        ),
      ),
    );
    x += cols * p.pitch - inset + (gi < glyphs.length - 1 ? p.gap : 0);
  });
  const height = 7 * p.pitch - inset;
  return (
    <svg
      width={x}
      height={height}
      viewBox={`0 0 ${x} ${height}`}
      aria-label={clockText(p.seconds)}
      role="img"
    >
      {rects}
    </svg>
  );
}

export const SprintMiniClock = ({
  ctx,
}: {
  ctx: Pick<SprintState, "phase" | "paused" | "secondsLeft">;
}) => (
  <PixelClock seconds={ctx.secondsLeft} cell={4} pitch={6} gap={5} colours={clockColours(ctx)} />
);

const LARGE = { cell: 11, pitch: 15, gap: 10 };

/** Width of a clock face: each glyph columns × pitch − inset wide, glyphs `gap` apart. */
export function clockWidth(seconds: number, cell: number, pitch: number, gap: number): number {
  const glyphs = [...clockText(seconds)].map((g) => PIXEL_DIGITS[g][0].length);
  return (
    glyphs.reduce((w, cols) => w + cols * pitch - (pitch - cell), 0) + gap * (glyphs.length - 1)
  );
}

/** Where the large clock sits: a box at the chart's right edge, the face 10 px in, centred. */
export function sprintClockBox(seconds: number, arcH: number) {
  const width = clockWidth(seconds, LARGE.cell, LARGE.pitch, LARGE.gap);
  const height = 7 * LARGE.pitch - (LARGE.pitch - LARGE.cell);
  return { boxWidth: width + 20, boxHeight: arcH, top: Math.floor((arcH - height) / 2) };
}

export function SprintClock({
  ctx,
  arcH,
}: {
  ctx: Pick<SprintState, "phase" | "paused" | "secondsLeft"> & { currentQuote?: SprintQuote };
  arcH: number;
}) {
  const box = sprintClockBox(ctx.secondsLeft, arcH);
  const quote = ctx.phase === "break" ? ctx.currentQuote : undefined;
  return (
    <div
      data-sprint-clock=""
      style={{
        position: "absolute",
        top: 0,
        right: 0,
        width: box.boxWidth,
        height: box.boxHeight,
        pointerEvents: "none",
      }}
    >
      <div style={{ position: "absolute", left: 10, top: box.top }}>
        <PixelClock seconds={ctx.secondsLeft} {...LARGE} colours={clockColours(ctx, true)} />
      </div>
      {quote && (
        <div
          data-sprint-quote=""
          style={{
            position: "absolute",
            right: 10,
            bottom: 2,
            maxWidth: "70vw",
            fontSize: 11,
            fontStyle: "italic",
            whiteSpace: "nowrap",
            overflow: "hidden",
            textOverflow: "ellipsis",
            opacity: 0.75,
          }}
        >
          {`"${quote.text}" — ${quote.author}`}
        </div>
      )}
    </div>
  );
}
