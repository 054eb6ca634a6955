#!/usr/bin/env node
// Fingerprint and diff of a three-board project of 600 slots (200 per board, stacks of up to
// two beats, one scene in ten edited), printed as milliseconds per run.
// Run: node bench/web/collabDiff.mjs          (from the repo root; needs web/node_modules)
import { importWeb } from "../lib/bundleWeb.mjs";

const entry = `
export { buildProjectFingerprint } from "@/export/collab/fingerprint";
export { diffAgainstFingerprint } from "@/export/collab/diff";
`;
const m = await importWeb(entry);

const per = (n, f) => Array.from({ length: n }, (_, i) => f(i));
function board(b, n) {
  return {
    id: `board-${b}`,
    name: `Board ${b}`,
    slotIds: per(n, () => -1),
    slotUids: per(n, (i) => `u-${b}-${i}`),
    titles: per(n, (i) => `Scene ${i}`),
    notes: per(n, (i) => `<p>${"Words of the scene. ".repeat(20)}${i}</p>`),
    statuses: per(n, () => "draft1"),
    chapterTitles: per(n, (i) => (i % 20 === 0 ? `Track ${i / 20}` : null)),
    slotStacks: per(n, (i) => (i % 3 ? per(i % 3, () => -2) : null)),
    stackTitles: per(n, (i) => (i % 3 ? per(i % 3, (k) => `Beat ${k}`) : null)),
    stackNotes: per(n, (i) => (i % 3 ? per(i % 3, () => "<p>Beat text.</p>") : null)),
    sceneChars: per(n, (i) => ["Ann", "Bo"].slice(0, i % 3)),
    actMarkers: [Math.round(n / 3), Math.round((2 * n) / 3)],
    stickyNotes: per(10, (k) => ({
      id: `n-${b}-${k}`,
      text: "Note",
      slotIndex: k,
      boardId: `board-${b}`,
    })),
  };
}
const project = {
  version: 1,
  planners: [0, 1, 2].map((b) => board(b, 200)),
  activeId: "board-0",
  charProfiles: {
    Ann: per(30, (k) => ({ id: `m${k}`, type: "want", text: "x" })),
    Bo: [],
  },
  storyQuestions: per(60, (k) => ({
    id: `q${k}`,
    text: `Question ${k}`,
    raisedAt: k,
    stages: [k + 1],
  })),
  plantPayoffs: per(40, (k) => ({
    id: `p${k}`,
    name: `Plant ${k}`,
    plantedAt: k,
    appearances: [],
  })),
};

const copy = structuredClone(project);
copy.baseSnapshot = m.buildProjectFingerprint(project);
copy.collaborator = { name: "Bench", createdAt: new Date().toISOString() };
for (const b of copy.planners) for (let i = 0; i < 200; i += 10) b.titles[i] = `Edited ${i}`;

function time(label, runs, f) {
  for (let i = 0; i < 3; i++) f();
  const t = performance.now();
  for (let i = 0; i < runs; i++) f();
  console.log(`${label}: ${((performance.now() - t) / runs).toFixed(2)} ms`);
}
time("fingerprint, 600 slots", 20, () => m.buildProjectFingerprint(project));
time("diff, 600 slots", 20, () => m.diffAgainstFingerprint(copy));
const items = m.diffAgainstFingerprint(copy).items;
console.log(`items: ${items.map((i) => `${i.kind} (${i.affected?.length ?? 0})`).join(", ")}`);
