// Draws the program's own monochrome icons (black shapes on transparency, used as masks or
// images) into public/icons/. Run: node scripts/draw-icons.mjs
import { deflateSync } from "node:zlib";
import { writeFileSync } from "node:fs";
import path from "node:path";

const SIZE = 64;
const SS = 4; // samples per axis, for smooth edges

function crc32(buf) {
  let c = ~0;
  for (const b of buf) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(td));
  return Buffer.concat([len, td, crc]);
}

/** PNG of a shape given as inside(x, y) over a 0…1 square. */
function png(inside) {
  const rows = [];
  for (let y = 0; y < SIZE; y++) {
    const row = Buffer.alloc(1 + SIZE * 4);
    for (let x = 0; x < SIZE; x++) {
      let hit = 0;
      for (let sy = 0; sy < SS; sy++)
        for (let sx = 0; sx < SS; sx++)
          if (inside((x + (sx + 0.5) / SS) / SIZE, (y + (sy + 0.5) / SS) / SIZE)) hit++;
      row[1 + x * 4 + 3] = Math.round((255 * hit) / (SS * SS));
    }
    rows.push(row);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(SIZE, 0);
  ihdr.writeUInt32BE(SIZE, 4);
  ihdr[8] = 8;
  ihdr[9] = 6;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", ihdr),
    chunk("IDAT", deflateSync(Buffer.concat(rows))),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const ellipse = (cx, cy, rx, ry) => (x, y) => ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1;
const rect = (x0, y0, x1, y1) => (x, y) => x >= x0 && x <= x1 && y >= y0 && y <= y1;
const or =
  (...fs) =>
  (x, y) =>
    fs.some((f) => f(x, y));
const minus =
  (a, ...bs) =>
  (x, y) =>
    a(x, y) && !bs.some((b) => b(x, y));

// Two masks, one smiling and one frowning, overlapping.
const face = (cx, cy, mood) =>
  minus(
    ellipse(cx, cy, 0.2, 0.25),
    ellipse(cx - 0.08, cy - 0.07, 0.045, 0.03),
    ellipse(cx + 0.08, cy - 0.07, 0.045, 0.03),
    (x, y) => {
      const dy = mood > 0 ? y - (cy + 0.07) : cy + 0.16 - y;
      return Math.abs(x - cx) < 0.1 && dy > 0 && dy < 0.035 + 0.5 * (x - cx) ** 2 * 4;
    },
  );
const theatre = or(
  face(0.36, 0.38, 1),
  minus(face(0.64, 0.6, -1), ellipse(0.36, 0.38, 0.22, 0.27)),
);

// A clapperboard: a slate with a striped, raised arm.
const stripes = (x, y) => Math.floor((x + y) * 10) % 2 === 0;
const clapperboard = or(
  rect(0.12, 0.42, 0.88, 0.86),
  minus(rect(0.12, 0.3, 0.88, 0.4), stripes),
  (x, y) => {
    const u = x - 0.12;
    const v = 0.26 - y - u * 0.32;
    return u >= 0 && u <= 0.76 && v >= 0 && v <= 0.09 && !stripes(x, y);
  },
);

// An open book: two pages meeting at the spine.
const page = (left) => (x, y) => {
  const u = left ? 0.5 - x : x - 0.5;
  const top = 0.26 + 0.08 * Math.sin((u / 0.4) * Math.PI);
  return u >= 0.015 && u <= 0.4 && y >= top && y <= top + 0.5;
};
const book = or(page(true), page(false), rect(0.08, 0.74, 0.92, 0.8));

// A manuscript page with a folded corner and lines of text.
const sheet = (x, y) => x >= 0.2 && x <= 0.8 && y >= 0.1 && y <= 0.9 && x - 0.62 < y - 0.1 + 0.0;
const lines = (x, y) =>
  x > 0.28 &&
  x < 0.72 &&
  y > 0.34 &&
  y < 0.82 &&
  (y - 0.34) % 0.1 < 0.045 &&
  !(y > 0.74 && x > 0.55);
const manuscript = minus(sheet, lines, (x, y) => x > 0.3 && x < 0.52 && y > 0.18 && y < 0.24);

// The toolbar's panel icons.
const ring = (cx, cy, r0, r1) => minus(ellipse(cx, cy, r1, r1), ellipse(cx, cy, r0, r0));
const seg = (x0, y0, x1, y1, w) => (x, y) => {
  const dx = x1 - x0;
  const dy = y1 - y0;
  const t = Math.max(0, Math.min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= w;
};
const grid = (n, gap) => (x, y) => {
  const cell = (0.76 - gap * (n - 1)) / n;
  const u = x - 0.12;
  const v = y - 0.12;
  if (u < 0 || v < 0 || u > 0.76 || v > 0.76) return false;
  return u % (cell + gap) <= cell && v % (cell + gap) <= cell;
};
// Motivation matrix: a grid of cells with one filled diagonal.
const cmm = or(
  minus(grid(3, 0.05), grid(3, 0.11)),
  (x, y) => grid(3, 0.05)(x, y) && Math.abs(x - y) < 0.2,
);
// Arcs: two rising curves.
const arcCurve = (lift) => (x, y) =>
  x > 0.1 && x < 0.9 && Math.abs(y - (0.82 - lift * Math.sin(((x - 0.1) / 0.8) * Math.PI))) < 0.045;
const arc = or(arcCurve(0.6), arcCurve(0.32), rect(0.08, 0.84, 0.92, 0.88));
// Story questions: a question mark.
const storyQuestions = or(
  minus(ring(0.5, 0.34, 0.12, 0.22), rect(0.28, 0.34, 0.5, 0.6)),
  rect(0.45, 0.5, 0.55, 0.68),
  ellipse(0.5, 0.82, 0.07, 0.07),
);
// Plants and payoffs: a sprout with two leaves.
const plants = or(
  rect(0.47, 0.4, 0.53, 0.88),
  ellipse(0.34, 0.38, 0.16, 0.08),
  ellipse(0.66, 0.3, 0.16, 0.08),
  rect(0.26, 0.86, 0.74, 0.9),
);
// Story knowledge: an eye.
const knowledge = minus(
  (x, y) =>
    Math.abs(y - 0.5) < 0.26 * Math.sin(Math.max(0, Math.min(1, (x - 0.08) / 0.84)) * Math.PI),
  ring(0.5, 0.5, 0.1, 0.17),
);
// Story timeline: a line with three marks.
const timeline = or(
  rect(0.08, 0.48, 0.92, 0.54),
  ellipse(0.22, 0.51, 0.07, 0.07),
  ellipse(0.5, 0.51, 0.07, 0.07),
  ellipse(0.78, 0.51, 0.07, 0.07),
  rect(0.47, 0.24, 0.53, 0.44),
);
// Templates: three stacked sheets.
const templates = or(
  minus(rect(0.16, 0.3, 0.72, 0.88), rect(0.21, 0.35, 0.67, 0.83)),
  minus(rect(0.28, 0.12, 0.86, 0.7), rect(0.33, 0.17, 0.81, 0.65), rect(0.16, 0.3, 0.72, 0.88)),
  rect(0.26, 0.48, 0.62, 0.52),
  rect(0.26, 0.62, 0.62, 0.66),
);
// Notes: a sticky note with a folded corner.
const notes = minus(
  rect(0.16, 0.16, 0.84, 0.84),
  (x, y) => x + y > 1.42,
  rect(0.28, 0.34, 0.72, 0.38),
  rect(0.28, 0.48, 0.62, 0.52),
);
// Word count: a tally.
const wordCount = or(
  rect(0.2, 0.2, 0.26, 0.8),
  rect(0.36, 0.2, 0.42, 0.8),
  rect(0.52, 0.2, 0.58, 0.8),
  rect(0.68, 0.2, 0.74, 0.8),
  seg(0.12, 0.72, 0.86, 0.28, 0.035),
);
// Sprint timer: a stopwatch.
const timer = or(
  ring(0.5, 0.56, 0.26, 0.33),
  rect(0.44, 0.1, 0.56, 0.18),
  seg(0.5, 0.56, 0.62, 0.4, 0.035),
);
// Probe: a magnifying glass.
const probe = or(ring(0.42, 0.42, 0.19, 0.27), seg(0.6, 0.6, 0.86, 0.86, 0.06));
// Filter: a funnel.
const filter = or(
  (x, y) => y > 0.16 && y < 0.5 && Math.abs(x - 0.5) < 0.38 - (y - 0.16) * 0.85,
  rect(0.44, 0.48, 0.56, 0.86),
);
// Dashboard: two windows side by side.
const dash = minus(
  or(rect(0.08, 0.22, 0.56, 0.78), rect(0.6, 0.22, 0.92, 0.78)),
  rect(0.13, 0.34, 0.51, 0.73),
  rect(0.65, 0.34, 0.87, 0.73),
);
// Glance: two rows of slim spine cards.
const index = or(
  ...[0.14, 0.54].flatMap((y) =>
    [0.12, 0.32, 0.52, 0.72].map((x) => rect(x, y, x + 0.14, y + 0.32)),
  ),
);

const out = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "public", "icons");
const ICONS = {
  theatre,
  clapperboard,
  book,
  manuscript,
  cmm,
  arc,
  "story-questions": storyQuestions,
  plants,
  knowledge,
  timeline,
  templates,
  notes,
  "word-count": wordCount,
  timer,
  probe,
  filter,
  dash,
  index,
};
for (const [name, shape] of Object.entries(ICONS))
  writeFileSync(path.join(out, `${name}.png`), png(shape));
