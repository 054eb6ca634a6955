#!/usr/bin/env node
// One keystroke in the templates panel's search: the results over the whole library (659 rows)
// for each prefix of a few queries, printed as milliseconds per keystroke. The first pass also
// builds the per-row search texts; later passes only scan.
// Run: node bench/web/template-search.mjs [rounds]   (from the repository root)
import { importWeb } from "../lib/bundleWeb.mjs";

const entry = `
export { STORY_TEMPLATES } from "@/templates/library/storyTemplates";
export { searchTemplates } from "@/templates/browser/templateLists";
`;
const m = await importWeb(entry);

const rounds = Number(process.argv[2] ?? 200);
const queries = ["wedding", "betrayal", "the hero", "zzz"];
const keystrokes = queries.flatMap((q) => [...q].map((_, i) => q.slice(0, i + 1)));
const custom = Array.from({ length: 20 }, (_, i) => ({
  id: `ct-${i}`,
  name: `Custom ${i}`,
  description: "A saved board",
  slots: 5,
  beats: [],
}));

const time = (f) => {
  const t = process.hrtime.bigint();
  f();
  return Number(process.hrtime.bigint() - t) / 1e6;
};
const first = time(() => m.searchTemplates(m.STORY_TEMPLATES, custom, "w"));
const samples = [];
for (let r = 0; r < rounds; r++)
  for (const q of keystrokes)
    samples.push(time(() => m.searchTemplates(m.STORY_TEMPLATES, custom, q)));
samples.sort((a, b) => a - b);
const at = (p) => samples[Math.min(samples.length - 1, Math.floor(p * samples.length))].toFixed(3);
console.log(`first keystroke (builds the search texts): ${first.toFixed(3)} ms`);
console.log(
  `${samples.length} keystrokes over ${m.STORY_TEMPLATES.length} templates: median ${at(0.5)} ms, p95 ${at(0.95)} ms, max ${at(1)} ms`,
);
