// The one-row wave image of the whole board: every card over the three pacing curves.
import { xmlText as esc } from "@/export/compile/xmlText";
import { actPartLabels, twoDigit } from "./shared";
import { CHANNEL_COLORS, channelMarks, channelYs, curvePath } from "./svgParts";
import type { ExportSlot } from "./types";

const CELL = 200;
const GLYPH: Record<string, [string, string]> = {
  Acceleration: ["▲", "#0ea5e9"],
  Deceleration: ["▼", "#f59e0b"],
};

/** Greedy wrap at a character count, words never cut. */
function wrapWords(text: string, per: number, max: number): string[] {
  const lines: string[] = [];
  let cur = "";
  for (const w of text.split(" ").filter(Boolean)) {
    if (cur && [...`${cur} ${w}`].length <= per) cur = `${cur} ${w}`;
    else {
      if (cur) lines.push(cur);
      cur = w;
    }
  }
  if (cur) lines.push(cur);
  return lines.slice(0, max);
}

const lines = (list: string[], x: number, y: number, step: number, attrs: string) =>
  list.map((l, i) => `<text x="${x}" y="${y + i * step}" ${attrs}>${esc(l)}</text>`);

function cell(s: ExportSlot, i: number, stacked: number): string[] {
  const x = CELL * i + 3;
  const card = s.slot;
  if (!card && !s.title)
    return [
      `<rect x="${x}" y="20" width="194" height="160" rx="8" fill="#f4f5f7" stroke="rgba(44,62,80,0.10)" stroke-dasharray="4 4"/>`,
    ];
  const inset = card?.lensColor ? 10 : 6;
  const per = Math.floor((194 - 8 - inset) / 5.5);
  const tx = x + inset;
  if (!card)
    return [
      `<rect x="${x}" y="20" width="194" height="160" rx="8" fill="#f8f9fb" stroke="rgba(44,62,80,0.22)" stroke-dasharray="5 3"/>`,
      ...lines(
        wrapWords(s.title ?? "", per, 6),
        tx,
        36,
        13,
        `font-size="8.5" fill="rgba(44,62,80,0.65)"`,
      ),
    ];
  const out = [
    `<rect x="${x}" y="20" width="194" height="160" rx="8" fill="#ffffff" stroke="#e2e8f0"/>`,
  ];
  if (card.lensColor)
    out.push(
      `<rect x="${x}" y="20" width="4" height="160" fill="${esc(card.lensColor)}" opacity="0.7"/>`,
    );
  if (stacked)
    out.push(
      `<text x="${x + 188}" y="33" font-size="7" font-weight="bold" fill="rgba(44,62,80,0.45)" text-anchor="end">×${stacked + 1}</text>`,
    );
  if (s.title)
    out.push(
      ...lines(
        wrapWords(s.title, per, 3),
        tx,
        36,
        12,
        `font-size="8.5" font-weight="bold" fill="#2c3e50"`,
      ),
    );
  out.push(
    ...lines(
      wrapWords(card.name, per + 2, 2),
      tx,
      s.title ? 76 : 40,
      13,
      `font-size="10" font-weight="bold" fill="#2c3e50" font-family="Georgia,serif"`,
    ),
    `<text x="${tx}" y="168" font-size="7.5" fill="rgba(44,62,80,0.45)">${esc([...card.categoryName].slice(0, 28).join(""))}</text>`,
  );
  const [glyph, color] = GLYPH[card.pacingDelta ?? ""] ?? ["—", "#94a3b8"];
  out.push(
    `<text x="${x + 188}" y="168" font-size="8" font-weight="bold" fill="${color}" text-anchor="end">${glyph}</text>`,
  );
  return out;
}

/** The wave image as SVG text; `stackCounts` gives each slot's number of stacked cards. */
export function buildWaveSvg(
  slots: ExportSlot[],
  stackCounts: readonly number[],
  actMarkers: readonly number[],
  actLabels: readonly string[] | null,
): string {
  const n = slots.length;
  const W = CELL * n;
  const out = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="344" viewBox="0 0 ${W} 344" style="font-family:Inter,system-ui,sans-serif;background:#f0f2f6">`,
    `<rect x="0" y="0" width="${W}" height="344" fill="#f0f2f6"/>`,
  ];
  slots.forEach((s, i) =>
    out.push(
      `<text x="${CELL * i + 100}" y="14" font-size="8" fill="rgba(44,62,80,0.35)" font-family="monospace" text-anchor="middle">${twoDigit(s.index)}</text>`,
    ),
  );
  for (const M of actMarkers)
    out.push(
      `<line x1="${CELL * M}" y1="20" x2="${CELL * M}" y2="180" stroke="rgba(91,106,191,0.4)" stroke-width="1.5" stroke-dasharray="4 3"/>`,
    );
  slots.forEach((s, i) => out.push(...cell(s, i, stackCounts[i] ?? 0)));

  const labels = actPartLabels(actLabels, actMarkers.length + 1);
  const bounds = [0, ...actMarkers, n];
  out.push(
    '<g transform="translate(0,188)">',
    `<rect x="0" y="0" width="${W}" height="140" fill="rgba(44,62,80,0.022)"/>`,
    `<line x1="0" y1="56" x2="${W}" y2="56" stroke="rgba(44,62,80,0.10)" stroke-dasharray="4 4"/>`,
    `<text x="6" y="25" font-size="7" font-weight="600" fill="rgba(44,62,80,0.25)">HIGH</text>`,
    `<text x="6" y="93" font-size="7" font-weight="600" fill="rgba(44,62,80,0.25)">LOW</text>`,
  );
  for (const M of actMarkers)
    out.push(
      `<line x1="${CELL * M}" y1="0" x2="${CELL * M}" y2="140" stroke="rgba(91,106,191,0.4)" stroke-width="1.5" stroke-dasharray="3 3"/>`,
    );
  for (let a = 0; a < bounds.length - 1; a++)
    out.push(
      `<text x="${(CELL * (bounds[a] + bounds[a + 1])) / 2}" y="135" font-size="7" font-weight="bold" fill="rgba(44,62,80,0.20)" letter-spacing="1.5" text-anchor="middle">${esc(labels[a] ?? `Part ${a + 1}`)}</text>`,
    );

  const ys = slots.map((s) => channelYs(s.slot));
  const cx = (i: number) => CELL * i + 100;
  const speed = curvePath(ys.map((y, i) => [cx(i), y.speed]));
  if (speed)
    out.push(
      `<path d="${speed} L${cx(n - 1)},140 L${cx(0)},140 Z" fill="rgba(14,165,233,0.05)" stroke="none"/>`,
    );
  out.push(
    ...channelMarks(
      ys,
      cx,
      {
        speed: ["rgba(14,165,233,0.80)", 2],
        demand: ["rgba(245,158,11,0.70)", 1.5],
        tension: ["rgba(239,68,68,0.70)", 1.5],
      },
      { speed: 4.5, demand: 3.5, tension: 3.5 },
    ),
  );
  const u = W - 168;
  const legend: [number, string, string][] = [
    [0, CHANNEL_COLORS.speed, "Speed"],
    [48, CHANNEL_COLORS.demand, "Demand"],
    [100, CHANNEL_COLORS.tension, "Tension"],
  ];
  for (const [off, color, label] of legend)
    out.push(
      `<circle cx="${u + off}" cy="136" r="3.5" fill="${color}"/>`,
      `<text x="${u + off + 6}" y="139.5" font-size="7.5" fill="rgba(44,62,80,0.55)">${label}</text>`,
    );
  out.push("</g>", "</svg>");
  return out.join("\n");
}
