#!/usr/bin/env node
// Opening the reports hub on a 600-scene board with prose: the sense reading, the written word
// counts and every view's figures, printed as milliseconds per opening.
// Run: node bench/web/reports.mjs            (from the repo root; needs web/node_modules)
import { importWeb } from "../lib/bundleWeb.mjs";

const entry = `
export { board, card, plant, question } from "@/reports/model/testing/reportFixtures";
export { buildReportModel } from "@/reports/model/reportModel";
export { senseReading } from "@/reports/model/senseReading";
export { slotWordCounts } from "@/reports/model/sceneWords";
export { healthInsights } from "@/reports/model/health";
export { experienceInsights, sensorySummary } from "@/reports/model/senses";
export { readerDebtSeries } from "@/reports/model/readerDebt";
export { characterGravity, presenceInsights, relationshipChecks } from "@/reports/model/characters";
export { craftSummary, matchTemplate, STRUCTURE_BEAT_TEMPLATES } from "@/reports/model/structure";
export { chapterRows, chronology, locationSummary } from "@/reports/model/manuscript";
`;
const m = await importWeb(entry);

const N = 600;
const prose = (i) =>
  `<p>Scene ${i}: the lamp glowed over the wet stones while gulls cried and the smell of tar ` +
  `drifted in. She touched the cold rail and tasted salt. ${"Then the night went on. ".repeat(30)}</p>`;
const notes = Array.from({ length: N }, (_, i) => prose(i));
const names = ["Ann", "Bo", "Cy", "Dee", "Eli"];
const inputs = m.board(N, {
  slots: Array.from({ length: N }, (_, i) =>
    m.card(1 + (i % 40), `Card ${i % 40}`, { cognitiveLoad: "High" }),
  ),
  slotTitles: Array.from({ length: N }, (_, i) => `Scene title ${i}`),
  slotChars: Array.from({ length: N }, (_, i) => [names[i % 5], names[(i + 2) % 5]]),
  slotLocations: Array.from({ length: N }, (_, i) => `Place ${i % 30}`),
  slotDateValues: Array.from(
    { length: N },
    (_, i) => `2024-${String(1 + (i % 12)).padStart(2, "0")}-10`,
  ),
  guideCurve: Array.from({ length: N }, (_, i) => (i % 100) / 100),
  actMarkers: [200, 400],
  allChars: names,
  plantPayoffs: Array.from({ length: 80 }, (_, i) =>
    m.plant({
      id: `p${i}`,
      plantedAt: i * 5,
      payoffAt: i * 5 + 40,
      status: "paid-off",
    }),
  ),
  storyQuestions: Array.from({ length: 80 }, (_, i) =>
    m.question({ id: `q${i}`, raisedAt: i * 7, status: "open" }),
  ),
  cmmLinks: Array.from({ length: 20 }, (_, i) => ({
    id: `l${i}`,
    linkType: "clash",
    name: "",
    isWritten: false,
    chars: [names[i % 5], names[(i + 1) % 5]],
  })),
});

function openHub() {
  const senses = m.senseReading({ notes, synopses: [], stackNotes: [] });
  const model = m.buildReportModel({
    ...inputs,
    ...senses,
    slotActualWordCounts: m.slotWordCounts({ notes }, N),
  });
  m.healthInsights(model);
  m.experienceInsights(model);
  m.sensorySummary(model);
  m.readerDebtSeries(model.inputs, model.n);
  m.characterGravity(model.scenes, model.inputs.allChars);
  m.presenceInsights(model.scenes);
  m.relationshipChecks(model.inputs.cmmLinks, model.scenes);
  m.craftSummary(model.scenes);
  for (const t of m.STRUCTURE_BEAT_TEMPLATES) m.matchTemplate(t, model.scenes);
  m.chapterRows(model);
  m.locationSummary(model.scenes);
  m.chronology(model.scenes);
}

const c0 = performance.now();
openHub();
console.log(
  `reports hub, ${N} scenes: ${(performance.now() - c0).toFixed(1)} ms for the first opening`,
);
const runs = 20;
const t0 = performance.now();
for (let k = 0; k < runs; k++) openHub();
console.log(
  `reports hub, ${N} scenes: ${((performance.now() - t0) / runs).toFixed(1)} ms per opening (sense and word caches warm)`,
);
