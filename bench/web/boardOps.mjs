#!/usr/bin/env node
// Board operations on a 600-slot board with stacks, printed as operations per second.
// Run: node bench/web/boardOps.mjs            (from the repo root; needs web/node_modules)
// The board model is TypeScript; esbuild from web/ bundles it in memory before timing.
import { importWeb } from "../lib/bundleWeb.mjs";

const entry = `
export { fixtureState } from "@/planner/model/testing/boardFixture";
export { clearSlot, deleteCell, duplicateSlot, insertSlot } from "@/planner/model/slotOps";
export { moveSlot, moveToOtherSlotStack, reorderPile, swapSlots, stackSlotOnto } from "@/planner/model/pileOps";
export { syncAnchors } from "@/planner/model/anchors";
export { undo } from "@/planner/model/undo";
export { makeNote } from "@/planner/model/stickyNotes";
`;
const m = await importWeb(entry);

const N = 600;
const stacks = Array.from({ length: N }, (_, i) => i % 3);
const base = m.fixtureState(N, {
  stacks,
  titles: { 0: "Track 1", 200: "Track 2", 400: "Track 3" },
});
const questions = Array.from({ length: 60 }, (_, k) => ({
  id: `sq-${k}`,
  text: "Q",
  type: "central",
  status: "open",
  raisedAt: k * 9,
  stages: [k * 9 + 3],
  answeredAt: k * 9 + 6,
}));
const notes = Array.from({ length: 100 }, (_, k) =>
  m.makeNote({
    id: `n${k}`,
    slotIndex: k * 6,
    boardId: "board-a",
    plannerIds: ["board-a"],
  }),
);
const state = m.syncAnchors(null, {
  ...base,
  notes,
  story: { ...base.story, storyQuestions: questions },
});

const ops = {
  insertSlot: () => m.insertSlot(state, 300, true),
  deleteCell: () => m.deleteCell(state, 300),
  clearSlot: () => m.clearSlot(state, 301, true),
  duplicateSlot: () => m.duplicateSlot(state, 302),
  "moveSlot (drag)": () => m.moveSlot(state, 10, 590),
  "swapSlots (drag)": () => m.swapSlots(state, 10, 590),
  "stackSlotOnto (drag)": () => m.stackSlotOnto(state, 305, 306),
  "moveToOtherSlotStack (pile)": () => m.moveToOtherSlotStack(state, 305, null, 306),
  reorderPile: () => m.reorderPile(state, 305, 2, 0),
  "deleteCell + undo": () => m.undo(m.deleteCell(state, 300)),
  "anchor upkeep": () => m.syncAnchors(state, state),
};

console.log(
  `board: ${N} slots, ${stacks.reduce((a, b) => a + b, 0)} stacked cards, 60 threads, 100 notes`,
);
for (const [name, f] of Object.entries(ops)) {
  for (let k = 0; k < 20; k++) f();
  let n = 0;
  const t0 = performance.now();
  while (performance.now() - t0 < 400) {
    f();
    n++;
  }
  const ms = performance.now() - t0;
  console.log(`${name.padEnd(30)} ${((n * 1000) / ms).toFixed(0).padStart(8)} ops/s`);
}
