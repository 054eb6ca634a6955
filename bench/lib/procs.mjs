// Process figures shared by the benchmarks: PSS of a process tree, medians and
// percentiles, and the compositing choice the program makes on this machine.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { descendants } from "../../tests/e2e/harness.mjs";

export function pssKiB(pid) {
  try {
    const m = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+) kB/m);
    return m ? Number(m[1]) : 0;
  } catch {
    return 0;
  }
}

/** PSS of a process and everything it started (the web and network processes). */
export function pssOfTree(pid) {
  return [pid, ...descendants(pid)].reduce((sum, p) => sum + pssKiB(p), 0);
}

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

export function percentile(xs, p) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
}

/** Mirrors the shell's rule: compositing only where a GPU render node exists. */
export function compositingChoice() {
  if (process.env.TALEWRIGHT_COMPOSITING === "on") return "always";
  if (process.env.TALEWRIGHT_COMPOSITING === "off") return "never";
  const dri = "/dev/dri";
  return existsSync(dri) && readdirSync(dri).some((n) => n.startsWith("renderD"))
    ? "always"
    : "never";
}
