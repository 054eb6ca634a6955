#!/usr/bin/env node
// Reading and planning a returned 120,000-word Word document (400 anchored beats, a tracked
// insertion, deletion and comment in every tenth), printed as milliseconds per step.
// Run: node bench/web/wordReview.mjs [runs]   (from the repository root; needs web/node_modules)
// The reader is TypeScript; esbuild from web/ bundles it in memory, jsdom gives it the XML
// parser the page has.
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { importWeb } from "../lib/bundleWeb.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const req = createRequire(path.join(path.resolve(here, "../../web"), "package.json"));
const { JSDOM } = req("jsdom");
const dom = new JSDOM("<!DOCTYPE html><html><body></body></html>");
globalThis.document = dom.window.document;
globalThis.DOMParser = dom.window.DOMParser;

const m = await importWeb(`
export * from "@/export/review/testing/docxFixture";
export { parseReturnedDocx } from "@/export/review/readDocx";
export { planReviewImport } from "@/export/review/plan";
export { beatIdMarkerHtml } from "@/writer/format";
`);

const runs = Number(process.argv[2] ?? 3);
const BEATS = 400; // 400 beats of 300 words
const line = "the night train ran on past the sleeping harbour and the lights ".repeat(5).trim();
const id = (k) => `00000000-0000-4000-8000-${String(k).padStart(12, "0")}`;
const paras = (k) =>
  Array.from({ length: 5 }, (_, p) =>
    k % 10 === 0 && p === 0
      ? m.para(
          m.run("the night ") +
            m.del("Ed", "train ") +
            m.ins("Ed", m.run("tram ")) +
            '<w:commentRangeStart w:id="' +
            k +
            '"/>' +
            m.run(line.slice(17)) +
            '<w:commentRangeEnd w:id="' +
            k +
            '"/>',
        )
      : m.para(m.run(line)),
  ).join("");
const body = Array.from({ length: BEATS }, (_, k) => m.anchored(id(k), k + 1, paras(k))).join("");
const comments = Array.from({ length: BEATS / 10 }, (_, k) => ({
  id: String(k * 10),
  author: "Ed",
  text: "Why?",
}));
const bytes = await m.returnedDocx({ body, comments, exportId: "e1" });
const notes = Array.from(
  { length: BEATS },
  (_, k) => m.beatIdMarkerHtml(id(k)) + `<p>${line}</p>`.repeat(5),
);
const board = {
  slotNotes: notes,
  stackNotes: [],
  slotStatuses: notes.map(() => "draft1"),
  stackStatuses: [],
};
const snapshot = {
  exportId: "e1",
  at: "",
  title: "t",
  beats: notes.map((_, k) => ({
    id: id(k),
    stage: "draft1",
    hash: "0",
    words: 300,
  })),
};

const time = async (f) => {
  let best = Infinity;
  let out;
  for (let r = 0; r < runs; r++) {
    const t = performance.now();
    out = await f();
    best = Math.min(best, performance.now() - t);
  }
  return { best, out };
};
console.log(`# ${(bytes.length / 1024).toFixed(0)} KB document, ${BEATS} beats`);
const read = await time(() => m.parseReturnedDocx(bytes));
console.log(`read   ${read.best.toFixed(1)} ms (${read.out.beats.length} beats)`);
const plan = await time(() => m.planReviewImport(read.out, [snapshot], [board], async () => []));
console.log(`plan   ${plan.best.toFixed(1)} ms (${plan.out.plans.length} plans)`);
