#!/usr/bin/env node
// The Chapters view's derived data for a 600-slot board in 60 chapters, as runs per second.
// Run: node bench/web/chapters.mjs            (from the repo root; needs web/node_modules)
import { importWeb } from "../lib/bundleWeb.mjs";

const entry = `
export { fixtureState } from "@/planner/model/testing/boardFixture";
export * from "@/planner/screen/chapters/chaptersModel";
`;
const m = await importWeb(entry);

const N = 600;
const base = m.fixtureState(N, {
  stacks: Array.from({ length: N }, (_, i) => i % 3),
});
const names = Array.from({ length: 60 }, (_, k) => `Chapter ${k + 1}`);
const b = {
  ...base.board,
  slotChapterTags: base.board.slotChapterTags.map((_, i) => names[Math.floor(i / 10)]),
  stackChapterTags: base.board.stackChapterTags.map((l) => l && l.map(() => null)),
  stackChapterExclude: base.board.stackChapterExclude.map((l) => l && l.map(() => null)),
  slotModes: base.board.slotModes.map(() => "writing"),
  slotActTags: base.board.slotActTags.map(() => null),
  chapterOrder: names,
  actZoneBoundaries: [20, 40],
  storyMarkers: Array.from({ length: 30 }, (_, k) => ({
    id: `m${k}`,
    label: "Day",
    color: "#000",
    position: k * 20,
  })),
};
const story = {
  storyQuestions: Array.from({ length: 60 }, (_, k) => ({
    raisedAt: k * 9,
    answeredAt: k * 9 + 40,
    status: "open",
  })),
  plantPayoffs: [],
  knowledgeItems: [],
};
const fanned = Object.fromEntries(names.filter((_, k) => k % 2).map((n) => [n, true]));

const derive = () => {
  const recs = m.chapterRecords(b, fanned);
  const layout = m.layoutList(b, recs, {});
  const pressure = m.threadPressure(story, N);
  const cols = m.waveColumns(b, layout, b.storyMarkers, recs, pressure);
  m.unallocatedSlots(b);
  return cols.length;
};

const ops = {
  "chapter records": () => m.chapterRecords(b, fanned),
  "thread pressure": () => m.threadPressure(story, N),
  "whole view (records … columns)": derive,
};
console.log(`board: ${N} slots in ${names.length} chapters, 30 markers, 60 threads`);
for (const [name, f] of Object.entries(ops)) {
  for (let k = 0; k < 10; k++) f();
  let n = 0;
  const t0 = performance.now();
  while (performance.now() - t0 < 400) {
    f();
    n++;
  }
  const ms = performance.now() - t0;
  console.log(`${name.padEnd(32)} ${((n * 1000) / ms).toFixed(0).padStart(8)} runs/s`);
}
