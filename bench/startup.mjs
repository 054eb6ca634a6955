#!/usr/bin/env node
// Start-up time (process launch to the first page's load event) and the
// resident memory of all of the program's processes, printed as figures.
// Run under a display: xvfb-run -a node bench/startup.mjs [runs]
import { readFileSync } from "node:fs";

import { descendants, startApp } from "../tests/e2e/harness.mjs";

const runs = Number(process.argv[2] ?? 5);

function rssKiB(pid) {
  try {
    const m = readFileSync(`/proc/${pid}/status`, "utf8").match(/VmRSS:\s+(\d+) kB/);
    return m ? Number(m[1]) : 0;
  } catch {
    return 0;
  }
}

const times = [];
const memory = [];
for (let i = 0; i < runs; i++) {
  const started = Date.now();
  const app = await startApp();
  const loadedAt = await app.waitFor(
    "const n = performance.getEntriesByType('navigation')[0]; return n && n.loadEventEnd > 0 ? performance.timeOrigin + n.loadEventEnd : 0;",
  );
  times.push(loadedAt - started);
  await new Promise((r) => setTimeout(r, 1000));
  const pids = descendants(app.driver.pid);
  const names = pids.map((p) => {
    try {
      return readFileSync(`/proc/${p}/comm`, "utf8").trim();
    } catch {
      return "?";
    }
  });
  const ours = pids.filter((p, k) => /talewright|WebKit/i.test(names[k]));
  memory.push(ours.reduce((sum, p) => sum + rssKiB(p), 0));
  await app.stop();
  app.cleanup();
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
console.log(
  `start-up to first load event: median ${median(times)} ms over ${runs} runs (${times.join(", ")})`,
);
console.log(`resident memory of all processes: median ${(median(memory) / 1024).toFixed(1)} MiB`);
