#!/usr/bin/env node
// Idle memory and first screen, without WebDriver in the path.
// - First screen: process start to the welcome screen painted (the page's own mark), and to
//   the splash over it starting to fade, from when the welcome screen takes clicks.
// - Idle memory: proportional set size (PSS) of the program's processes at the welcome
//   screen after 6 s, as a ratio to a bare WebKitGTK window built here from a few lines
//   of C, with the same compositing choice, on the same display, in the same run.
// Run under a display: xvfb-run -a node bench/idle.mjs [runs]
import { BINARY } from "../tests/e2e/harness.mjs";
import { BARE, buildBareWindow, startUntilPainted, stop } from "./lib/firstPaintRun.mjs";
import { compositingChoice, median, pssOfTree } from "./lib/procs.mjs";

const runs = Number(process.argv[2] ?? 5);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const GOAL_RATIO = 1.15;
const GOAL_FIRST_SCREEN_MS = 500;

buildBareWindow();
const policy = compositingChoice();
const program = { firstPaint: [], documentPaint: [], uncovered: [], pss: [] };
const bare = { firstPaint: [], pss: [] };
for (let i = 0; i < runs; i++) {
  for (const [figures, binary, args] of [
    [program, BINARY, ["--new-instance"]],
    [bare, BARE, policy === "never" ? ["never"] : []],
  ]) {
    const { child, home, firstPaintMs, documentPaintMs, later } = await startUntilPainted(
      binary,
      args,
      {
        withDocument: binary === BINARY,
      },
    );
    figures.firstPaint.push(firstPaintMs);
    if (documentPaintMs !== null) figures.documentPaint.push(documentPaintMs);
    const uncovered = binary === BINARY ? later("uncovered") : null;
    await sleep(6000);
    if (uncovered) figures.uncovered.push(await uncovered);
    figures.pss.push(pssOfTree(child.pid));
    await stop(child, home);
  }
}
const mib = (k) => (k / 1024).toFixed(1);
const ratio = median(program.pss) / median(bare.pss);
console.log(
  `compositing on this machine: ${policy === "never" ? "off (software rendering)" : "on (GPU)"}`,
);
console.log(
  `first screen (start to welcome painted): median ${median(program.firstPaint)} ms over ${runs} runs ` +
    `(${program.firstPaint.join(", ")}); goal ≤ ${GOAL_FIRST_SCREEN_MS} ms; ` +
    `bare window's first paint ${median(bare.firstPaint)} ms`,
);
console.log(
  `window first painted (the splash over the page as exported, before its scripts run): ` +
    `median ${median(program.documentPaint)} ms (${program.documentPaint.join(", ")})`,
);
console.log(
  `welcome screen uncovered (the splash starts fading): median ${median(program.uncovered)} ms ` +
    `(${program.uncovered.join(", ")})`,
);
console.log(
  `idle memory at the welcome screen: ${mib(median(program.pss))} MiB PSS, bare WebKitGTK window ` +
    `${mib(median(bare.pss))} MiB: ratio ${ratio.toFixed(2)}× (goal ≤ ${GOAL_RATIO}×)`,
);
