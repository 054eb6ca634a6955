// The board drawn as rows of cards over the three-channel pacing band, on an A4 or A3 page.
import { PRINT_ON_LOAD_SCRIPT } from "@/export/printScript";
import { xmlText as esc } from "@/export/compile/xmlText";
import { DEFAULT_LENS_COLOR } from "@/cards/model";
import { actPartLabels, exportDate, twoDigit } from "./shared";
import { CHANNEL_COLORS, channelMarks, channelYs, wrapSvgLabel } from "./svgParts";
import type { ExportSlot } from "./types";

export type PageGeometry = "A4" | "A3";

const GEOMETRY = {
  A4: { width: 1123, height: 794, perRow: 8 },
  A3: { width: 1587, height: 1123, perRow: 12 },
} as const;
const MARGIN = 32;
const SERIF = "Marcellus,Georgia,serif";

const speedDot = (pd: string | null) =>
  pd === "Acceleration" ? "#16a34a" : pd === "Static" ? "#d97706" : "#0ea5e9";

function textLines(lines: string[], x: number, y: number, step: number, attrs: string): string[] {
  return lines.map((l, i) => `<text x="${x}" y="${y + i * step}" ${attrs}>${esc(l)}</text>`);
}

function cardCell(s: ExportSlot, x: number, y0: number, w: number, h: number): string[] {
  const out: string[] = [];
  const card = s.slot;
  if (card) {
    out.push(
      `<rect x="${x + 1}" y="${y0}" width="${w - 2}" height="${h}" rx="3" fill="#ffffff" stroke="#e2e8f0"/>`,
      `<rect x="${x + 1}" y="${y0}" width="4" height="${h}" rx="2" fill="${esc(card.lensColor || DEFAULT_LENS_COLOR)}"/>`,
    );
    const tx = x + 10;
    const tw = w - 16;
    const nameAttrs = `font-size="10" font-weight="600" fill="#2c3e50" font-family="${SERIF}"`;
    const catAttrs = `font-size="7.5" fill="#7f8c8d"`;
    let y = y0 + 16;
    if (s.title) {
      const title = wrapSvgLabel(s.title, tw, 9, 3);
      out.push(
        ...textLines(
          title,
          tx,
          y0 + 14,
          11,
          `font-size="9" font-weight="bold" fill="#2c3e50" font-family="${SERIF}"`,
        ),
      );
      y = y0 + 14 + (title.length - 1) * 11 + 4 + 10;
      const names = wrapSvgLabel(card.name, tw, 10, 2);
      out.push(...textLines(names, tx, y, 12, nameAttrs));
      y += names.length * 12;
    } else {
      const names = wrapSvgLabel(card.name, tw, 10, 3);
      out.push(...textLines(names, tx, y, 12, nameAttrs));
      y += names.length * 12;
    }
    out.push(...textLines(wrapSvgLabel(card.categoryName, tw, 7.5, 2), tx, y, 10, catAttrs));
    if (card.pacingDelta)
      out.push(
        `<circle cx="${x + w - 8}" cy="${y0 + h - 8}" r="4" fill="${speedDot(card.pacingDelta)}" opacity="0.85"/>`,
      );
  } else if (s.title) {
    out.push(
      `<rect x="${x + 1}" y="${y0}" width="${w - 2}" height="${h}" rx="3" fill="#f8f9fb" stroke="rgba(44,62,80,0.25)" stroke-dasharray="4 3"/>`,
      ...textLines(
        wrapSvgLabel(s.title, w - 16, 9, 3),
        x + w / 2,
        y0 + 18,
        12,
        `text-anchor="middle" font-size="9" font-weight="bold" fill="#2c3e50" font-family="${SERIF}"`,
      ),
    );
  } else {
    out.push(
      `<rect x="${x + 1}" y="${y0}" width="${w - 2}" height="${h}" rx="3" fill="#f4f5f7" stroke="rgba(44,62,80,0.12)" stroke-dasharray="4 3"/>`,
    );
  }
  return out;
}

/** The curves and dots of one row, in a group moved down to the band's top. */
function rowCurves(row: ExportSlot[], cx: (i: number) => number, g: number): string[] {
  return [
    `<g transform="translate(0,${g})">`,
    ...channelMarks(
      row.map((s) => channelYs(s.slot)),
      cx,
      {
        speed: ["rgba(14,165,233,0.75)", 2],
        demand: ["rgba(245,158,11,0.65)", 1.5],
        tension: ["rgba(239,68,68,0.65)", 1.5],
      },
      { speed: 3, demand: 2.5, tension: 2.5 },
    ),
    "</g>",
  ];
}

/** The drawing as SVG text, page-sized or taller when the rows need it. */
export function buildArcSvg(
  slots: ExportSlot[],
  actMarkers: readonly number[],
  actLabels: readonly string[] | null,
  boardName: string,
  geometry: PageGeometry,
  now: Date,
): string {
  const { width: W, height: H, perRow: c } = GEOMETRY[geometry];
  const m = MARGIN;
  const b = W - 2 * m;
  const w = b / c;
  const h = 1.35 * w;
  const R = 28 + h + 72 + 16;
  const rows = Math.ceil(slots.length / c);
  const height = Math.max(H, 52 + rows * R + m);
  const labels = actPartLabels(actLabels, actMarkers.length + 1);
  const name = boardName || "Story";
  const out = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${height}" viewBox="0 0 ${W} ${height}" style="font-family:Inter,system-ui,sans-serif;background:#ffffff">`,
    `<rect x="0" y="0" width="${W}" height="${height}" fill="#ffffff"/>`,
    `<text x="${m}" y="${m + 16}" font-size="14" font-weight="bold" fill="#2c3e50" font-family="${SERIF}">${esc(name)}</text>`,
    `<text x="${m}" y="${m + 30}" font-size="9" fill="#7f8c8d">${slots.length} scenes</text>`,
    `<text x="${W - m}" y="${m + 16}" font-size="9" fill="#7f8c8d" text-anchor="end">${esc(exportDate(now))}</text>`,
  ];
  const legend: [number, string, string][] = [
    [160, CHANNEL_COLORS.speed, "Speed"],
    [110, CHANNEL_COLORS.demand, "Demand"],
    [60, CHANNEL_COLORS.tension, "Tension"],
  ];
  for (const [off, color, label] of legend)
    out.push(
      `<circle cx="${W - m - off}" cy="${m + 42}" r="3" fill="${color}"/>`,
      `<text x="${W - m - off + 5}" y="${m + 42 + 3.5}" font-size="7.5" fill="rgba(44,62,80,0.6)">${label}</text>`,
    );
  for (let r = 0; r < rows; r++) {
    const start = r * c;
    const row = slots.slice(start, start + c);
    const t = 52 + r * R + m;
    const y0 = t + 28;
    const g = y0 + h + 8;
    const cx = (i: number) => m + i * w + w / 2;
    row.forEach((s, i) =>
      out.push(
        `<text x="${cx(i)}" y="${t + 22}" font-size="7.5" fill="rgba(44,62,80,0.3)" font-family="monospace" text-anchor="middle">${twoDigit(s.index)}</text>`,
      ),
    );
    actMarkers.forEach((M, k) => {
      if (!(start < M && M <= start + row.length)) return;
      const x = m + (M - start) * w;
      out.push(
        `<line x1="${x}" y1="${y0}" x2="${x}" y2="${y0 + h + 72}" stroke="rgba(91,106,191,0.55)" stroke-width="1.5" stroke-dasharray="3 3"/>`,
        `<text x="${x}" y="${y0 - 4}" font-size="7" font-weight="bold" fill="rgba(91,106,191,0.7)" text-anchor="middle" font-family="${SERIF}">${esc(labels[k + 1] ?? `Part ${k + 2}`)}</text>`,
      );
    });
    row.forEach((s, i) => out.push(...cardCell(s, m + i * w, y0, w, h)));
    out.push(
      `<rect x="${m}" y="${g}" width="${b}" height="72" rx="4" fill="#f0f2f7"/>`,
      `<line x1="${m}" y1="${g + 56}" x2="${m + b}" y2="${g + 56}" stroke="rgba(44,62,80,0.10)" stroke-dasharray="3 3"/>`,
      `<text x="${m + 4}" y="${g + 24}" font-size="6.5" font-weight="600" fill="rgba(44,62,80,0.3)">HIGH</text>`,
      `<text x="${m + 4}" y="${g + 94}" font-size="6.5" font-weight="600" fill="rgba(44,62,80,0.3)">LOW</text>`,
      ...rowCurves(row, cx, g),
    );
  }
  out.push("</svg>");
  return out.join("\n");
}

/** A self-printing page holding the drawing on a landscape sheet; fontCss embeds its fonts. */
export function svgPrintPage(
  svg: string,
  boardName: string,
  geometry: PageGeometry,
  fontCss = "",
): string {
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>${esc(boardName || "Story")}</title>
<style>${fontCss}@page { size: ${geometry} landscape; margin: 0; } *, *::before, *::after { box-sizing: border-box; } html, body { margin: 0; padding: 0; background: #ffffff; } svg { display: block; width: 100%; height: auto; }</style>
</head><body>
${svg}
${PRINT_ON_LOAD_SCRIPT}
</body></html>
`;
}
