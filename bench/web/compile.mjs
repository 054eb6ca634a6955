#!/usr/bin/env node
// Compiling a 120,000-word board to every format, printed as milliseconds per format.
// Run: node bench/web/compile.mjs [runs]   (from the repository root; needs web/node_modules)
// The writers are TypeScript; esbuild from web/ bundles them in memory, jsdom gives them the
// HTML parser the page has.
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { importWeb } from "../lib/bundleWeb.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.resolve(here, "../../web");
const req = createRequire(path.join(web, "package.json"));
const { JSDOM } = req("jsdom");
const dom = new JSDOM("<!DOCTYPE html><html><body></body></html>");
globalThis.document = dom.window.document;

const entry = `
export { buildChapters, compiledChapters, totalCompiledWords } from "@/export/compile/gather";
export { compileDocx } from "@/export/compile/docx";
export { compileEpub } from "@/export/compile/epub";
export { compileFdx, compileFountain, compileTxt } from "@/export/compile/script";
export { ensureBeatIds, buildExportSnapshot } from "@/export/compile/snapshots";
export { emptyCompileMeta } from "@/export/compile/matter";
`;
const m = await importWeb(entry);

const runs = Number(process.argv[2] ?? 3);
const SLOTS = 400; // 400 beats of 300 words: 120,000 words
const words = "the night train ran on past the sleeping harbour and the lights".split(" ");
const para = (k, n) =>
  Array.from({ length: n }, (_, i) => {
    const w = words[(k + i) % words.length];
    return i % 17 === 0 ? `<i>${w}</i>` : i % 29 === 0 ? `<b>${w}</b>` : w;
  }).join(" ");
const prose = (k) => Array.from({ length: 5 }, (_, p) => `<p>${para(k + p, 60)}</p>`).join("");
const script = (k) =>
  `<p class="s-slug">int. platform - night</p><p class="s-action">${para(k, 120)}</p>` +
  `<p class="s-char">Mara</p><p class="s-dial">${para(k + 1, 90)}</p><p class="s-trans">cut to:</p>` +
  `<p class="s-action">${para(k + 2, 84)}</p>`;

function source(style, html) {
  const n = SLOTS;
  const fill = (v) => Array.from({ length: n }, v);
  return {
    allChapterNamesOrdered: Array.from({ length: 40 }, (_, c) => `Chapter ${c + 1}`),
    chapterSlotOrder: {},
    slotChapterTags: fill((_, i) => `Chapter ${Math.floor(i / 10) + 1}`),
    stackChapterTags: fill(() => null),
    stackChapterExclude: fill(() => null),
    slotTitles: fill((_, i) => `Scene ${i + 1}`),
    stackTitles: fill(() => null),
    slotNotes: fill((_, i) => html(i)),
    stackNotes: fill(() => null),
    slotHasCard: fill(() => true),
    stackHasCard: fill(() => null),
    slotModes: fill(() => "writing"),
    stackModes: fill(() => null),
    chapterTitles: fill((_, i) => (i === 0 ? "Track 1" : null)),
    boardStyle: style,
    trackStyles: {},
  };
}

const time = async (f) => {
  const t = [];
  let r;
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    r = await f();
    t.push(performance.now() - t0);
  }
  t.sort((a, b) => a - b);
  return {
    ms: t[Math.floor(t.length / 2)],
    size: typeof r === "string" ? r.length : (r?.length ?? 0),
  };
};
const row = (name, { ms, size }) =>
  console.log(
    `${name.padEnd(28)} ${ms.toFixed(0).padStart(7)} ms  ${(size / 1024).toFixed(0).padStart(7)} KiB`,
  );

for (const [style, html] of [
  ["book", prose],
  ["script", script],
]) {
  const src = source(style, html);
  const g = await time(() => m.compiledChapters(m.buildChapters(src)));
  const chapters = m.compiledChapters(m.buildChapters(src));
  console.log(
    `# ${style}: ${m.totalCompiledWords(chapters).toLocaleString("en-US")} words, ${chapters.length} chapters`,
  );
  row("gather + word counts", { ms: g.ms, size: 0 });
  const o = {
    title: "Night Train",
    meta: { ...m.emptyCompileMeta(), author: "Ann Writer" },
    writingStyle: style,
    chapters,
    watermark: null,
  };
  row(
    "beat ids + snapshot",
    await time(() => {
      const e = m.ensureBeatIds(chapters);
      return JSON.stringify(m.buildExportSnapshot(e.chapters, null, "t", "x", new Date()));
    }),
  );
  row("Word (.docx)", await time(() => m.compileDocx({ ...o, exportId: "x" })));
  row("EPUB", await time(() => m.compileEpub(o)));
  row("plain text", await time(() => m.compileTxt(o)));
  if (style === "script") {
    row("Final Draft (.fdx)", await time(() => m.compileFdx(o)));
    row("Fountain", await time(() => m.compileFountain(o)));
  }
}
