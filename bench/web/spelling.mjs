#!/usr/bin/env node
// Spell checking: building the British and American checkers from the bundled dictionaries, and
// one marking pass (scan, check, one range per misspelt word) over a 100,000-word manuscript.
// Run: node bench/web/spelling.mjs            (from the repo root; needs web/node_modules)
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { importWeb } from "../lib/bundleWeb.mjs";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web");
const { JSDOM } = createRequire(path.join(web, "package.json"))("jsdom");
const dom = new JSDOM("<!doctype html><body></body>");
globalThis.document = dom.window.document;

const m = await importWeb(`
export { buildChecker } from "@/writer/spelling/dictionaryStore";
export { misspellings } from "@/writer/spelling/marks";
export { occurrenceRange } from "@/writer/spelling/scanner";
export { dictionaryFiles } from "@/writer/spelling/testing";
`);

const time = (f) => {
  const t0 = performance.now();
  const r = f();
  return [r, performance.now() - t0];
};

const checkers = {};
for (const lang of ["en_GB", "en_US"]) {
  const { aff, dic } = m.dictionaryFiles(lang, web);
  const [c, ms] = time(() => m.buildChecker(aff, dic));
  checkers[lang] = c;
  console.log(`build ${lang} checker`.padEnd(36), `${ms.toFixed(0).padStart(7)} ms`);
}

const SENTENCE =
  "The harbour lights came on one by one while Mara waited by the rail, and teh gulls wheeled over the colour of the water ".split(
    " ",
  );
const PARAS = 1000;
const div = document.createElement("div");
div.innerHTML = Array.from(
  { length: PARAS },
  (_, p) =>
    `<p>${Array.from({ length: 100 }, (_, k) => SENTENCE[(p * 7 + k) % SENTENCE.length] || "and").join(" ")}</p>`,
).join("");

for (const lang of ["en_GB", "en_US"]) {
  m.misspellings([div], checkers[lang]); // warm the checker's caches as a writer's session would
  const [words, ms] = time(() => {
    const w = m.misspellings([div], checkers[lang]);
    w.forEach(m.occurrenceRange);
    return w;
  });
  console.log(
    `mark 100,000 words (${lang}, ${words.length} marks)`.padEnd(36),
    `${ms.toFixed(0).padStart(7)} ms`,
  );
}
