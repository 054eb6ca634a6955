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

const out = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "public", "icons");
for (const [name, shape] of Object.entries({ theatre, clapperboard, book, manuscript }))
  writeFileSync(path.join(out, `${name}.png`), png(shape));
