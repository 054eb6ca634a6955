#!/usr/bin/env node
// The character map's "Refine" and label placement for 80 characters and 150 relationships,
// in milliseconds per run.
// Run: node bench/web/characterMap.mjs         (from the repo root; needs web/node_modules)
import { importWeb } from "../lib/bundleWeb.mjs";

const m = await importWeb(`
export { circleLayout, halfSizes, importances } from "@/story/charmap/mapModel";
export { placeLabels } from "@/story/charmap/labels";
export { refine } from "@/story/charmap/layout";
`);

const chars = Array.from({ length: 80 }, (_, i) => `Character ${i + 1}`);
// A fixed pseudo-random cast: the same figures on every run.
let seed = 7;
const next = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
const rels = Array.from({ length: 150 }, (_, k) => {
  const a = Math.floor(next() * 80);
  const b = (a + 1 + Math.floor(next() * 79)) % 80;
  const third = k % 10 === 0 ? [chars[(b + 7) % 80]] : [];
  return {
    id: `r${k}`,
    chars: [chars[a], chars[b], ...third].filter((c, i, l) => l.indexOf(c) === i),
    label: `Relationship number ${k} between them`,
    type: "other",
  };
});
const clusters = [0, 1, 2, 3].map((c) => ({
  id: `cl-${c}`,
  name: `Group ${c}`,
  chars: chars.slice(c * 10, c * 10 + 8),
  color: "#6366f1",
}));
const sceneChars = Array.from({ length: 300 }, (_, s) => [chars[s % 80], chars[(s * 7) % 80]]);
const positions = m.circleLayout(chars, 1400, 900);
const imp = m.importances(chars, rels, clusters, sceneChars);
const half = m.halfSizes(imp);
const input = {
  chars,
  positions,
  importance: imp,
  clusters,
  relationships: rels.map((r) => r.chars),
};

function time(name, f, runs) {
  for (let k = 0; k < 2; k++) f();
  const t0 = performance.now();
  for (let k = 0; k < runs; k++) f();
  const ms = (performance.now() - t0) / runs;
  console.log(`${name.padEnd(34)} ${ms.toFixed(2).padStart(9)} ms`);
}

console.log("map: 80 characters, 150 relationships, 4 clusters");
time("Refine (260 steps)", () => m.refine(input, half), 10);
const refined = m.refine(input, half).positions;
time("label placement", () => m.placeLabels(rels, refined, half), 20);
