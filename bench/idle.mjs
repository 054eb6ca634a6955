#!/usr/bin/env node
// Idle memory and first screen, without WebDriver in the path.
// - First screen: process start to the welcome screen painted (the page's own mark).
// - Idle memory: proportional set size (PSS) of the program's processes at the welcome
//   screen after 6 s, as a ratio to a bare WebKitGTK window built here from a few lines
//   of C, with the same compositing choice, on the same display, in the same run.
// Run under a display: xvfb-run -a node bench/idle.mjs [runs]
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { BINARY, ROOT } from "../tests/e2e/harness.mjs";
import { compositingChoice, median, pssOfTree } from "./lib/procs.mjs";

const runs = Number(process.argv[2] ?? 5);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const BARE = path.join(ROOT, "build", "bench_bare_webview");
const GOAL_RATIO = 1.15;
const GOAL_FIRST_SCREEN_MS = 500;

execFileSync(
  "sh",
  ["-c", `gcc -O2 -o '${BARE}' '${ROOT}/bench/native/bare_webview.c' $(pkg-config --cflags --libs webkit2gtk-4.1)`],
  { stdio: "inherit" },
);

function homeDirs() {
  const home = mkdtempSync(path.join(os.tmpdir(), "talewright-bench-"));
  for (const d of ["data", "config", "cache"]) mkdirSync(path.join(home, d), { recursive: true });
  return {
    home,
    env: {
      ...process.env,
      HOME: home,
      XDG_DATA_HOME: path.join(home, "data"),
      XDG_CONFIG_HOME: path.join(home, "config"),
      XDG_CACHE_HOME: path.join(home, "cache"),
      TALEWRIGHT_CONSOLE: "1",
    },
  };
}

/** Starts `binary`; resolves once its page reports the first paint, with the delay in ms. */
function startUntilPainted(binary, args) {
  const { home, env } = homeDirs();
  const started = Date.now();
  const child = spawn(binary, args, { env, stdio: ["ignore", "ignore", "pipe"] });
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error(`${binary}: no first-paint mark within 20 s`)), 20000);
    // The web process writes console lines to standard error.
    child.stderr.on("data", (d) => {
      out += d;
      const m = out.match(/tw-first-paint welcome (\d+)/);
      if (m) {
        clearTimeout(timer);
        out = "";
        resolve({ child, home, firstPaintMs: Number(m[1]) - started });
      }
    });
  });
}

async function stop(child, home) {
  child.kill("SIGTERM");
  await new Promise((r) => (child.exitCode !== null ? r() : child.once("exit", r)));
  rmSync(home, { recursive: true, force: true });
}

const policy = compositingChoice();
const program = { firstPaint: [], pss: [] };
const bare = { firstPaint: [], pss: [] };
for (let i = 0; i < runs; i++) {
  for (const [figures, binary, args] of [
    [program, BINARY, ["--new-instance"]],
    [bare, BARE, policy === "never" ? ["never"] : []],
  ]) {
    const { child, home, firstPaintMs } = await startUntilPainted(binary, args);
    figures.firstPaint.push(firstPaintMs);
    await sleep(6000);
    figures.pss.push(pssOfTree(child.pid));
    await stop(child, home);
  }
}
const mib = (k) => (k / 1024).toFixed(1);
const ratio = median(program.pss) / median(bare.pss);
console.log(`compositing on this machine: ${policy === "never" ? "off (software rendering)" : "on (GPU)"}`);
console.log(
  `first screen (start to welcome painted): median ${median(program.firstPaint)} ms over ${runs} runs ` +
    `(${program.firstPaint.join(", ")}); goal ≤ ${GOAL_FIRST_SCREEN_MS} ms; ` +
    `bare window's first paint ${median(bare.firstPaint)} ms`,
);
console.log(
  `idle memory at the welcome screen: ${mib(median(program.pss))} MiB PSS, bare WebKitGTK window ` +
    `${mib(median(bare.pss))} MiB: ratio ${ratio.toFixed(2)}× (goal ≤ ${GOAL_RATIO}×)`,
);
