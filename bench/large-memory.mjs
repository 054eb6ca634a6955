#!/usr/bin/env node
// Memory with a large project open: proportional set size (PSS) of the program's processes
// 6 s after the generated project's board has painted, against the bare WebKitGTK window's
// (the same floor as bench/idle.mjs, in the same run). The file is handed over at start, as
// the system does, so no WebDriver is in the path.
// Run under a display: xvfb-run -a node bench/large-memory.mjs [runs]
import { writeFileSync } from "node:fs";
import path from "node:path";
import { BINARY } from "../tests/e2e/harness.mjs";
import { BARE, buildBareWindow, startUntilPainted, stop } from "./lib/firstPaintRun.mjs";
import { largeProjectText } from "./lib/largeProject.mjs";
import { compositingChoice, median, pssOfTree } from "./lib/procs.mjs";

const runs = Number(process.argv[2] ?? 3);
const GOAL_OVER_FLOOR_MIB = 60;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

buildBareWindow();
const text = largeProjectText();
const policy = compositingChoice();
const program = [];
const bare = [];
for (let i = 0; i < runs; i++) {
  const opened = await startUntilPainted(
    BINARY,
    (home) => {
      const file = path.join(home, "Documents", "Large.tlwp");
      writeFileSync(file, text);
      return ["--new-instance", file];
    },
    { screen: "board" },
  );
  await sleep(6000);
  program.push(pssOfTree(opened.child.pid));
  await stop(opened.child, opened.home);

  const floor = await startUntilPainted(BARE, policy === "never" ? ["never"] : []);
  await sleep(6000);
  bare.push(pssOfTree(floor.child.pid));
  await stop(floor.child, floor.home);
}
const mib = (k) => k / 1024;
const over = mib(median(program)) - mib(median(bare));
console.log(
  `memory with the large project open: ${mib(median(program)).toFixed(1)} MiB PSS, bare WebKitGTK window ` +
    `${mib(median(bare)).toFixed(1)} MiB: floor + ${over.toFixed(1)} MiB (goal ≤ floor + ${GOAL_OVER_FLOOR_MIB} MiB)`,
);
