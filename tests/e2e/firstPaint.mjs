// Starting the program (or any window that reports its first paint the same way) without
// WebDriver in the path, in a fresh home, and waiting for its page's first-paint marks on
// standard error.
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";

/** A fresh home with the program's folders, and the environment that points the program at it. */
export function homeDirs() {
  const home = mkdtempSync(path.join(os.tmpdir(), "talewright-first-paint-"));
  for (const d of ["data", "config", "cache", "Documents"])
    mkdirSync(path.join(home, d), { recursive: true });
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

/**
 * Starts `binary` with `args` (a function of the home, or a list); resolves once its page reports
 * the first paint of `screen`, with the delays from process start in ms: the screen's own mark
 * and, with `withDocument`, the window's first contentful paint, which the page reports with its
 * first screen. `later(name)` waits for a mark that comes after, and resolves with its delay.
 */
export function startUntilPainted(
  binary,
  args,
  { screen = "welcome", withDocument = false, dirs = homeDirs() } = {},
) {
  const { home, env } = dirs;
  const started = Date.now();
  const child = spawn(binary, typeof args === "function" ? args(home) : args, {
    env,
    stdio: ["ignore", "ignore", "pipe"],
  });
  // Every line the page printed, kept for `later`; `out` is what the first wait has not matched.
  let log = "";
  const later = (name, timeoutMs = 30000) =>
    new Promise((resolve, reject) => {
      const find = () => {
        const m = log.match(new RegExp(`tw-first-paint ${name} (\\d+)`));
        if (!m) return false;
        clearTimeout(timer);
        child.stderr.off("data", find);
        resolve(Number(m[1]) - started);
        return true;
      };
      const timer = setTimeout(() => {
        child.stderr.off("data", find);
        reject(new Error(`${binary}: no ${name} first-paint mark within ${timeoutMs} ms`));
      }, timeoutMs);
      if (!find()) child.stderr.on("data", find);
    });
  child.stderr.on("data", (d) => {
    log += d;
  });
  return new Promise((resolve, reject) => {
    let out = "";
    // A page that never paints (say, a web process started without its GL driver) ends the wait.
    const timer = setTimeout(() => {
      child.kill("SIGTERM");
      reject(new Error(`${binary}: no ${screen} first-paint mark within 30 s:\n${out}`));
    }, 30000);
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`${binary} ended (${code}) before its ${screen} first paint:\n${out}`));
    });
    // The web process writes console lines to standard error.
    child.stderr.on("data", (d) => {
      out += d;
      const m = out.match(new RegExp(`tw-first-paint ${screen} (\\d+)`));
      const doc = out.match(/tw-first-paint document (\d+)/);
      if (m && (doc || !withDocument)) {
        clearTimeout(timer);
        out = "";
        resolve({
          child,
          home,
          firstPaintMs: Number(m[1]) - started,
          documentPaintMs: doc ? Number(doc[1]) - started : null,
          later,
        });
      }
    });
  });
}

export async function stop(child, home) {
  child.kill("SIGTERM");
  await new Promise((r) => (child.exitCode !== null ? r() : child.once("exit", r)));
  rmSync(home, { recursive: true, force: true });
}
