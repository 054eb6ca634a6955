// Draws the example stories' pictures: simple SVG portraits and scenes turned into WebP with
// Debian's rsvg-convert (librsvg2-bin) and cwebp (webp). Run by hand after changing the list:
//   node scripts/draw-demo-photos.mjs
// The pictures are committed; the build and the tests only read them.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const OUT = join(dirname(fileURLToPath(import.meta.url)), "..", "public", "demo story images");

/** Per folder: its palette (sky, ground, accent) and its pictures. */
const STORIES = {
  Oz: {
    palette: ["#bfe3c9", "#3f7d3a", "#e7c640"],
    characters: [
      "dorothy",
      "toto",
      "scarecrow",
      "tin-woodman",
      "cowardly-lion",
      "wizard",
      "wicked-witch",
      "glinda",
      "witch-of-the-north",
      "aunt-em",
      "uncle-henry",
      "queen-mouse",
    ],
    locations: [
      "kansas-farm",
      "munchkin-country",
      "yellow-brick-road",
      "great-forest",
      "poppy-field",
      "emerald-city",
      "winkie-country",
      "china-country",
      "quadling-country",
      "glinda-palace",
    ],
  },
  hamlet: {
    palette: ["#c7cbd6", "#3b3f52", "#b08d3c"],
    characters: [
      "hamlet",
      "claudius",
      "gertrude",
      "polonius",
      "ophelia",
      "laertes",
      "horatio",
      "ghost",
      "fortinbras",
      "rosencrantz",
      "guildenstern",
      "osric",
      "gravedigger",
      "player-king",
      "marcellus",
      "bernardo",
    ],
    locations: ["battlements", "great-hall", "polonius-house", "queens-closet", "churchyard"],
  },
  "sherlock-holmes": {
    palette: ["#d9cfbf", "#4a4036", "#8c2f2f"],
    characters: [
      "sherlock-holmes",
      "john-watson",
      "irene-adler",
      "lestrade",
      "mrs-hudson",
      "jabez-wilson",
      "john-clay",
      "neville-st-clair",
      "helen-stoner",
      "grimesby-roylott",
    ],
    locations: [
      "baker-street",
      "briony-lodge",
      "saxe-coburg-square",
      "city-bank",
      "boscombe-pool",
      "bar-of-gold",
      "covent-garden",
      "stoke-moran",
    ],
  },
  dracula: {
    palette: ["#b9b2c9", "#2a2233", "#8f1d2c"],
    characters: [
      "count-dracula",
      "jonathan-harker",
      "mina-harker",
      "lucy-westenra",
      "van-helsing",
      "john-seward",
      "arthur-holmwood",
      "quincey-morris",
    ],
    locations: [
      "bistritz",
      "borgo-pass",
      "castle-dracula",
      "whitby",
      "whitby-churchyard",
      "sewards-asylum",
      "hillingham",
      "hampstead-churchyard",
      "carfax",
      "piccadilly",
      "galatz",
      "road-in-snow",
    ],
  },
  "the-glass-key": { palette: ["#9fc7c4", "#18313a", "#d8eef0"], top: ["the-glass-key"] },
};

const hash = (s) => [...s].reduce((h, c) => (h * 31 + c.charCodeAt(0)) >>> 0, 7);
const title = (slug) =>
  slug
    .split("-")
    .map((w) => w[0].toUpperCase() + w.slice(1))
    .join(" ");
const esc = (s) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;");

function portrait(slug, [sky, ground, accent]) {
  const h = hash(slug);
  const hue = h % 360;
  const head = 70 + (h % 16);
  const coat = `hsl(${hue},35%,${28 + (h % 18)}%)`;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="400" height="500" viewBox="0 0 400 500">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${sky}"/><stop offset="1" stop-color="${ground}"/></linearGradient></defs>
<rect width="400" height="500" fill="url(#g)"/>
<circle cx="${80 + (h % 240)}" cy="90" r="${30 + (h % 30)}" fill="${accent}" opacity="0.35"/>
<path d="M70 500 C80 360 140 320 200 320 C260 320 320 360 330 500 Z" fill="${coat}"/>
<rect x="180" y="270" width="40" height="60" rx="14" fill="hsl(${20 + (h % 15)},38%,${62 + (h % 14)}%)"/>
<ellipse cx="200" cy="215" rx="${head}" ry="${head + 14}" fill="hsl(${20 + (h % 15)},40%,${66 + (h % 14)}%)"/>
<path d="M${200 - head} 205 C${200 - head} ${120 + (h % 20)} ${200 + head} ${120 + (h % 20)} ${200 + head} 205 C${185 + (h % 30)} 160 ${215 - (h % 30)} 160 ${200 - head} 205 Z" fill="hsl(${(hue * 7) % 360},25%,${18 + (h % 40)}%)"/>
<rect x="0" y="440" width="400" height="60" fill="#000" opacity="0.45"/>
<text x="200" y="480" font-family="DejaVu Serif, serif" font-size="28" fill="#fff" text-anchor="middle">${esc(title(slug))}</text>
</svg>`;
}

function scene(slug, [sky, ground, accent]) {
  const h = hash(slug);
  const hills = Array.from({ length: 5 }, (_, i) => `${i * 160} ${250 - ((h >> i) % 60)}`).join(
    " L",
  );
  const towers = Array.from({ length: 1 + (h % 4) }, (_, i) => {
    const x = 120 + i * 110 + (h % 40);
    const w = 40 + ((h >> (i + 2)) % 40);
    const t = 120 + ((h >> i) % 80);
    return `<rect x="${x}" y="${t}" width="${w}" height="${300 - t}" fill="${ground}" opacity="0.9"/><path d="M${x - 6} ${t} L${x + w / 2} ${t - 40} L${x + w + 6} ${t} Z" fill="${ground}"/>`;
  }).join("");
  return `<svg xmlns="http://www.w3.org/2000/svg" width="640" height="400" viewBox="0 0 640 400">
<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${sky}"/><stop offset="1" stop-color="#ffffff"/></linearGradient></defs>
<rect width="640" height="400" fill="url(#s)"/>
<circle cx="${100 + (h % 440)}" cy="80" r="36" fill="${accent}" opacity="0.7"/>
${towers}
<path d="M0 400 L${hills} L640 230 L640 400 Z" fill="${ground}"/>
<rect x="0" y="340" width="640" height="60" fill="#000" opacity="0.45"/>
<text x="320" y="380" font-family="DejaVu Serif, serif" font-size="30" fill="#fff" text-anchor="middle">${esc(title(slug))}</text>
</svg>`;
}

const work = mkdtempSync(join(tmpdir(), "demo-photos-"));
let n = 0;
try {
  for (const [folder, s] of Object.entries(STORIES)) {
    const jobs = [
      ...(s.characters ?? []).map((slug) => ["characters", slug, portrait]),
      ...(s.locations ?? []).map((slug) => ["locations", slug, scene]),
      ...(s.top ?? []).map((slug) => ["", slug, scene]),
    ];
    for (const [kind, slug, draw] of jobs) {
      const dir = join(OUT, folder, kind);
      mkdirSync(dir, { recursive: true });
      const svg = join(work, `${folder}-${slug}.svg`);
      const png = join(work, `${folder}-${slug}.png`);
      writeFileSync(svg, draw(slug, s.palette));
      execFileSync("rsvg-convert", ["-o", png, svg]);
      execFileSync("cwebp", ["-quiet", "-q", "70", png, "-o", join(dir, `${slug}.webp`)]);
      n++;
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(`${n} pictures written to ${OUT}`);
