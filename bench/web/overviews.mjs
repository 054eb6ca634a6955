#!/usr/bin/env node
// Probe and the story-pattern alerts per keystroke on ten 600-slot boards, printed as time per
// call. Probe reads every board's texts once per opening (the index) and matches per keystroke.
// Run: node bench/web/overviews.mjs            (from the repo root; needs web/node_modules)
import { importWeb } from "../lib/bundleWeb.mjs";

const m = await importWeb(`
export { probeIndex, searchScenes } from "@/overviews/probe/probeModel";
export { storyHealthWarnings } from "@/reports/storyAlerts";
`);

const N = 600;
const BOARDS = 10;
const WORDS = "harbour lantern storm letter market lighthouse confession return wreck dawn".split(
  " ",
);
const text = (b, s) =>
  `<p>${Array.from({ length: 120 }, (_, k) => WORDS[(b * 7 + s * 3 + k) % WORDS.length]).join(" ")} scene${b}-${s}</p>`;
const col = (f) => Array.from({ length: N }, (_, s) => f(s));
const boards = Array.from({ length: BOARDS }, (_, b) => ({
  id: `b${b}`,
  name: `Board ${b}`,
  chapterTitles: col((s) => (s % 100 === 0 ? `Track ${s / 100 + 1}` : null)),
  slotTitles: col((s) => `Scene ${s}`),
  slotNotes: col((s) => text(b, s)),
  slotChars: col((s) => [`Char ${s % 12}`]),
  slotLocations: col((s) => `Place ${s % 9}`),
  slotBeatDescs: col(() => null),
  slotPovChars: col(() => null),
  slotColors: col(() => null),
  stackTitles: col((s) => (s % 4 ? null : ["Beat"])),
  stackNotes: col((s) => (s % 4 ? null : [text(b + 1, s)])),
  stackChars: col(() => null),
  slotPurposes: col(() => null),
  slotCharMotivations: col(() => null),
}));
const inputs = { boards, storyQuestions: [], charProfiles: {}, charFacts: {}, charBackstory: {} };
const PACE = ["Static", "Static", "Static", "Acceleration", null];
const alertInputs = {
  slots: col((s) => ({ id: -1, pacingDelta: PACE[s % 5] })),
  slotChars: col((s) => [`Char ${s % 12}`, ...(s % 50 ? [] : ["Rare"])]),
  slotLocations: col((s) => `Place ${Math.floor(s / 5) % 9}`),
  plantPayoffs: Array.from({ length: 60 }, (_, k) => ({
    id: `p${k}`,
    name: `Plant ${k}`,
    status: "open",
    plantedAt: k * 9,
    appearances: [k * 9 + 2],
    payoffAt: k % 2 ? k * 9 + 5 : null,
  })),
};

function time(name, f, budgetMs = 400) {
  for (let k = 0; k < 3; k++) f();
  let n = 0;
  const t0 = performance.now();
  while (performance.now() - t0 < budgetMs) {
    f();
    n++;
  }
  console.log(`${name.padEnd(44)} ${((performance.now() - t0) / n).toFixed(2).padStart(8)} ms`);
}

console.log(`${BOARDS} boards × ${N} slots`);
time("Probe index (once per opening)", () => m.probeIndex(inputs), 1500);
const index = m.probeIndex(inputs);
const queries = ["l", "la", "lan", "lant", "lanter", "lantern", "zzz"];
let q = 0;
time("Probe search per keystroke", () => m.searchScenes(index, queries[q++ % queries.length]));
time("storyHealthWarnings per edit (600 slots)", () => m.storyHealthWarnings(alertInputs, true));
