#!/usr/bin/env node
// The writing record over 20,000 entries: appending them one by one, verifying the whole chain,
// and drawing its statistics, each timed.
// Run: node bench/web/writingRecord.mjs       (from the repo root; needs web/node_modules)
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.resolve(here, "../../web");
const esbuild = createRequire(path.join(web, "package.json"))("esbuild");

const entry = `
export { appendWritingRecordEntry, createWritingRecord, verifyWritingRecord } from "@/reports/record/writingRecord";
export { writingRecordStats } from "@/reports/record/recordStats";
`;
const out = await esbuild.build({
  stdin: { contents: entry, resolveDir: web, loader: "ts" },
  tsconfig: path.join(web, "tsconfig.json"),
  bundle: true,
  write: false,
  format: "esm",
  platform: "node",
  logLevel: "error",
});
const m = await import(
  "data:text/javascript;base64," + Buffer.from(out.outputFiles[0].text).toString("base64")
);

const N = 20000;
const session = (i) => ({
  start: 1_700_000_000_000 + i * 60_000,
  end: 1_700_000_000_000 + i * 60_000 + 45_000,
  activeSec: 40,
  keystrokes: 300,
  inserts: 260,
  deletes: 40,
  pasteCount: i % 50 === 0 ? 1 : 0,
  pasteChars: i % 50 === 0 ? 200 : 0,
  cadence: [3, 20, 40, 55, 30, 12, 6, 2],
});

let r = m.createWritingRecord(1_700_000_000_000);
let t = performance.now();
for (let i = 0; i < N; i++) {
  r =
    i % 10 === 0
      ? await m.appendWritingRecordEntry(r, "dev", {
          activeSec: 120,
          changes: 3,
          kinds: { "plant-paid": 1 },
        })
      : await m.appendWritingRecordEntry(r, "session", session(i));
}
const appendMs = performance.now() - t;
console.log(
  `append ${N} entries: ${appendMs.toFixed(0)} ms (${((appendMs * 1000) / N).toFixed(1)} µs each)`,
);

t = performance.now();
const v = await m.verifyWritingRecord(r);
console.log(`verify ${N} entries: ${(performance.now() - t).toFixed(0)} ms (ok: ${v.ok})`);

t = performance.now();
const s = m.writingRecordStats(r);
console.log(
  `statistics of ${N} entries: ${(performance.now() - t).toFixed(1)} ms (${s.sessions.length} sessions)`,
);
console.log(`stored size: ${(JSON.stringify(r).length / 1e6).toFixed(1)} MB`);
